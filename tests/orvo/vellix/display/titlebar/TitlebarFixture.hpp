/*
 * Builds the surroundings a title bar needs and takes them down after each test. The constructor
 * resets the shared registries and managers, registers the classes, binds the artwork to them, and
 * then joins settings, application and stage, in an order where each step uses the ones before. A
 * test calls showMovie to get a bar, then works through the tap helpers, which look up the current
 * screen in ScreensManager. The recording classes report through one shared journal.
 */
#pragma once

// Shared set-up of the title bar and quit screen tests: the headless host, the framework's classes with a
// test title bar and quit screen on small artwork, a running application under "main" inside which a
// content movie with a given path stands, and the settings the title bar reads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/behaviours/mode/Mode.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/Titlebar.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/swf/TestMovie.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "orvo/vellix/utils/ScreensManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/tween/Tween.hpp"

namespace titlebar_test {

using orvo::display::core::CoreMC;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::ScreensManager;

// A static inside an inline function is one object for the whole program, so the recording classes
// can write to it without knowing the fixture, which clears it before and after each test.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// Notes what it was given and when it was applied.
class RecordingMode : public orvo::display::behaviours::mode::Mode {
public:
    // A mode without an owner writes "nobody", and data that is not text is written as "-". With
    // an owner named bar and the text x the entry is "apply bar x".
    void apply() override {
        auto target = owner();
        journal().push_back("apply " + (target ? target->name() : std::string("nobody")) + " " +
                            (_data.isText() ? _data.asText() : std::string("-")));
    }
};

class RecordingResolver : public orvo::vellix::interfaces::IModeResolver {
public:
    std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour> resolveModeFromData(
        const platform::Value& data) override {
        // Written when the mode is made, while "apply" is written when it is used, so the journal
        // tells the two moments apart. Each call gives a new mode that carries its own data.
        journal().push_back("resolve " + data.asText());
        auto mode = std::make_shared<RecordingMode>();
        mode->setData(data);
        return mode;
    }
};

class TestQuitScreen : public orvo::vellix::display::screens::QuitScreen {
public:
    // The fade is given the screen itself as its target and is in place before the screen can be
    // shown, since showing and hiding both run through it.
    TestQuitScreen() {
        animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
            sharedAs<platform::DisplayObject>());
    }
};

// The using line makes quitButton public here, because tapQuit needs the button to aim at.
class TestTitlebar : public orvo::vellix::display::titlebar::Titlebar {
public:
    TestTitlebar() {
        modeResolver = std::make_shared<RecordingResolver>();
        // The screen class is given by name, so "test.QuitScreen" has to be registered; the
        // fixture does that before it makes a bar.
        quitScreenClass = orvo::vellix::display::screens::Screen::classNamed("test.QuitScreen");
    }
    using Titlebar::quitButton;
};

// A title bar whose subclass set nothing.
class BareTitlebar : public orvo::vellix::display::titlebar::Titlebar {};

using orvo_test::TestMovie;

// The running application: quitting asks the host to end the loop.
class TestApp : public CoreMC, public orvo::vellix::interfaces::IMainApplication {
public:
    void quit() override {
        // The exit request is a plain yes or no; the counter lets a test tell one quit from two.
        ++quits;
        platform::Application::requestExit(0);
    }
    void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>&) override {}
    int quits = 0;
};

class TestProps : public platform::Object, public orvo::vellix::interfaces::IProps {
public:
    // The two names are declared as writable up front, because the fixture sets them after the
    // object is made.
    TestProps() {
        _fields.addWritable(orvo::vellix::consts::CommonProps::HAS_TOUCHSCREEN);
        _fields.addWritable(orvo::vellix::consts::CommonProps::MAIN);
    }
    platform::Value getProp(const std::string& name) const override { return _fields.get(name); }
    void setProp(const std::string& name, platform::Value value) override {
        _fields.set(name, std::move(value));
    }

private:
    orvo::vellix::utils::PropsFields _fields;
};

// A round button, 60 across, three looks.
inline const char* const ARTWORK = R"({"symbols": {
  "Round": {"frames": 3, "children": [
    {"kind": "shape", "frames": 1, "items": [{"circle": [0, 0, 30], "fill": "#F0453A"}]},
    {"kind": "shape", "frames": 2, "items": [{"circle": [0, 0, 30], "fill": "#A83029"}]},
    {"kind": "shape", "frames": 3, "items": [{"circle": [0, 0, 30], "fill": "#C3CDD5"}]}]},
  "Bar": {"class": "test.Titlebar", "frames": 2, "children": [
    {"kind": "shape", "items": [{"rect": [0, 0, 1024, 90], "fill": "#FFCC1F"}]},
    {"kind": "text", "text": "", "width": 400, "height": 40, "font": "Andika", "size": 30, "frames": 2, "x": 300, "y": 20},
    {"kind": "instance", "class": "orvo.vellix.display.titlebar.QuitButton", "symbol": "Round", "name": "quit",
     "frames": [1, 2], "x": 978, "y": 46}]},
  "Question": {"class": "test.QuitScreen", "children": [
    {"kind": "shape", "items": [{"rect": [0, 0, 1024, 768], "fill": "#0B2740", "fillAlpha": 0.6}]},
    {"kind": "instance", "class": "orvo.vellix.display.titlebar.QuitButton", "symbol": "Round", "name": "yes", "x": 400, "y": 400},
    {"kind": "instance", "class": "orvo.vellix.display.titlebar.QuitButton", "symbol": "Round", "name": "no", "x": 620, "y": 400}]}
}, "children": []})";

class TitlebarFixture : public ::testing::Test {
protected:
    // The work is done here and in the destructor, so a derived fixture can have a SetUp of its
    // own without calling this class. One that needs a touchscreen passes true.
    explicit TitlebarFixture(bool touchscreen = false) {
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        ScreensManager::reset();
        AppPropsManager::reset();
        journal().clear();
        auto& r = platform::ClassRegistry::instance();
        // Platform classes come first, then the framework's, then the test classes, whose bases
        // are named and must be known by then.
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        r.define<TestTitlebar>("test.Titlebar").base("orvo.vellix.display.titlebar.Titlebar");
        r.define<BareTitlebar>("test.BareTitlebar").base("orvo.vellix.display.titlebar.Titlebar");
        r.define<TestQuitScreen>("test.QuitScreen").base("orvo.vellix.display.screens.QuitScreen");
        r.define<TestMovie>("test.Movie").base("orvo.display.core.CoreMC");
        // Parsed after the definitions, since the artwork refers to the test classes by name.
        artwork = platform::MovieParser::parse(ARTWORK, "artwork.json", r);
        // A symbol that names a class becomes that class's artwork, so a bar or screen created by
        // name gets its children. Bar and Question are bound this way; Round names no class and is
        // skipped.
        for (const auto& [name, symbol] : artwork.symbols)
            if (!symbol->className.empty()) r.bindSymbol(symbol->className, symbol);

        props = std::make_shared<TestProps>();
        AppPropsManager::setPropsObject(props);
        // Set before a title bar exists, so that a bar finds the value from its beginning.
        props->setProp(orvo::vellix::consts::CommonProps::HAS_TOUCHSCREEN, touchscreen);
        app = CoreMC::make<TestApp>();
        host.stage().addChild(app);
        // The application is published once it stands on the stage. The cast spells out the
        // general object type that the value holds.
        props->setProp(orvo::vellix::consts::CommonProps::MAIN,
                       platform::Value(std::shared_ptr<platform::Object>(app)));
    }
    ~TitlebarFixture() override {
        // This body runs before the members are destroyed, so running tweens are stopped while the
        // host, the application and the movie still exist.
        platform::Tween::killAll();
        ScreensManager::reset();
        AppPropsManager::reset();
        journal().clear();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
    }

    // A content movie of that path on the application, with a title bar made by name on top of it.
    std::shared_ptr<TestTitlebar> showMovie(const std::string& path) {
        movie = CoreMC::make<TestMovie>();
        // Set before the movie joins the application, so the path is there for whatever reads it
        // on arrival.
        movie->moviePath = path;
        app->addChild(movie);
        auto bar = std::dynamic_pointer_cast<TestTitlebar>(
            platform::ClassRegistry::instance().create("test.Titlebar"));
        bar->setName("bar");
        // Comes last: the movie is already on the stage, so the bar arrives with its name, the
        // movie and the application in place.
        movie->addChild(bar);
        return bar;
    }
    // Gives null when no screen is active or the active one is no quit screen, so tests also use
    // it to check that the screen has gone.
    std::shared_ptr<orvo::vellix::display::screens::QuitScreen> screen() const {
        return std::dynamic_pointer_cast<orvo::vellix::display::screens::QuitScreen>(
            ScreensManager::activeScreen());
    }
    // Taps a child of the shown screen, by name, and lets the tap's work run.
    void tapScreen(const std::string& name) {
        auto shown = screen();
        // A failure here leaves this helper only; the calling test goes on. The name must be that
        // of a child, as the result is dereferenced at once.
        ASSERT_TRUE(shown);
        host.tap(*shown->getChildByName(name));
        host.advanceMs(1);
    }
    void tapQuit(const TestTitlebar& bar) {
        host.tap(*bar.quitButton);
        // This 1 ms lets the new screen be made and counts towards the times the tests add up.
        host.advanceMs(1);
    }
    // How many screens stand on the application.
    int screensShown() const {
        int n = 0;
        // Looks at the application's direct children and not at the active screen, so one left
        // behind would raise the count to 2. Each match adds 1, each other child 0.
        for (const auto& child : app->children())
            n += std::dynamic_pointer_cast<orvo::vellix::display::screens::Screen>(child) != nullptr;
        return n;
    }

    // Declared first and so destroyed last: the fixture lets go of the movie, the application and
    // the settings before the host and its stage go.
    platform::HeadlessHost host;
    platform::MovieDescription artwork;
    std::shared_ptr<TestProps> props;
    std::shared_ptr<TestApp> app;
    std::shared_ptr<TestMovie> movie;
};

}  // namespace titlebar_test
