/*
 * Takes an application built on MainSWF through start-up, navigation, video and the differences
 * between operating systems. TreeApp adds what a course would: an intro that ends on request, and
 * controls made of a master container and a request for the home movie. Start-up runs from being
 * added to the stage, through the library load and the intro, to initControls(); tests move it
 * along with start(), drain() and finishIntro(), in that order. Settings, library, navigation and
 * video are reached through static managers, so the application and the tests share that state.
 */
#include "orvo/vellix/swf/MainSWF.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "orvo/display/video/VideoManager.hpp"
#include "orvo/utils/DeviceInfo.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/swf/ContentTreeFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"

namespace {

using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;

// Ends only when a test calls finish(), which lets a test look at the application while the intro
// is still running.
class TreeIntro : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::ZAvuzIntro {
public:
    void finish() { dispatchEvent(platform::Event(platform::Event::COMPLETE)); }
};

class TreeApp : public orvo::vellix::swf::MainSWF {
public:
    // The intro is in place before the application reaches the stage, where start-up begins.
    TreeApp() { intro = orvo::display::core::CoreMC::make<TreeIntro>(); }
    void finishIntro() { std::dynamic_pointer_cast<TreeIntro>(intro)->finish(); }
    int controls = 0;
    // Null until initControls() has run.
    std::shared_ptr<orvo::vellix::containers::MasterContainer> container() const {
        return std::dynamic_pointer_cast<orvo::vellix::containers::MasterContainer>(masterContainer);
    }

protected:
    void initIntro() override {
        // Noted before the base class runs, so the journal shows the call even if the base fails.
        orvo_test::treeJournal().push_back("intro");
        MainSWF::initIntro();
    }
    // As a course would: the master container at the bottom, then the home movie.
    void initControls() override {
        ++controls;
        auto made = orvo::display::core::CoreMC::make<orvo::vellix::containers::MasterContainer>();
        masterContainer = made;
        // Index 0 puts the container beneath the mask and the border that start-up has already
        // added. The home request comes after this, when there is a container on the stage to show
        // the movie.
        addChildAt(made, 0);
        orvo::vellix::utils::NavigationManager::commonLocationRequest(
            orvo::vellix::utils::NavigationManager::LOCATION_HOME);
    }
};

platform::DeviceInfo device(const std::string& manufacturer, bool touch) {
    platform::DeviceInfo info;
    info.manufacturer = manufacturer;
    info.touchscreen = touch ? platform::TouchscreenType::Any : platform::TouchscreenType::None;
    return info;
}

class MainSWFTest : public orvo_test::ContentTreeFixture {
protected:
    // The device goes to the base constructor because the host is set up there.
    explicit MainSWFTest(platform::DeviceInfo info = platform::DeviceInfo()) : ContentTreeFixture(info) {}
    // Kept apart from the constructor so that a test can first change the settings, as the
    // missing-library test does.
    void start() {
        app = orvo::display::core::CoreMC::make<TreeApp>();
        host->stage().addChild(app);
    }
    std::shared_ptr<TreeApp> app;
};

TEST_F(MainSWFTest, StartUpRecordsTheSettingsSetsTheStageUpAndWaitsForLibraryThenIntro) {
    start();
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::STAGE_REF).asObject().get(), host->stagePtr().get());
    EXPECT_EQ(setting(CommonProps::PATH_TO_ROOT), "app:");
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::MAIN).asObject().get(), app.get());
    EXPECT_DOUBLE_EQ(host->stage().frameRate(), 24);
    EXPECT_EQ(host->stage().color(), 0xDDFAFBu);
    // While the library loads: the mask and the border, nothing else.
    ASSERT_EQ(app->numChildren(), 2);
    ASSERT_TRUE(app->mask());
    EXPECT_EQ(app->getChildAt(0), app->mask());
    EXPECT_DOUBLE_EQ(app->mask()->width(), 1024);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(app->getChildAt(1)));
    EXPECT_TRUE(entries("intro").empty());

    drain();
    EXPECT_TRUE(orvo::vellix::library::LibraryManager::isLoaded());
    EXPECT_EQ(entries("intro").size(), 1u);
    EXPECT_EQ(app->controls, 0);
    // The controls wait for the intro's COMPLETE event; a loaded library alone is not enough.
    app->finishIntro();
    EXPECT_EQ(app->controls, 1);
    // A second load of the library asks for nothing and calls nobody.
    orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] { FAIL(); });
    // Gives a wrongly made callback the turns it would need to arrive and fail the test.
    drain();
}

TEST_F(MainSWFTest, UncaughtErrorsAreLoggedByTheApplicationAndTheLoopGoesOn) {
    start();
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back before the first
    // assertion that could leave the test.
    auto previous =
        platform::Log::setSink([&](platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // Two tasks in a row: the first throws, and the second proves that the loop outlived it.
    host->scheduler().post([] { throw platform::Error("a handler failed"); });
    bool after = false;
    host->scheduler().post([&] { after = true; });
    drain();
    platform::Log::setSink(previous);
    EXPECT_TRUE(after);
    // The report spans two entries, a heading and then the text of the error, so the check reads
    // the entry after the heading.
    auto from = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("MESSAGE FROM:", 0) == 0; });
    ASSERT_NE(from, lines.end());
    ASSERT_NE(from + 1, lines.end());
    EXPECT_NE((from + 1)->find("a handler failed"), std::string::npos);
}

TEST_F(MainSWFTest, AFullScreenVideoHidesTheApplicationUntilItEnds) {
    start();
    drain();
    using orvo::display::video::VideoManager;
    ASSERT_TRUE(VideoManager::available());
    VideoManager::loadVideo("intro.mp4", platform::Rect::of(0, 0, 1024, 768), false, true);
    EXPECT_FALSE(app->visible());
    // Ends the video, which brings the application back.
    VideoManager::reset();
    EXPECT_TRUE(app->visible());
    // This load differs in its smaller rectangle and in its last flag, and must leave the
    // application visible.
    VideoManager::loadVideo("intro.mp4", platform::Rect::of(0, 0, 400, 300), false, false);
    EXPECT_TRUE(app->visible());
    VideoManager::reset();
}

TEST_F(MainSWFTest, CachingAnObjectUsesItsFullTransformation) {
    start();
    auto parent = std::make_shared<platform::Container>();
    parent->setX(30);
    parent->setScaleX(2);
    auto child = std::make_shared<platform::Shape>();
    child->setX(5);
    parent->addChild(child);
    app->addChild(parent);
    // Seen from the application, the child's origin lies at 30 + 2 * 5 = 40 and its horizontal
    // scale is 2. A matrix taken from the child alone would give 5 and 1.
    app->cacheObjectAsBmpMatrix(child);
    EXPECT_TRUE(child->cacheAsBitmap());
    ASSERT_TRUE(child->cacheAsBitmapMatrix());
    EXPECT_DOUBLE_EQ(child->cacheAsBitmapMatrix()->tx, child->concatenatedMatrix().tx);
    EXPECT_DOUBLE_EQ(child->cacheAsBitmapMatrix()->a, 2);
}

TEST_F(MainSWFTest, AnApplicationOnTheseBasesStartsAndWalksTheTreeWithTheBar) {
    using orvo::vellix::consts::ButtonBarButtons;
    start();
    drain();
    app->finishIntro();
    // A second drain, because the home movie is requested only once the intro has ended.
    drain();
    auto container = app->container();
    ASSERT_TRUE(container);
    EXPECT_EQ(app->getChildAt(0), container);
    auto bar = std::dynamic_pointer_cast<orvo_test::TreeButtonBar>(container->getButtonBar());
    ASSERT_TRUE(bar);
    auto shownPath = [&] { return container->getSWF() ? container->getSWF()->path() : std::string("none"); };
    EXPECT_EQ(shownPath(), "externalSWF/root.json");

    // Starts at the middle activity, which has a neighbour on both sides.
    orvo::vellix::utils::NavigationManager::loadSWFWithPath(moviePath("{Unit 1}/Activity 2"));
    drain();
    struct Tap {
        int button;
        std::string folder;
        int page;
    };
    // Each row starts where the one before it ended. PREV and NEXT change the movie even from page
    // 2, as in the step from page 2 of Activity 2 to Activity 1, while INT_NEXT turns a page
    // within the movie. BACK goes to the parent movie, from Activity 1 to its unit and from the
    // unit to the root.
    const Tap taps[] = {
        {ButtonBarButtons::NEXT, "{Unit 1}/Activity 3", 1},
        {ButtonBarButtons::NEXT, "{Unit 1}/Activity 3", 1},  // the last one: no next, nothing happens
        {ButtonBarButtons::PREV, "{Unit 1}/Activity 2", 1},
        {ButtonBarButtons::INT_NEXT, "{Unit 1}/Activity 2", 2},
        {ButtonBarButtons::PREV, "{Unit 1}/Activity 1", 1},
        {ButtonBarButtons::BACK, "{Unit 1}", 1},
        {ButtonBarButtons::INT_NEXT, "{Unit 1}", 2},
        {ButtonBarButtons::BACK, "", 1},
        {ButtonBarButtons::HOME, "", 1},
    };
    for (const auto& tap : taps) {
        bar->press(tap.button);
        drain();
        EXPECT_EQ(shownPath(), moviePath(tap.folder)) << tap.button;
        EXPECT_EQ(container->getSWF()->currentPage(), tap.page) << tap.button;
    }
    EXPECT_TRUE(host->uncaughtErrors().empty());
}

class MainSWFLibraryFailureTest : public MainSWFTest {};

TEST_F(MainSWFLibraryFailureTest, AMissingLibraryEndsStartUpWithTheBorderOnly) {
    // Replaces the fixture's settings before start(), since start-up reads the library name from
    // them.
    orvo_test::ContentTreeSettings::install("missing.json");
    start();
    drain();
    ASSERT_FALSE(host->uncaughtErrors().empty());
    EXPECT_NE(host->uncaughtErrors().back().find("Library not loaded"), std::string::npos);
    EXPECT_TRUE(entries("intro").empty());
    EXPECT_EQ(app->controls, 0);
    // The mask and the border, as while a library is loading; the intro and the controls were not
    // reached.
    EXPECT_EQ(app->numChildren(), 2);
}

// One device and what start-up should make of it: the first two fields are input, the others are
// expected results.
struct System {
    const char* manufacturer;
    bool touch;
    const char* os;  // null: none
    bool desktop;
    bool fullScreen;
    bool exitsWhenDeactivated;
};

class MainSWFSystemTest : public MainSWFTest, public ::testing::WithParamInterface<System> {
protected:
    // GetParam() is static, so it can be used here although the parameter base is not yet
    // constructed.
    MainSWFSystemTest() : MainSWFTest(device(GetParam().manufacturer, GetParam().touch)) {}
};

TEST_P(MainSWFSystemTest, AdaptsToTheOperatingSystem) {
    const System& s = GetParam();
    start();
    // Kept as a Value, because an unrecognised system must read as null and not as an empty
    // string.
    platform::Value os = AppPropsManager::getProp(CommonProps::OS);
    if (s.os)
        EXPECT_EQ(os, platform::Value(s.os));
    else
        EXPECT_TRUE(os.isNull());
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool(), s.touch);
    // The device answers whether it is a desktop; the setting of that name is never written and stays false.
    EXPECT_EQ(orvo::utils::DeviceInfo::isDesktop(), s.desktop);
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::IS_DESKTOP), platform::Value(false));
    EXPECT_EQ(host->stage().fullScreen(), s.fullScreen);
    // Acts as the system sending the application to the background; of the listed systems, just
    // Android ends it then.
    host->deactivate();
    EXPECT_EQ(platform::Application::exitRequested(), s.exitsWhenDeactivated);
}

// The manufacturer text holds more than the system's name: "Windows 10" has to give "Windows" and
// "iOS iPad" has to give "iOS". Linux matches none of the known systems and leaves the setting
// null.
INSTANTIATE_TEST_SUITE_P(Systems, MainSWFSystemTest,
                         ::testing::Values(System{"Linux", false, nullptr, false, false, false},
                                           System{"Windows 10", false, "Windows", true, true, false},
                                           System{"Macintosh Intel", false, "Macintosh", true, true, false},
                                           System{"iOS iPad", true, "iOS", false, false, false},
                                           System{"Android Samsung", true, "Android", false, false, true}));

}  // namespace
