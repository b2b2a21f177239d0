/*
 * Walks the course headless through a fixed table of pages and records the stage position of the
 * clicks that lead from the home menu to each page and back, for replay on a real window. planTour
 * takes one driver through the table in order; for each folder on the way down it looks for a
 * button, notes its centre and only then taps it. Each page starts and ends at the home menu, so
 * the stops can be replayed one after another. A button or movie that does not turn up throws, so
 * no partial plan is returned.
 */
#include "TourPlan.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/display/buttonbar/ButtonBar.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"

namespace window_bench {

namespace {

// The kind is a label carried into the stop; the folder is also the route, since each prefix
// ending before a slash is a menu to pass through.
struct Page {
    const char* kind;
    const char* folder;
};

const Page kPages[] = {
    {"unit menu", "{Unit 1}"},
    {"letter page", "{Unit 1}/Lesson 1/Activity 1"},
    {"picture scene", "{Unit 1}/Lesson 1/Activity 2"},
    {"karaoke song", "{Unit 1}/Lesson 1/Activity 3"},
    {"karaoke reading", "{Unit 1}/Lesson 2/Activity 1"},
    {"song", "{Unit 1}/Lesson 2/Activity 2"},
    {"find the pictures", "{Unit 1}/Lesson 3/Activity 1"},
    {"colouring with solution", "{Unit 1}/Lesson 3/Activity 2"},
    {"colouring by sound", "{Unit 2}/Lesson 3/Activity 1"},
    {"two words a row", "{Unit 3}/Lesson 3/Activity 1"},
    {"two pictures a word", "{Unit 4}/Lesson 3/Activity 1"},
    {"find every letter", "{Unit 5}/Lesson 3/Activity 1"},
    {"match letters to pictures", "{Unit 7}/Lesson 3/Activity 1"},
    {"one picture a row", "{Unit 8}/Lesson 3/Activity 1"},
    {"yes or no", "{Unit 11}/Lesson 3/Activity 1"},
    {"colour by paint", "{Review}/Review 1/Activity 1"},
    {"first letters", "{Review}/Review 1/Activity 2"},
    {"letters to pictures", "{Review}/Review 1/Activity 3"},
    {"two letters a row", "{Review}/Review 2/Activity 1"},
    {"tick or cross", "{Extra Check}/Lesson 1/Activity 1"},
    {"written when tapped", "{Extra Check}/Lesson 1/Activity 2"},
    {"letters and pictures by ear", "{Extra Check}/Lesson 2/Activity 1"},
    {"story", "{Storytime}/Storytime 1/Activity 1"},
    {"story follow-up", "{Storytime}/Storytime 1/Activity 2"},
    {"letter board", "{Letter Sounds}"},
    {"games menu", "{Games}"},
    {"alphabet board", "{The Alphabet}/Activity 1"},
    {"songs section song", "{Songs}/Nn"},
    {"dictionary", "{Picture Dictionary}/Letter 1"},
    {"pairs", "{Games}/Unit 1"},
    {"puzzle match", "{Games}/Unit 2"},
    {"picture cubes", "{Games}/Unit 3"},
    {"wheel", "{Games}/Unit 4"},
    {"maze", "{Games}/Unit 5"},
    {"balloons", "{Games}/Unit 6"},
    {"robots", "{Games}/Unit 7"},
    {"frog lake", "{Games}/Unit 11"},
    {"puzzle match Z", "{Games}/Unit 13"},
    {"toy box", "{Games}/Review 1 - Game 2"},
};

// The empty folder stands for the home menu. "{Games}/Unit 1" gives "externalSWF/{Games}/Unit
// 1/root.json", the form in which buttons name their target.
std::string movieOf(const std::string& folder) {
    return folder.empty() ? "externalSWF/root.json" : "externalSWF/" + folder + "/root.json";
}

// Measures the object where it is now, so call it before the tap that may take the object away.
// The result is relative to the stage; the replay adds the window's own position.
TourClick clickOn(const platform::DisplayObject& object, const std::string& leadsTo) {
    platform::Point p = platform::HeadlessHost::centreOnStage(object);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), leadsTo};
}

// The shown menu button leading to `folder`, once the menu has brought it in.
using vu::tamble::display::buttonbar::TambleButtonBar;

// The sections the bar's sub-menu leads to: its shortcut, once the sub-menu is open; null for the others.
std::shared_ptr<platform::DisplayObject> shortcutTo(course_test::CourseDriver& driver,
                                                    const std::string& folder,
                                                    std::vector<TourClick>& clicks) {
    auto bar = std::dynamic_pointer_cast<TambleButtonBar>(driver.bar());
    const auto& paths = TambleButtonBar::NAVI_BUTTONS_PATHS;
    // The index of the folder among the bar's paths also picks its button below, so both lists
    // must keep the same order. A folder not found gives k equal to the size, and null is returned
    // before anything is tapped or recorded, leaving the caller free to try buttonTo.
    auto k = std::find(paths.begin(), paths.end(), folder) - paths.begin();
    if (!bar || k == static_cast<long>(paths.size())) return nullptr;
    clicks.push_back(clickOn(*bar->getSubMenuButton(), ""));
    // Opening the sub-menu loads no movie, so the click leads nowhere and is marked; the replay
    // then does not wait for the screen to change after it.
    clicks.back().opensSubMenu = true;
    driver.tap(*bar->getSubMenuButton());
    driver.settle(600);
    return bar->getNaviButtons().at(static_cast<size_t>(k));
}

// Looks again on each call of the condition, since a menu may still be bringing its buttons in. A
// button counts only if it is shown, as a hidden one could not be clicked in the window. The
// result of waitFor is not used: found stays null if no button came, and the caller tests that.
std::shared_ptr<platform::DisplayObject> buttonTo(course_test::CourseDriver& driver,
                                                  const std::string& folder) {
    std::shared_ptr<platform::DisplayObject> found;
    driver.waitFor([&] {
        for (const auto& b : driver.findAll<orvo::vellix::interfaces::INavigationButton>()) {
            auto object = std::dynamic_pointer_cast<platform::DisplayObject>(b);
            if (object && b->pathToNavigate() == movieOf(folder) &&
                course_test::CourseDriver::isShown(*object))
                found = object;
        }
        return found != nullptr;
    });
    return found;
}

}  // namespace

std::vector<TourStop> planTour(const std::string& installation) {
    course_test::CourseDriver::Options options;
    options.installation = installation;
    course_test::CourseDriver driver(options);
    driver.start();
    driver.skipIntro();
    std::vector<TourStop> tour;
    for (const Page& page : kPages) {
        TourStop stop{page.kind, page.folder, {}};
        // Each folder on the way down is a menu with a button to the next.
        std::string folder = page.folder;
        // Goes one folder deeper each time: "{Unit 1}/Lesson 1/Activity 1" gives "{Unit 1}",
        // "{Unit 1}/Lesson 1", then the whole path, when find returns npos. The break at the end
        // is needed, because npos + 1 wraps to 0 and the walk would start over.
        for (size_t at = folder.find('/');; at = folder.find('/', at + 1)) {
            std::string step = folder.substr(0, at);
            // True for the first step only, taken from the home menu; a path without a slash
            // passes too, both sides being npos.
            auto button = at == folder.find('/') ? shortcutTo(driver, step, stop.clicks) : nullptr;
            if (!button) button = buttonTo(driver, step);
            if (!button) {
                std::string shown;
                for (const auto& b : driver.findAll<orvo::vellix::interfaces::INavigationButton>())
                    shown += " " + b->pathToNavigate();
                throw std::runtime_error("tour: no button to " + step + " among" + shown);
            }
            stop.clicks.push_back(clickOn(*button, step));
            driver.tap(*button);
            if (!driver.waitForMovie(movieOf(step)))
                throw std::runtime_error("tour: " + step + " never came");
            if (at == std::string::npos) break;
        }
        driver.settle(2000);
        auto bar = std::dynamic_pointer_cast<orvo::vellix::display::buttonbar::ButtonBar>(driver.bar());
        auto home = bar ? std::dynamic_pointer_cast<platform::DisplayObject>(
                              bar->buttonWithID(orvo::vellix::consts::ButtonBarButtons::HOME))
                        : nullptr;
        if (!home || !course_test::CourseDriver::isShown(*home))
            throw std::runtime_error("tour: no home button on " + folder);
        // The way home is the last click of a stop, and the replay relies on that: it times its
        // stay on the page by the click before the last.
        stop.clicks.push_back(clickOn(*home, ""));
        driver.tap(*home);
        if (!driver.waitForMovie(movieOf("")))
            throw std::runtime_error("tour: home never came from " + folder);
        // Lets the home menu come to rest, so the next page's first button is measured in its
        // final place.
        driver.settle(2500);
        tour.push_back(std::move(stop));
    }
    return tour;
}

}  // namespace window_bench
