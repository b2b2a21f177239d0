/*
 * Checks how a content movie sets itself up, turns its pages and announces that it is ready, using
 * TreeSWF movies from the fixture tree. One fixture adds movies under a holder container; the
 * other puts a movie straight on the stage, where it runs by itself with its own button bar. Frame
 * 1 carries the props clip, so page n stands on frame n + 1. Entered frames, the bar and the
 * player write to one shared journal, which tests clear before the step they measure. drain()
 * brings in work that needs later scheduler turns.
 */
#include "orvo/vellix/swf/ExternalSWF.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/swf/ContentTreeFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"

namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::swf::ExternalSWF;
using orvo_test::TreeSWF;
using Marks = std::vector<std::string>;

class ExternalSWFTest : public orvo_test::ContentTreeFixture {
protected:
    ExternalSWFTest() {
        holder = std::make_shared<platform::Container>();
        // The holder is on the stage from the start, so adding a movie to it puts the movie on the
        // stage too and sets off its set-up.
        host->stage().addChild(holder);
    }
    // Puts the movie under the holder and counts its ready notices.
    void show(const std::shared_ptr<TreeSWF>& movie) {
        // The listener goes on before addChild(), since an unnumbered movie gives its notice
        // during that call. Showing the same movie twice registers twice, yet the tests expect one
        // count per showing.
        movie->platform::EventDispatcher::addEventListener(
            ExternalSWF::ACTIVATE, [this](platform::Event&) { ++readyNotices; }, false, 0, this);
        holder->addChild(movie);
    }
    // Looks at direct children only; each successful cast adds 1 to the sum.
    static int shapes(const TreeSWF& movie) {
        int n = 0;
        for (const auto& c : movie.children()) n += std::dynamic_pointer_cast<platform::Shape>(c) != nullptr;
        return n;
    }

    std::shared_ptr<platform::Container> holder;
    int readyNotices = 0;
};

TEST_F(ExternalSWFTest, AnUnnumberedMovieTakesItsPropsCountsItsPagesAndIsReadyOnPageOneAtOnce) {
    auto movie = loadMovie("{Unit 1}");
    ASSERT_TRUE(movie);
    // Loading alone already enters frame 1, before the movie is on any display list.
    EXPECT_EQ(entries("mark"), Marks{"mark unit 1 frame 1"});
    journal().clear();
    show(movie);
    EXPECT_EQ(readyNotices, 1);
    EXPECT_EQ(movie->numPages(), 3);
    EXPECT_EQ(movie->currentPage(), 1);
    // Page 1 is frame 2, because frame 1 is the props frame.
    EXPECT_EQ(movie->currentFrame(), 2);
    EXPECT_EQ(entries("mark"), Marks{"mark unit 1 frame 2"});
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "externalSWF/{Unit 1}/root.json");
    EXPECT_EQ(movie->pathToParent(), "externalSWF/root.json");
    EXPECT_TRUE(movie->isActivated());
    EXPECT_FALSE(movie->isIndividual());
    // The props clip is off the display; the background is the bottom child.
    ASSERT_TRUE(movie->propsClip());
    EXPECT_FALSE(movie->contains(dynamic_cast<platform::DisplayObject*>(movie->propsClip().get())));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(movie->getChildAt(0)));
    EXPECT_EQ(movie->getProp(CommonProps::AUDIO).asList().size(), 3u);
}

TEST_F(ExternalSWFTest, ANumberedMovieIsReadyOnlyAfterItsNeighbourProbes) {
    // A marker value: as long as it can be read back, the movie has not yet written its own path.
    orvo::vellix::utils::AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "before");
    auto movie = loadMovie("{Unit 1}/Activity 2");
    ASSERT_TRUE(movie);
    show(movie);
    EXPECT_EQ(readyNotices, 0);
    EXPECT_EQ(movie->currentPage(), 0);
    // One turn does not finish the probes, so neither the notice nor the path may have come yet.
    host->scheduler().runTurn();
    EXPECT_EQ(readyNotices, 0);
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "before");
    drain();
    EXPECT_EQ(readyNotices, 1);
    EXPECT_EQ(movie->currentPage(), 1);
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "externalSWF/{Unit 1}/Activity 2/root.json");
    EXPECT_EQ(movie->pathToPrevious(), "externalSWF/{Unit 1}/Activity 1/root.json");
    EXPECT_EQ(movie->pathToNext(), "externalSWF/{Unit 1}/Activity 3/root.json");
}

TEST_F(ExternalSWFTest, GotoPageEntersOnlyTheTargetForwardsAndEveryFrameFromThePropsFrameOtherwise) {
    auto movie = loadMovie("{Unit 1}");
    show(movie);
    auto props = movie->propsClip();
    struct Step {
        int target;
        Marks marks;
    };
    // The steps build on each other, giving the page order 1, 3, 2, 2, 3, 1. Going from 1 to 3
    // enters frame 4 alone and skips frame 3, while going from 3 to 2 starts over at frame 1 and
    // enters 1, 2 and 3. Asking for the current page counts as a rebuild as well.
    const Step steps[] = {
        {3, {"mark unit 1 frame 4"}},
        {2, {"mark unit 1 frame 1", "mark unit 1 frame 2", "mark unit 1 frame 3"}},
        {2, {"mark unit 1 frame 1", "mark unit 1 frame 2", "mark unit 1 frame 3"}},
        {3, {"mark unit 1 frame 4"}},
        {1, {"mark unit 1 frame 1", "mark unit 1 frame 2"}},
    };
    for (const auto& step : steps) {
        journal().clear();
        movie->gotoPage(step.target);
        EXPECT_EQ(entries("mark"), step.marks) << "to page " << step.target;
        EXPECT_EQ(movie->currentPage(), step.target);
        EXPECT_EQ(movie->currentFrame(), step.target + 1);
    }
    // Passing the props frame again leaves the props clip taken at set-up in use.
    EXPECT_EQ(movie->propsClip(), props);
}

// Pages are not range-checked; the timeline holds a page past the end to the last frame, whatever the
// number.
TEST_F(ExternalSWFTest, APagePastTheEndShowsTheLastPage) {
    auto movie = loadMovie("{Unit 1}");
    show(movie);
    // With three pages the targets are 5 and the largest int. For the latter, page + 1 does not
    // fit an int, and page 3 must show all the same.
    for (int target : {movie->numPages() + 2, std::numeric_limits<int>::max()}) {
        // Returning to page 1 makes the next request a forward move in both rounds.
        movie->gotoPage(1);
        movie->gotoPage(target);
        EXPECT_EQ(movie->currentPage(), movie->numPages()) << "to page " << target;
    }
}

TEST_F(ExternalSWFTest, AReshownMovieSkipsSetUpWritesItsPathAgainAndRebuildsPageOne) {
    auto movie = loadMovie("{Unit 1}");
    show(movie);
    EXPECT_TRUE(movie->firstShowingSeen);
    // Taken after the first showing, so a background drawn a second time would raise the later
    // count.
    int shapesBefore = shapes(*movie);
    movie->gotoPage(3);
    holder->removeChild(movie);
    journal().clear();
    // Deactivating rewinds from page 3 to page 1, which replays frames 1 and 2 while the movie is
    // off the stage.
    movie->deactivate();
    EXPECT_FALSE(movie->isActivated());
    EXPECT_EQ(movie->currentPage(), 1);
    EXPECT_EQ(entries("mark"), (Marks{"mark unit 1 frame 1", "mark unit 1 frame 2"}));

    orvo::vellix::utils::AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "elsewhere");
    journal().clear();
    show(movie);
    EXPECT_EQ(readyNotices, 2);
    // initComponents() sets this flag anew on every showing, so false means that it ran again and
    // knew it was not the first time.
    EXPECT_FALSE(movie->firstShowingSeen);
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "externalSWF/{Unit 1}/root.json");
    EXPECT_EQ(entries("mark"), (Marks{"mark unit 1 frame 1", "mark unit 1 frame 2"}));
    EXPECT_EQ(shapes(*movie), shapesBefore);
}

TEST_F(ExternalSWFTest, AMovieRemovedDuringItsProbesStaysQuietUntilItIsShownAgain) {
    // Both movies leave the stage before a scheduler turn has run, one deactivated and one
    // destroyed, so their probe answers arrive when nobody should hear of them.
    auto shown = loadMovie("{Unit 1}/Activity 1");
    show(shown);
    holder->removeChild(shown);
    shown->deactivate();
    auto destroyed = loadMovie("{Unit 1}/Activity 3");
    show(destroyed);
    holder->removeChild(destroyed);
    destroyed->destroy();
    orvo::vellix::utils::AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "the shown one");
    drain();
    EXPECT_EQ(readyNotices, 0);
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "the shown one");

    // No drain follows: the answers that came in while the movie was away are kept, so it is ready
    // within the call.
    show(shown);
    EXPECT_EQ(readyNotices, 1);
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "externalSWF/{Unit 1}/Activity 1/root.json");
    EXPECT_EQ(shown->pathToNext(), "externalSWF/{Unit 1}/Activity 2/root.json");
}

TEST_F(ExternalSWFTest, AMovieWithoutAPropsClipNeverGetsReady) {
    // Made directly instead of loaded, so no frame has supplied a props clip and set-up throws as
    // soon as the movie is shown.
    auto movie = orvo::display::core::CoreMC::make<TreeSWF>();
    movie->setMovieUrl("app:/externalSWF/%7BUnit%201%7D/root.json");
    EXPECT_THROW(show(movie), platform::Error);
    EXPECT_EQ(readyNotices, 0);
}

TEST_F(ExternalSWFTest, TheBasesCannotBeMadeThemselves) {
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too.
    try {
        orvo::display::core::CoreMC::make<ExternalSWF>();
        FAIL() << "made an abstract movie";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), orvo::utils::AbstractClassEnforcer::ABSTRACT_ERROR);
    }
}

// Shows one movie directly on the stage instead of under the holder, which makes it act as its own
// application. The constructor leaves it on page 1 with the library loaded.
class IndividualSWFTest : public ExternalSWFTest {
protected:
    IndividualSWFTest() {
        player = orvo::display::core::CoreMC::make<orvo_test::TreePlayer>();
        // Set before the movie is shown, so that page 1 finds a player to give its sound to.
        orvo::vellix::utils::AudioManager::audioPlayer = player;
        movie = loadMovie("{Unit 1}");
        host->stage().addChild(movie);
        drain();  // the library arrives
        // Stays null if the library gave no bar, hence the checks of bar before its use in the
        // tests.
        bar = std::dynamic_pointer_cast<orvo_test::TreeButtonBar>(movie->getButtonBar());
    }
    // The child with the highest index is drawn last, and so on top.
    bool barOnTop() const { return movie->getChildAt(movie->numChildren() - 1) == bar; }

    std::shared_ptr<orvo_test::TreePlayer> player;
    std::shared_ptr<TreeSWF> movie;
    std::shared_ptr<orvo_test::TreeButtonBar> bar;
};

TEST_F(IndividualSWFTest, AMovieByItselfSetsTheStageUpLoadsTheLibraryAndRunsItsOwnBar) {
    EXPECT_TRUE(movie->isIndividual());
    EXPECT_DOUBLE_EQ(host->stage().frameRate(), 24);
    EXPECT_EQ(host->stage().color(), 0xDDFAFBu);
    ASSERT_TRUE(movie->mask());
    EXPECT_DOUBLE_EQ(movie->mask()->width(), 1024);
    EXPECT_DOUBLE_EQ(movie->mask()->height(), 768);
    EXPECT_EQ(orvo::vellix::utils::AppPropsManager::getProp(CommonProps::MAIN).asObject().get(), movie.get());
    EXPECT_EQ(setting(CommonProps::PATH_TO_ROOT), "");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->setups, 1);
    EXPECT_TRUE(barOnTop());
    EXPECT_EQ(movie->currentPage(), 1);
    // Page 1 of 3 has a page after it but none before it.
    EXPECT_FALSE(bar->isOn(ButtonBarButtons::INT_PREV));
    EXPECT_TRUE(bar->isOn(ButtonBarButtons::INT_NEXT));
    EXPECT_TRUE(bar->isOn(ButtonBarButtons::AUDIOPLAYER));
    EXPECT_EQ(player->source, "one.mp3");
}

TEST_F(IndividualSWFTest, PageTurnsRaiseTheBarFollowThePageAudioAndNavigationDoesNothing) {
    ASSERT_TRUE(bar);
    for (int id :
         {ButtonBarButtons::HOME, ButtonBarButtons::BACK, ButtonBarButtons::PREV, ButtonBarButtons::NEXT}) {
        // There is no master container to change movies, so these four buttons must leave both the
        // page and the movie as they are.
        bar->press(id);
        EXPECT_EQ(movie->currentPage(), 1);
        EXPECT_TRUE(movie->onStage());
    }
    // A child added by code on page 1 would hide the bar; the page turn puts the bar back on top.
    movie->addChild(std::make_shared<platform::Shape>());
    journal().clear();
    bar->press(ButtonBarButtons::INT_NEXT);
    EXPECT_EQ(movie->currentPage(), 2);
    EXPECT_TRUE(barOnTop());
    EXPECT_TRUE(bar->isOn(ButtonBarButtons::INT_PREV));
    EXPECT_TRUE(bar->isOn(ButtonBarButtons::INT_NEXT));
    // Page 2 has no page sound.
    EXPECT_FALSE(bar->isOn(ButtonBarButtons::AUDIOPLAYER));
    // Exactly one entry: the turn to a silent page switches the player off and gives it no new
    // source.
    EXPECT_EQ(entries("player"), Marks{"player off"});

    bar->press(ButtonBarButtons::INT_NEXT);
    EXPECT_EQ(movie->currentPage(), 3);
    EXPECT_FALSE(bar->isOn(ButtonBarButtons::INT_NEXT));
    EXPECT_TRUE(bar->isOn(ButtonBarButtons::AUDIOPLAYER));
    EXPECT_EQ(player->source, "three.mp3");

    journal().clear();
    bar->press(ButtonBarButtons::INT_PREV);
    EXPECT_EQ(movie->currentPage(), 2);
    // A step back from page 3 to page 2 rebuilds from the props frame, the same as a direct
    // gotoPage(2).
    EXPECT_EQ(entries("mark"), (Marks{"mark unit 1 frame 1", "mark unit 1 frame 2", "mark unit 1 frame 3"}));
}

TEST_F(IndividualSWFTest, QuitEndsTheApplication) {
    movie->quit();
    EXPECT_TRUE(platform::Application::exitRequested());
}

}  // namespace
