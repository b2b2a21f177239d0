#pragma once

#include <string>
#include <vector>

namespace window_bench {

// A stage point to click, and the content folder it leads to ("" for the home menu). A click that opens
// the bar's sub-menu changes only the bar and leads to no page.
struct TourClick {
    int x = 0, y = 0;
    std::string leadsTo;
    bool opensSubMenu = false;
};

// The clicks from the home menu to one page and back home with the bar's home button.
struct TourStop {
    std::string kind;    // what kind of page it is, for the report
    std::string folder;  // the page's content folder
    std::vector<TourClick> clicks;
};

// One page of every kind (menus, letter page, scene, karaoke, song, story, each exercise kind, colouring,
// each game, dictionary, letter boards). Where to click is found by walking the course headless on the
// installation the window shows, so the tour follows the course's own layout. Throws when a page cannot
// be reached from its menu.
std::vector<TourStop> planTour(const std::string& installation);

}  // namespace window_bench
