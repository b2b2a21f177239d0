/*
 * Checks how the master container swaps movies and keeps the button bar, the sounds and the zoom
 * manager in step with them. A test first calls startOn, which writes the system properties,
 * starts the container and loads the home movie; it then navigates through the bar or
 * NavigationManager. Events go into one shared journal, so tests can compare what happened and in
 * what order. On Windows a movie is destroyed when it is left, while on iOS it is kept and shown
 * again.
 */
#include "orvo/vellix/containers/MasterContainer.hpp"

#include <gtest/gtest.h>

#include "orvo/utils/ZoomManager.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IRefreshObserver.hpp"
#include "orvo/vellix/swf/ContentTreeFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/Stage.hpp"

namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::AudioManager;
using orvo::vellix::utils::NavigationManager;
using Marks = std::vector<std::string>;

// Writes its refresh into the same journal as the player's stop, so the order between them can be
// checked.
class Observer : public platform::Object, public orvo::vellix::interfaces::IRefreshObserver {
public:
    explicit Observer(std::string name) : _name(std::move(name)) {}
    void refresh() override { orvo_test::treeJournal().push_back("refresh " + _name); }

private:
    std::string _name;
};

class MasterContainerTest : public orvo_test::ContentTreeFixture {
protected:
    // The system facts the application base would have written.
    void startOn(const char* os, bool touch) {
        // Both properties are written before the container starts, so it finds them from its first
        // movie on. A null name stands for a system that is not set.
        AppPropsManager::setProp(CommonProps::OS, os ? platform::Value(os) : platform::Value());
        AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, touch);
        startContainer();
        NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
        drain();
    }
    bool barOnTop() const {
        // The last child of a container is drawn above the others. The bar is cast to
        // DisplayObject so that both sides of the comparison point to the same type.
        return container->getChildAt(container->numChildren() - 1) ==
               std::dynamic_pointer_cast<platform::DisplayObject>(bar());
    }
};

TEST_F(MasterContainerTest, TheBarIsSetUpForEachMovieAndFollowsItsPages) {
    startOn(nullptr, false);
    ASSERT_TRUE(bar());
    EXPECT_TRUE(barOnTop());
    EXPECT_EQ(container->getChildAt(0), std::dynamic_pointer_cast<platform::DisplayObject>(shown()));
    EXPECT_EQ(entries("bar setup"), Marks{"bar setup externalSWF/root.json"});
    EXPECT_TRUE(bar()->isOn(ButtonBarButtons::HOME));
    EXPECT_FALSE(bar()->isOn(ButtonBarButtons::BACK));  // the home movie disables it
    EXPECT_FALSE(bar()->isOn(ButtonBarButtons::INT_NEXT));

    go("{Unit 1}");
    EXPECT_TRUE(barOnTop());
    struct Turn {
        int button, page;
        bool previous, next;
    };
    EXPECT_FALSE(bar()->isOn(ButtonBarButtons::INT_PREV));
    EXPECT_TRUE(bar()->isOn(ButtonBarButtons::INT_NEXT));
    // The unit has three pages and the walk goes 1, 2, 3, 2, 1. The previous button is off only on
    // page 1 and the next button only on page 3.
    const Turn turns[] = {{ButtonBarButtons::INT_NEXT, 2, true, true},
                          {ButtonBarButtons::INT_NEXT, 3, true, false},
                          {ButtonBarButtons::INT_PREV, 2, true, true},
                          {ButtonBarButtons::INT_PREV, 1, false, true}};
    for (const auto& t : turns) {
        press(t.button);
        EXPECT_EQ(shown()->currentPage(), t.page);
        EXPECT_EQ(bar()->isOn(ButtonBarButtons::INT_PREV), t.previous) << t.page;
        EXPECT_EQ(bar()->isOn(ButtonBarButtons::INT_NEXT), t.next) << t.page;
    }
}

TEST_F(MasterContainerTest, RemovalTurnsTheBarOffDestroysTheMovieAndClearsItsSoundsBeforeTheNextArrives) {
    startOn("Windows", false);
    go("{Unit 1}");
    // Holding the movie here keeps the object alive after the container lets go of it, so its
    // emptied child list can still be read.
    auto unit = shown();
    AudioManager::loadSound("one.mp3", false, false);
    ASSERT_FALSE(AudioManager::sounds().empty());
    journal().clear();
    // Called without draining the scheduler, so the checks that follow see the state right after
    // the removal, before the next movie has arrived.
    NavigationManager::loadSWFWithPath(moviePath("{Unit 1}/Activity 1"));
    EXPECT_EQ(entries("bar off"), Marks{"bar off"});
    EXPECT_TRUE(bar()->active.empty());
    EXPECT_EQ(moviesShown(), 0);
    EXPECT_FALSE(container->getSWF());
    EXPECT_EQ(unit->numChildren(), 0);  // destroyed
    EXPECT_TRUE(AudioManager::sounds().empty());

    // The numbered movie is shown once loaded, and the bar waits for its neighbours.
    int setups = bar()->setups;
    // Runs single turns and stops as soon as a movie is shown, or when no work is left. Draining
    // here would run past the moment between the showing of the movie and the setup of the bar.
    while (moviesShown() == 0 && host->scheduler().runTurn()) {
    }
    EXPECT_EQ(moviesShown(), 1);
    EXPECT_EQ(bar()->setups, setups);
    drain();
    EXPECT_EQ(bar()->setups, setups + 1);
    // Activity 1 has a neighbour after it but none before it.
    EXPECT_TRUE(bar()->isOn(ButtonBarButtons::NEXT));
    EXPECT_FALSE(bar()->isOn(ButtonBarButtons::PREV));
}

TEST_F(MasterContainerTest, RefreshStopsTheSoundsFirstThenCallsEveryRegisteredObjectWithoutRebuilding) {
    startOn(nullptr, false);
    auto player = orvo::display::core::CoreMC::make<orvo_test::TreePlayer>();
    AudioManager::audioPlayer = player;
    AudioManager::loadSound("page.mp3", false, false, false, true);
    auto first = std::make_shared<Observer>("first"), second = std::make_shared<Observer>("second");
    orvo::vellix::utils::RefreshManager::register_(first);
    orvo::vellix::utils::RefreshManager::register_(second);
    journal().clear();
    press(ButtonBarButtons::REFRESH);
    // The whole journal is compared, so an extra entry, such as one from a new bar setup, would
    // fail the test as well. The observers are called in the order they were registered.
    EXPECT_EQ(journal(), (Marks{"player stop", "refresh first", "refresh second"}));
}

TEST_F(MasterContainerTest, OnIOSAMovieShownBeforeComesBackAtOnceWithAFreshZoomManager) {
    startOn("iOS", true);
    auto home = shown();
    auto firstZoom = container->getZoomManager();
    ASSERT_TRUE(firstZoom);
    // Stands in for a zoomed and panned page, so that the checks after the navigation can tell
    // that the movie was put back.
    home->setScaleX(2);
    home->setScaleY(2);
    home->setX(-300);

    go("{Unit 1}");
    auto unit = shown();
    EXPECT_NE(unit, home);
    // The movie left behind is kept, resting on page 1, put back to its size and place.
    EXPECT_FALSE(home->onStage());
    EXPECT_FALSE(home->isActivated());
    EXPECT_DOUBLE_EQ(home->scaleX(), 1);
    EXPECT_DOUBLE_EQ(home->x(), 0);
    EXPECT_NE(container->getZoomManager(), firstZoom);

    // Leaves the unit on page 2, so the later check for page 1 shows that leaving a movie turns it
    // back to its first page.
    press(ButtonBarButtons::INT_NEXT);
    journal().clear();
    bar()->press(ButtonBarButtons::HOME);  // no turn needed: the cache answers at once
    EXPECT_EQ(shown(), home);
    EXPECT_EQ(moviesShown(), 1);
    EXPECT_EQ(entries("bar setup"), Marks{"bar setup externalSWF/root.json"});
    EXPECT_EQ(setting(CommonProps::CURRENT_SWF_PATH), "externalSWF/root.json");
    EXPECT_EQ(unit->currentPage(), 1);

    // A second removal while a load runs finds nothing to take off and goes no further.
    NavigationManager::loadSWFWithPath(moviePath("{Unit 1}/Activity 1"));
    // Called while the first request is still loading. The first one wins: Activity 1 is shown,
    // and the request for the games is dropped without an error.
    NavigationManager::loadSWFWithPath(moviePath("{Games}"));
    drain();
    EXPECT_TRUE(host->uncaughtErrors().empty());
    EXPECT_EQ(shown()->path(), moviePath("{Unit 1}/Activity 1"));
    EXPECT_EQ(moviesShown(), 1);
}

TEST_F(MasterContainerTest, OnlyTouchScreensGetAZoomManager) {
    startOn("Android", true);
    ASSERT_TRUE(container->getZoomManager());
    EXPECT_TRUE(container->getZoomManager()->isPinchOn());
    go("{Games}");
    auto zoom = container->getZoomManager();
    go("{Games}/Unit 12");
    // Each movie gets its own zoom manager, so going from one to the next must replace it.
    EXPECT_NE(container->getZoomManager(), zoom);
}

TEST_F(MasterContainerTest, ADesktopWithoutTouchHasNoZoomManager) {
    startOn(nullptr, false);
    go("{Games}");
    // The container returns null here, so callers have to check the zoom manager before they use
    // it.
    EXPECT_FALSE(container->getZoomManager());
}

}  // namespace
