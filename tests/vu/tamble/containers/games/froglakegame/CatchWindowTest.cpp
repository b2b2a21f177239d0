// Which fly a tap on the frog catches: the rule behind every catch and miss of the frog lake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vu/tamble/containers/games/froglakegame/misc/CatchWindow.hpp"

namespace {

using vu::tamble::containers::games::froglakegame::misc::CatchWindow;
using vu::tamble::containers::games::froglakegame::misc::caughtFly;
using vu::tamble::containers::games::misc::Letter;
using Flies = std::vector<std::pair<double, std::shared_ptr<Letter>>>;

std::shared_ptr<Letter> L(const std::string& name) {
    return Letter::byName(name);
}

// The ends come from the frog's x: -35 - 20 = -55 and -35 + 90 = 55. Both are open, so a fly
// exactly on an end is not held, while one 0.01 inside it is.
TEST(CatchWindow, StandsFrom20LeftOfTheFrogTo90RightOfItWithoutItsEnds) {
    const CatchWindow w = CatchWindow::inFrontOf(-35);
    EXPECT_EQ(w.from, -55);
    EXPECT_EQ(w.to, 55);
    EXPECT_FALSE(w.holds(-55));
    EXPECT_TRUE(w.holds(-54.99));
    EXPECT_TRUE(w.holds(54.99));
    EXPECT_FALSE(w.holds(55));
}

// The result of caughtFly is an index into the list of flies, or -1 when none is caught. "Earlier"
// means earlier in that list, not nearer to the frog: with flies at 60 and 0, both inside -20 to
// 90, the one at 60 is caught because it has index 0.
TEST(CatchWindow, TheFirstFlyInOrderWithOneOfTheFirstTwoRightLettersInsideIsCaught) {
    const CatchWindow w = CatchWindow::inFrontOf(0);  // -20 .. 90
    const auto x = L("LOWER_X"), v = L("LOWER_V"), w_ = L("LOWER_W"), X = L("UPPER_X");
    struct Case {
        const char* what;
        Flies flies;
        std::vector<std::shared_ptr<Letter>> right;
        int caught;
    };
    const Case cases[] = {
        {"a right fly inside", {{200, v}, {10, x}}, {x}, 1},
        {"a right fly at an end is outside", {{-20, x}, {90, x}}, {x}, -1},
        {"a right fly outside, a wrong one inside", {{150, x}, {30, v}}, {x}, -1},
        {"two right flies inside: the earlier", {{60, x}, {0, x}}, {x}, 0},
        {"the second right letter counts", {{5, v}}, {x, v}, 0},
        {"the third never does", {{5, w_}}, {x, v, w_}, -1},
        {"case counts", {{5, X}}, {x}, -1},
        {"no right letters at all", {{5, x}}, {}, -1},
    };
    // The row's text is printed with a failure, since all rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(caughtFly(w, c.flies, c.right), c.caught) << c.what;
}

}  // namespace
