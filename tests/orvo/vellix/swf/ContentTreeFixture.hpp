#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/containers/MasterContainer.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "orvo/vellix/interfaces/IButtonBar.hpp"
#include "orvo/vellix/interfaces/ILibrary.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/swf/ContentTreeSettings.hpp"
#include "orvo/vellix/swf/ExternalSWF.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "platform/host/HeadlessHost.hpp"

namespace orvo_test {

// What the fixture's classes saw, in order.
std::vector<std::string>& treeJournal();

// A content movie's props clip with the settings the framework reads.
class TreeProps : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IProps {
public:
    TreeProps();
    platform::Value getProp(const std::string& name) const override { return _fields.get(name); }
    void setProp(const std::string& name, platform::Value value) override {
        _fields.set(name, std::move(value));
    }

private:
    orvo::vellix::utils::PropsFields _fields;
};

// The fixture's content-movie class, opening what the tests look at.
class TreeSWF : public orvo::vellix::swf::ExternalSWF {
public:
    using ExternalSWF::isFirstShowing;
    const std::shared_ptr<orvo::vellix::interfaces::IProps>& propsClip() const { return props; }
    bool firstShowingSeen = false;

protected:
    void initComponents() override {
        firstShowingSeen = isFirstShowing();
        treeJournal().push_back("initComponents " + path());
        ExternalSWF::initComponents();
    }
};

// A bar that turns its buttons on the way the course's does and keeps what it was told.
class TreeButtonBar : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IButtonBar {
public:
    void activateButtonWithID(int id) override { active.insert(id); }
    void deactivateButtonWithID(int id) override { active.erase(id); }
    void deactivateAllButtons() override {
        active.clear();
        treeJournal().push_back("bar off");
    }
    std::vector<int> setupWithSWF(
        const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>& swf) override;
    void updateInternalNaviButtons(bool previous, bool next) override;
    // A tap on one of its buttons.
    void press(int id);
    bool isOn(int id) const { return active.count(id) != 0; }

    std::set<int> active;
    int setups = 0;
};

// The component library's document object: makes registered classes by name.
class TreeLibrary : public platform::TimelineClip, public orvo::vellix::interfaces::ILibrary {
public:
    std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> objectRequest(const std::string& className,
                                                                               bool unique) override;
};

// The page audio player as the framework sees it.
class TreePlayer : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IAudioPlayer {
public:
    void playAudio() override {}
    void pauseAudio() override {}
    void stopAudio() override { treeJournal().push_back("player stop"); }
    void setSource(const std::string& s) override {
        source = s;
        treeJournal().push_back("player source " + s);
    }
    int progress() const override { return 0; }
    void deactivate() override {
        CoreMC::deactivate();
        treeJournal().push_back("player off");
    }
    std::string source;
};

// The headless host over the fixture content tree, with the framework's and the fixture's classes and
// every static service in its start state.
class ContentTreeFixture : public ::testing::Test {
protected:
    explicit ContentTreeFixture(platform::DeviceInfo device = platform::DeviceInfo());
    ~ContentTreeFixture() override;

    static std::string moviePath(const std::string& folder) {
        return folder.empty() ? "externalSWF/root.json" : "externalSWF/" + folder + "/root.json";
    }
    // Loads the library movie and lets its result arrive.
    void loadLibrary();
    // Loads the content movie of that folder; null when it did not load.
    std::shared_ptr<TreeSWF> loadMovie(const std::string& folder);
    void drain();
    static std::string setting(const std::string& name);
    std::vector<std::string>& journal() { return treeJournal(); }
    // The journal entries with that prefix, in order.
    std::vector<std::string> entries(const std::string& prefix) const;

    // The library loaded and a master container on the stage, as the application's controls start.
    void startContainer();
    // A navigation request and the turns it takes to show its movie.
    void go(const std::string& folder);
    void press(int id);
    std::shared_ptr<TreeSWF> shown() const;
    std::shared_ptr<TreeButtonBar> bar() const;
    // The content movies among the container's children.
    int moviesShown() const;

    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<orvo::vellix::containers::MasterContainer> container;
};

}  // namespace orvo_test
