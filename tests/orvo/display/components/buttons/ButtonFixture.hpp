/*
 * Gives a test a fresh class registry, a stage to put inline documents on, and a list of the
 * button events it heard. The constructor clears the process-wide registry, script queue and
 * refresh manager before registering classes, and the destructor clears them again, so no test
 * sees what another left behind. A test calls show() to build a document, child() to fetch typed
 * buttons from it, listen() to start recording and takeHeard() to read and empty the record. The
 * fixture keeps the descriptions and documents for the whole test.
 */
#pragma once

// Shared set-up of the button and menu tests: the headless host (virtual clock, stage, scripted pointer),
// the framework's classes plus a few test buttons, and small documents given as inline JSON put on the
// stage.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/components/buttons/CoreButton.hpp"
#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/enum/Enum.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"

namespace orvo_test {

using orvo::display::components::buttons::CoreButton;

class PushButton : public CoreButton {};

class ToggleButton : public CoreButton {
public:
    // Set at construction, so the flag is already in place when the button first reaches the
    // stage.
    ToggleButton() { _isToggle = true; }
};

// An icon enumeration of the test's own, as the course declares its icons.
class TestIcon final : public orvo::enum_::Enum {
public:
    // Static members of a class are initialised in the order written, so this order matters: both
    // icons are built while the flag is still false, then sealed turns it true. A TestIcon made
    // later hands true to the Enum constructor. Moving sealed above the icons would hand them true
    // as well.
    static inline bool instantiationBlocker = false;
    static inline const std::shared_ptr<TestIcon> TICK = std::make_shared<TestIcon>(1);
    static inline const std::shared_ptr<TestIcon> RETURN = std::make_shared<TestIcon>(2);
    static inline const bool sealed = (instantiationBlocker = true);
    explicit TestIcon(int value) : Enum(value, instantiationBlocker) {}
};

class ReturnIconButton : public orvo::vellix::display::components::buttons::ButtonWithIcon {
public:
    ReturnIconButton() { iconType = TestIcon::RETURN; }
};

// Three looks, one colour per frame, 100 by 50.
inline const char* const BUTTON_ART = R"("ButtonArt": {"frames": 3, "children": [
    {"kind": "shape", "frames": 1, "items": [{"roundRect": [0, 0, 100, 50, 16], "fill": "#40A50A"}]},
    {"kind": "shape", "frames": 2, "items": [{"roundRect": [0, 0, 100, 50, 16], "fill": "#1A6AA0"}]},
    {"kind": "shape", "frames": 3, "items": [{"roundRect": [0, 0, 100, 50, 16], "fill": "#9A9A9A"}]}]})";

class ButtonFixture : public ::testing::Test {
protected:
    ButtonFixture() {
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        orvo::vellix::utils::RefreshManager::clear();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        const std::string core = "orvo.display.components.buttons.CoreButton";
        r.define<PushButton>("test.PushButton").base(core);
        r.define<ToggleButton>("test.ToggleButton").base(core);
        r.define<ReturnIconButton>("test.ReturnIconButton")
            .base("orvo.vellix.display.components.buttons.ButtonWithIcon");
        // The cast to Object comes first because the value is built from a pointer to the common
        // base, not to TestIcon.
        r.addConstant("TestIcon.TICK", platform::Value(std::shared_ptr<platform::Object>(TestIcon::TICK)));
    }
    // The body of a destructor runs before the members are destroyed, so the shared state is
    // cleared while the host, movies and documents still exist.
    ~ButtonFixture() override {
        orvo::vellix::utils::RefreshManager::clear();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
    }

    // Parses the inline description, puts its document on the stage and runs its scripts.
    std::shared_ptr<platform::TimelineClip> show(const std::string& json) {
        // Held by unique_ptr so that a description keeps its address when a second show() makes
        // the vector grow; the document is built from a reference to it.
        movies.push_back(std::make_unique<platform::MovieDescription>(
            platform::MovieParser::parse(json, "inline.json", platform::ClassRegistry::instance())));
        auto doc = platform::Instantiator::document(*movies.back());
        host.stage().addChild(doc);
        // Runs after addChild, so the scripts find the document already on the stage and the
        // caller gets it with them done.
        platform::FrameScriptQueue::drainAll();
        documents.push_back(doc);
        return doc;
    }
    template <class T>
    static std::shared_ptr<T> child(const platform::Container& parent, const std::string& name) {
        // Null both when the name is not found and when the child is of another type, so callers
        // assert on the result.
        return std::dynamic_pointer_cast<T>(parent.getChildByName(name));
    }

    // Records the button events an object sends, as "<name> <type>".
    void listen(const std::shared_ptr<platform::EventDispatcher>& sender, const std::string& name) {
        using orvo::display::components::buttons::events::ButtonEvent;
        // The call is qualified to reach the dispatcher's own method, past the clip's rule of one
        // listener per type; a test can therefore add a second listener for the same event. The
        // handler captures the fixture, so it must not fire after the fixture is gone.
        for (const char* type : {ButtonEvent::PRESSED, ButtonEvent::CLICKED})
            sender->platform::EventDispatcher::addEventListener(
                type, [this, name, type](platform::Event&) { heard.push_back(name + " " + type); });
    }
    std::vector<std::string> takeHeard() {
        // A moved-from vector has no guaranteed content, so the clear() is what makes the next
        // record start empty.
        auto out = std::move(heard);
        heard.clear();
        return out;
    }

    static platform::Point centre(const platform::DisplayObject& o) {
        return platform::HeadlessHost::centreOnStage(o);
    }

    platform::HeadlessHost host;
    // Declared before documents and so destroyed after them: the fixture lets go of its clips
    // before the descriptions they were built from.
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
    std::vector<std::shared_ptr<platform::TimelineClip>> documents;
    std::vector<std::string> heard;
};

}  // namespace orvo_test
