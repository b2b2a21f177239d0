/*
 * Walks a fixture content tree by navigation requests and checks which movie ends up on show. A
 * request only starts a load, so the tests drain the host before they look at the outcome. After
 * each move the shown path, the stored current path, the number of movies on show and the last
 * movie handed over are compared together. The other cases cover requests that lead nowhere,
 * requests made during a load, and loads that fail, that of home included.
 */
#include "orvo/vellix/utils/NavigationManager.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/swf/ContentTreeFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/movie/Installation.hpp"

namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::NavigationManager;

class NavigationManagerTest : public orvo_test::ContentTreeFixture {
protected:
    // Each test starts with home loaded and on show. Without the drain the load would still be
    // under way, and tests that take shown() as the home movie would have nothing to hold.
    NavigationManagerTest() {
        startContainer();
        NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
        drain();
    }
    // The text "none" takes the place of a null movie, so a failed comparison prints a path
    // mismatch and does not follow a null pointer.
    std::string shownPath() const { return shown() ? shown()->path() : "none"; }
};

TEST_F(NavigationManagerTest, HomeBackPreviousAndNextWalkTheFixtureTree) {
    EXPECT_EQ(shownPath(), "externalSWF/root.json");
    struct Step {
        int location;  // 0: go to `folder` by path
        std::string folder;
        std::string expected;
    };
    // The steps depend on their order, since each one starts where the one before it ended. Next
    // goes from Activity 1 to 2 and 3, Prev returns to 2, and Back climbs first to {Unit 1} and
    // then to home, which is written as an empty folder.
    const Step steps[] = {
        {0, "{Unit 1}/Activity 1", "{Unit 1}/Activity 1"},
        {NavigationManager::LOCATION_NEXT, "", "{Unit 1}/Activity 2"},
        {NavigationManager::LOCATION_NEXT, "", "{Unit 1}/Activity 3"},
        {NavigationManager::LOCATION_PREV, "", "{Unit 1}/Activity 2"},
        {NavigationManager::LOCATION_BACK, "", "{Unit 1}"},
        {NavigationManager::LOCATION_BACK, "", ""},
        {0, "{Games}/Unit 13", "{Games}/Unit 13"},
        {NavigationManager::LOCATION_PREV, "", "{Games}/Unit 12"},
        {NavigationManager::LOCATION_HOME, "", ""},
    };
    for (const auto& step : steps) {
        if (step.location == 0)
            go(step.folder);
        else {
            NavigationManager::commonLocationRequest(step.location);
            drain();
        }
        EXPECT_EQ(shownPath(), moviePath(step.expected));
        EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), moviePath(step.expected));
        // A count of one shows that the former movie was taken away, not merely covered by the new
        // one.
        EXPECT_EQ(moviesShown(), 1);
        EXPECT_EQ(NavigationManager::lastSWF(), container->getSWF());
    }
}

TEST_F(NavigationManagerTest, TheMovieShownAndEmptyDirectionsAreIgnored) {
    auto home = shown();
    // Drops what was recorded while home was loading, so the "bar off" check below sees only the
    // requests of this test.
    journal().clear();
    NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
    // The home movie has no parent, previous or next.
    for (int location : {NavigationManager::LOCATION_BACK, NavigationManager::LOCATION_PREV,
                         NavigationManager::LOCATION_NEXT, 99})
        NavigationManager::commonLocationRequest(location);
    NavigationManager::loadSWFWithPath("");
    drain();
    // The same object, not just the same path: a second load of home would give a different movie.
    EXPECT_EQ(shown(), home);
    EXPECT_TRUE(entries("bar off").empty());
    EXPECT_TRUE(home->onStage());
}

TEST_F(NavigationManagerTest, DuringALoadOnlyTheFirstRequestIsShown) {
    auto home = shown();
    NavigationManager::loadSWFWithPath(moviePath("{Unit 1}/Activity 1"));
    // The old movie leaves the stage as soon as a load begins, so nothing is on show until the
    // load ends.
    EXPECT_EQ(moviesShown(), 0);
    EXPECT_FALSE(home->onStage());
    // The movie handed over last is still home: asking for it again is ignored.
    NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
    // This request is dropped, not queued: after the drain Activity 1 is shown and {Games} does
    // not follow it.
    NavigationManager::loadSWFWithPath(moviePath("{Games}"));
    drain();
    EXPECT_EQ(shownPath(), moviePath("{Unit 1}/Activity 1"));
    EXPECT_EQ(moviesShown(), 1);
}

TEST_F(NavigationManagerTest, AMovieThatFailsToLoadLeadsHome) {
    for (const char* folder : {"{Activity Book}", "{Broken}"}) {
        // Leaves home first, so that finding home afterwards is a real return and not a movie that
        // simply stayed.
        go("{Unit 1}");
        go(folder);
        EXPECT_EQ(shownPath(), "externalSWF/root.json") << folder;
        EXPECT_EQ(moviesShown(), 1);
    }
    // From home itself, too: home is shown afresh.
    auto before = shown();
    go("{Activity Book}");
    EXPECT_EQ(shownPath(), "externalSWF/root.json");
    EXPECT_NE(shown(), before);
}

// An installation folder with the library and no content.
class NavigationWithoutHomeTest : public orvo_test::ContentTreeFixture {
protected:
    // The root has to point at the new folder before the container starts, and the library has to
    // be in it by then. The folder member already has its value here, because members are
    // initialised before the constructor body runs.
    NavigationWithoutHomeTest() {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(orvo_test::contentTreeFolder() + "/library.json", folder / "library.json",
                                   std::filesystem::copy_options::overwrite_existing);
        platform::Installation::setRoot(folder.string());
        startContainer();
    }
    ~NavigationWithoutHomeTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nav-no-home-" + std::to_string(::getpid()));
};

TEST_F(NavigationWithoutHomeTest, WhenHomeItselfFailsTheBarKeepsItsHomeButtonOn) {
    NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
    drain();
    EXPECT_FALSE(container->getSWF());
    ASSERT_TRUE(bar());
    EXPECT_TRUE(bar()->isOn(ButtonBarButtons::HOME));
    press(ButtonBarButtons::HOME);  // tries again, and fails again, without harm
    EXPECT_TRUE(bar()->isOn(ButtonBarButtons::HOME));
    EXPECT_TRUE(host->uncaughtErrors().empty());
}

}  // namespace
