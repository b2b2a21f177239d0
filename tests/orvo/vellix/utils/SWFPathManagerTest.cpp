/*
 * Checks how a movie's address yields the paths of its parent, previous and next movies. The
 * parent follows from the address itself, while the neighbours of a numbered folder are found by
 * probes that are answered on scheduler turns. A callback marks the moment when the results are
 * complete, and the tests count its calls. The runtime uses a virtual clock and runs turns only
 * when a test asks, so the state between two probes can be examined.
 */
#include "orvo/vellix/utils/SWFPathManager.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/swf/ContentTreeSettings.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Url.hpp"

namespace {

using orvo::vellix::utils::SWFPathManager;

class SWFPathManagerTest : public ::testing::Test {
protected:
    SWFPathManagerTest() {
        platform::Installation::setRoot(orvo_test::contentTreeFolder());
        orvo_test::ContentTreeSettings::install();
    }
    // The settings and the installation root are shared by the whole process, so they are put back
    // for the tests that follow.
    ~SWFPathManagerTest() override {
        orvo::vellix::utils::AppPropsManager::reset();
        platform::Installation::reset();
    }
    // Starts a path manager on the installed movie of that folder and counts its callbacks.
    std::shared_ptr<SWFPathManager> start(const std::string& folder) {
        auto manager = SWFPathManager::create();
        std::string file = folder.empty() ? "externalSWF/root.json" : "externalSWF/" + folder + "/root.json";
        manager->init(platform::Url::appAddress(file), [this] { ++callbacks; });
        return manager;
    }

    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    int callbacks = 0;
};

TEST_F(SWFPathManagerTest, ParentPreviousAndNextOverTheFixtureTree) {
    struct Case {
        std::string folder, parent, previous, next;
        bool first, last;
    };
    const std::string unit = "externalSWF/{Unit 1}/", games = "externalSWF/{Games}/";
    // Only the last number of a folder name is changed: "Review 1 - Game 2" looks for "Review 1 -
    // Game 1". A neighbour that does not exist gives an empty path, and first and last are true
    // exactly where previous and next are empty.
    const Case cases[] = {
        {"", "", "", "", true, true},
        {"{Unit 1}", "externalSWF/root.json", "", "", true, true},
        {"{Unit 1}/Nn", unit + "root.json", "", "", true, true},
        {"{Unit 1}/Activity 1", unit + "root.json", "", unit + "Activity 2/root.json", true, false},
        {"{Unit 1}/Activity 2", unit + "root.json", unit + "Activity 1/root.json",
         unit + "Activity 3/root.json", false, false},
        {"{Unit 1}/Activity 3", unit + "root.json", unit + "Activity 2/root.json", "", false, true},
        {"{Games}/Unit 12", games + "root.json", "", games + "Unit 13/root.json", true, false},
        {"{Games}/Unit 13", games + "root.json", games + "Unit 12/root.json", "", false, true},
        {"{Games}/Review 1 - Game 2", games + "root.json", games + "Review 1 - Game 1/root.json", "", false,
         true},
        // The largest folder number: its neighbours are worked out without overflowing.
        {"{Games}/Game 2147483647", games + "root.json", "", "", true, true},
    };
    for (const auto& c : cases) {
        callbacks = 0;
        // The manager has to be held while the turns run; once dropped it would not call back and
        // the count would stay at 0.
        auto manager = start(c.folder);
        runtime.scheduler().drainTurns();
        EXPECT_EQ(callbacks, 1) << c.folder;
        std::string own =
            c.folder.empty() ? "externalSWF/root.json" : "externalSWF/" + c.folder + "/root.json";
        EXPECT_EQ(manager->path(), own);
        EXPECT_EQ(manager->pathToRoot(), "") << c.folder;
        EXPECT_EQ(manager->pathToParent(), c.parent) << c.folder;
        EXPECT_EQ(manager->pathToPrevious(), c.previous) << c.folder;
        EXPECT_EQ(manager->pathToNext(), c.next) << c.folder;
        EXPECT_EQ(manager->isFirst(), c.first) << c.folder;
        EXPECT_EQ(manager->isLast(), c.last) << c.folder;
    }
}

TEST_F(SWFPathManagerTest, AnUnnumberedFolderIsReadyInsideInitANumberedOneAfterBothProbesInTurn) {
    // The number in {Unit 1} is inside the braces, so the folder counts as unnumbered and needs no
    // probe. The returned manager is dropped at once, which does no harm as the callback has
    // already run.
    start("{Unit 1}");
    EXPECT_EQ(callbacks, 1);

    callbacks = 0;
    auto numbered = start("{Unit 1}/Activity 2");
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(numbered->isProbing());
    ASSERT_TRUE(runtime.scheduler().runTurn());  // the previous probe answers and the next one starts
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(numbered->pathToPrevious(), "externalSWF/{Unit 1}/Activity 1/root.json");
    // Empty here means not yet known, although Activity 3 exists. Only after the callback does an
    // empty path say that there is no neighbour.
    EXPECT_EQ(numbered->pathToNext(), "");
    ASSERT_TRUE(runtime.scheduler().runTurn());
    EXPECT_EQ(callbacks, 1);
    // Further turns must not bring a second callback.
    runtime.scheduler().drainTurns();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SWFPathManagerTest, ACancelledOrDroppedManagerHearsNoLateAnswers) {
    auto cancelled = start("{Unit 1}/Activity 2");
    // Cancelled while its first probe is still pending: the object lives on, but the answer is not
    // stored, so its previous path stays empty even though Activity 1 exists.
    cancelled->cancel();
    auto dropped = start("{Unit 1}/Activity 1");
    // The pending probe does not keep the manager alive, and its answer must cope with finding it
    // gone.
    dropped.reset();
    runtime.scheduler().drainTurns();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(cancelled->pathToPrevious(), "");
}

TEST_F(SWFPathManagerTest, AMovieOutsideTheApplicationFolderKeepsThePartBeforeTheContentFolder) {
    auto manager = SWFPathManager::create();
    manager->init("app:/copy/externalSWF/%7BUnit%201%7D/root.json", [this] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->rawURL(), "app:/copy/externalSWF/%7BUnit%201%7D/root.json");
    EXPECT_EQ(manager->path(), "externalSWF/{Unit 1}/root.json");
    // The root part is what lies between "app:/" and the content folder. It is put in front of the
    // parent's path but left out of path().
    EXPECT_EQ(manager->pathToRoot(), "copy/");
    EXPECT_EQ(manager->pathToParent(), "copy/externalSWF/root.json");
}

}  // namespace
