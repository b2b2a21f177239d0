// The menu movies as the build installed them: every menu node places the menu its folder needs, holds
// exactly the buttons whose folders exist, in the order that gives each its target, and carries the props
// settings that decide the bar.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieFormatError.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleClasses.hpp"

namespace {

using nlohmann::json;
using platform::ChildDef;
using platform::MovieDescription;
using platform::SymbolDef;
using Settings = std::map<std::string, bool>;

// Ends with a dot so that a package and class can be appended: MENUS + "games.GamesMenuButton"
// gives the full class name that classOf returns.
const std::string MENUS = "vu.tamble.containers.menus.";
const std::string PAGE = "orvo.vellix.display.components.Page";
const std::string PROPS = "vu.tamble.props.SWFProps";

// check compares these maps whole, so a key left out here must also be absent from the movie.
// ACTIVITY_MENU has no backDisabled, and a lesson menu that sets it fails.
const Settings SECTION = {{"backDisabled", true}, {"refreshDisabled", true}};
const Settings ACTIVITY_MENU = {{"refreshDisabled", true}};
const Settings HOME = {{"homeDisabled", true}, {"backDisabled", true}, {"refreshDisabled", true}};

// A menu node: its folder, the menu identifier, its buttons (the identifier of placed buttons, or the class
// of editor-placed ones) and how many, and its props settings.
struct Node {
    // Relative to externalSWF, without a slash at either end. Empty stands for the home movie,
    // which lies directly in externalSWF.
    std::string folder;
    std::string menu;
    std::string buttons;
    size_t count;
    Settings settings;
};

// Builds the full table: ten nodes written out, three reviews, three storytimes, and four for each
// of the thirteen units (the unit and its three lessons), 68 in all. A folder added to or removed
// from the course needs its row, and its parent's count, changed here.
std::vector<Node> nodes() {
    std::vector<Node> out = {
        {"", "HOME_MENU", "home", 17, HOME},
        {"{Extra Check}", "UNIT_MENU", "UNIT_NAVI_BUTTON", 2, SECTION},
        {"{Review}", "REVIEW_MENU", "UNIT_NAVI_BUTTON", 3, SECTION},
        {"{Storytime}", "STORYTIME_MENU", "UNIT_NAVI_BUTTON", 3, SECTION},
        {"{Games}", "GAMES_MENU", MENUS + "games.GamesMenuButton", 19, SECTION},
        {"{Picture Dictionary}", "DICTIONARY_MENU", MENUS + "dictionary.DictionaryMenuButton", 13, SECTION},
        {"{Songs}", "SONGS_MENU", MENUS + "song.SongMenuButton", 14, SECTION},
        {"{Extra Check}/Lesson 1", "LESSON_MENU", "LESSON_NAVI_BUTTON", 2, ACTIVITY_MENU},
        {"{Extra Check}/Lesson 2", "LESSON_MENU", "LESSON_NAVI_BUTTON", 1, ACTIVITY_MENU},
        {"{The Alphabet}", "LESSON_MENU", "LESSON_NAVI_BUTTON", 2, ACTIVITY_MENU},
    };
    for (int r = 1; r <= 3; ++r)
        out.push_back(
            {"{Review}/Review " + std::to_string(r), "LESSON_MENU", "LESSON_NAVI_BUTTON", 4, ACTIVITY_MENU});
    for (int s = 1; s <= 3; ++s)
        out.push_back({"{Storytime}/Storytime " + std::to_string(s), "LESSON_MENU", "LESSON_NAVI_BUTTON", 2,
                       ACTIVITY_MENU});
    for (int u = 1; u <= 13; ++u) {
        std::string unit = "{Unit " + std::to_string(u) + "}";
        out.push_back({unit, "UNIT_MENU", "UNIT_NAVI_BUTTON", 3, SECTION});
        // Pairs of lesson number and button count: Lesson 1 of a unit has three buttons, Lessons 2
        // and 3 have two each.
        const std::pair<int, size_t> lessons[] = {{1, 3}, {2, 2}, {3, 2}};
        for (auto [lesson, count] : lessons)
            out.push_back({unit + "/Lesson " + std::to_string(lesson), "LESSON_MENU", "LESSON_NAVI_BUTTON",
                           count, ACTIVITY_MENU});
    }
    return out;
}

// Finds a row by its exact folder. The table is static because the caller gets a reference into
// it; a local vector would be gone on return. An unknown folder throws, so a mistyped case can't
// pass unnoticed.
const Node& node(const std::string& folder) {
    static const std::vector<Node> all = nodes();
    for (const Node& n : all)
        if (n.folder == folder) return n;
    throw std::runtime_error("no menu node " + folder);
}

// A class given on the placement wins over the one its symbol carries. The result is empty when
// neither names one, which matches none of the expected classes.
std::string classOf(const ChildDef& c) {
    if (!c.className.empty()) return c.className;
    return c.symbol ? c.symbol->className : std::string();
}

const std::vector<ChildDef>& children(const ChildDef& c) {
    // Static, so that the reference returned for a child without a symbol stays valid after the
    // call.
    static const std::vector<ChildDef> none;
    return c.symbol ? c.symbol->timeline.children : none;
}

// A script on the placement itself hides the symbol's own. Otherwise the symbol's script for frame
// 1 is taken, as scripts are keyed by frame number. The pointer leads into the parsed movie and
// lasts only as long as that does.
const platform::FrameScript* frameOneScript(const ChildDef& c) {
    if (c.script) return &*c.script;
    if (!c.symbol) return nullptr;
    auto it = c.symbol->timeline.scripts.find(1);
    return it == c.symbol->timeline.scripts.end() ? nullptr : &it->second;
}

// Gives the argument of the first matching call that carries a record. Null covers three cases
// alike: no script on frame one, no such verb, or an argument that is not a record. Callers
// therefore test one pointer.
const platform::Record* call(const ChildDef& c, const std::string& verb) {
    if (const auto* script = frameOneScript(c))
        for (const auto& call : *script)
            if (call.verb == verb && call.arg.isRecord()) return &call.arg.asRecord();
    return nullptr;
}

bool stopsOnFrameOne(const SymbolDef& s) {
    auto it = s.timeline.scripts.find(1);
    // The stop must be the only call on the frame; a script that stops and does something else as
    // well is refused.
    return it != s.timeline.scripts.end() && it->second.size() == 1 && it->second[0].verb == "stop";
}

// Looks at direct children only, in their stored order. A text field nested in a further clip is
// not found.
const ChildDef* firstText(const ChildDef& c) {
    for (const ChildDef& k : children(c))
        if (k.kind == ChildDef::Kind::Text) return &k;
    return nullptr;
}

// Whether a child's first drawn item is a rectangle from its origin.
bool drawnFromOrigin(const ChildDef& shape) {
    // Tested before items[0] is read, which needs at least one item. Only the shape's own drawing
    // is judged here, not where the shape is placed.
    if (shape.kind != ChildDef::Kind::Shape || shape.items.empty()) return false;
    const auto& item = shape.items[0];
    return item.kind == platform::ShapeItemDef::Kind::Rect && item.x == 0 && item.y == 0;
}

// The problems of one menu movie, one line each.
std::vector<std::string> check(const MovieDescription& movie, const Node& n) {
    std::vector<std::string> out;
    auto say = [&out](const std::string& what) { out.push_back(what); };
    const auto& main = movie.main->timeline;
    // Two frames are the props frame and the single page.
    if (movie.documentClass != "vu.tamble.swf.SWF" || main.frameCount != 2)
        say("a content movie of one page");
    // The two references below index the list directly, so a shorter one has to end the check
    // here.
    if (main.children.size() < 2) return {"a props clip and a page"};
    const ChildDef& props = main.children[0];
    const ChildDef& page = main.children[1];
    if (props.firstFrame != 1 || props.lastFrame != 1 || classOf(props) != PROPS)
        return {"a props clip alone on the props frame"};
    // Rebuilt from the clip's setProp call. A value that is not a boolean is stored as false, and
    // since the expected settings are all true it shows up as a difference, as does any extra key.
    Settings settings;
    if (const platform::Record* set = call(props, "setProp"))
        for (const auto& [key, value] : set->fields()) settings[key] = value.isBool() && value.asBool();
    if (settings != n.settings) say("the props settings of its kind of menu");
    // Everything after this reads the page's children, so the check stops here. The comma
    // expression adds the problem and then returns the list with those found before.
    if (classOf(page) != PAGE || children(page).empty() || children(page)[0].kind != ChildDef::Kind::Clip)
        return out.push_back("a page clip whose first child is the clip it hides"), out;

    std::vector<const ChildDef*> menus;
    for (const ChildDef& c : children(page))
        if (c.kind == ChildDef::Kind::Placeholder) menus.push_back(&c);
    // Stays null for no placeholder, for two or more, and for one without a setup record, so a
    // single message answers for all of them.
    const platform::Record* setup = menus.size() == 1 ? call(*menus[0], "setup") : nullptr;
    // The size of two together with both keys means that a further field in the setup is refused
    // too.
    if (!setup || setup->size() != 2 || !setup->has("type") ||
        setup->get("type") != platform::Value(n.menu) || !setup->has("controller") ||
        setup->get("controller") != platform::Value(true))
        return out.push_back("one " + n.menu + " placeholder, a controller, on the page"), out;
    const auto& inside = children(*menus[0]);

    if (n.menu == "HOME_MENU") {
        std::vector<std::string> found, want(13, MENUS + "home.HomeUnitButton");
        // resize keeps the thirteen unit buttons and fills only the four new places, so want is
        // thirteen of one class followed by four of the other. Comparing it with found checks
        // class, number and order at once.
        want.resize(17, MENUS + "home.HomeNaviButton");
        for (const ChildDef& c : inside)
            if (c.kind == ChildDef::Kind::Instance) found.push_back(classOf(c));
        if (found != want) say("thirteen unit buttons, then the four section buttons");
        for (const ChildDef& c : inside) {
            if (c.kind != ChildDef::Kind::Instance || !c.symbol || c.symbol->name.empty()) continue;
            bool unit = c.symbol->className == MENUS + "home.HomeUnitButton";
            // A unit button needs thirteen frames and a section button five. Without the stop on
            // frame one the clip would play on through them instead of resting on one.
            if (c.symbol->timeline.frameCount != (unit ? 13 : 5) || !stopsOnFrameOne(*c.symbol))
                say(c.symbol->name + ": one stopped frame per index");
            const ChildDef* field = firstText(c);
            // A field that ended at frame 12 would leave the last unit's button without its label,
            // so the whole span is required.
            if (unit && (!field || field->firstFrame != 1 || field->lastFrame != 13))
                say(c.symbol->name + ": a first text field on all thirteen frames");
        }
        return out;
    }
    // Covers both UNIT_NAVI_BUTTON and LESSON_NAVI_BUTTON, which are placed as placeholders; the
    // menus further down hold instances of a class instead.
    if (n.buttons.ends_with("NAVI_BUTTON")) {
        std::vector<const ChildDef*> placed;
        for (const ChildDef& c : inside)
            if (c.kind == ChildDef::Kind::Placeholder) placed.push_back(&c);
        // Starts from the count and is then narrowed by each button's type, so a wrong number and
        // a wrong type share one message.
        bool allOfType = placed.size() == n.count;
        for (const ChildDef* c : placed) {
            const platform::Record* s = call(*c, "setup");
            allOfType = allOfType && s && s->get("type") == platform::Value(n.buttons);
        }
        if (!allOfType) say(std::to_string(n.count) + " " + n.buttons + " placeholders directly in the menu");
        if (n.menu == "LESSON_MENU") {
            // The outline takes the lowest child's size from the menu's origin: the panel under the buttons.
            bool panel = !inside.empty() && drawnFromOrigin(inside[0]);
            for (const ChildDef* c : placed) {
                if (!panel) break;
                const auto& box = inside[0].items[0];
                // Tests the point where the button is placed, not its far edges, and the borders
                // count as inside: on a panel 400 wide an x of 400 passes and 401 does not.
                panel = c->x >= 0 && c->x <= box.width && c->y >= 0 && c->y <= box.height;
            }
            if (!panel)
                say("the panel under the buttons, drawn from the menu's origin, as the menu's lowest child");
            for (const ChildDef* c : placed) {
                const platform::Record* s = call(*c, "setup");
                // Only a controller set to true is refused; one that is missing or false is a
                // plain placement.
                bool controller = s && s->has("controller") && s->get("controller") == platform::Value(true);
                if (controller || !c->symbol || !c->symbol->bounds)
                    say("lesson buttons: plain placements with a size of their own");
            }
        } else {
            for (const ChildDef* c : placed)
                if (children(*c).empty() || !drawnFromOrigin(children(*c)[0]))
                    say(c->symbol->name + ": its card face, drawn from its origin, as its lowest child");
        }
        return out;
    }
    std::vector<const ChildDef*> found;
    for (const ChildDef& c : inside)
        if (c.kind == ChildDef::Kind::Instance) found.push_back(&c);
    bool right = found.size() == n.count;
    for (const ChildDef* c : found) right = right && classOf(*c) == n.buttons;
    // The message keeps what follows the last dot, so
    // "vu.tamble.containers.menus.games.GamesMenuButton" reads as "GamesMenuButton".
    if (!right) say(std::to_string(n.count) + " editor-placed " + n.buttons.substr(n.buttons.rfind('.') + 1));
    for (const ChildDef* c : found)
        if (!firstText(*c)) return out.push_back("every button with a text field for its label"), out;
    // The loop above ends at the first button without a text field, so a menu with many such
    // buttons reports it once.
    return out;
}

// Parsing looks classes up in the shared registry, so each test starts from an emptied one filled
// with the platform, orvo and tamble classes, and empties it again for whatever test follows.
class MenuContentTest : public ::testing::Test {
protected:
    MenuContentTest() {
        platform::ClassRegistry::reset();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        vu::tamble::registerTambleClasses(r);
    }
    ~MenuContentTest() override { platform::ClassRegistry::reset(); }

    // "{Games}" gives "externalSWF/{Games}/root.json" and the empty folder gives
    // "externalSWF/root.json".
    static std::string file(const std::string& folder) {
        return "externalSWF/" + (folder.empty() ? std::string() : folder + "/") + "root.json";
    }
    // Throws for a missing file, as json::parse does for a malformed one, because a gtest ASSERT
    // can't be used in a function that returns a value.
    static json installed(const std::string& folder) {
        std::ifstream in(std::string(COURSE_DIR) + "/" + file(folder));
        if (!in) throw std::runtime_error(file(folder) + " is not installed");
        return json::parse(in);
    }
    static MovieDescription parse(const json& movie, const std::string& folder) {
        // Turns the JSON back into text first, so that a movie altered in memory goes through the
        // same parser as an installed one.
        return platform::MovieParser::parse(movie.dump(), file(folder), platform::ClassRegistry::instance());
    }
};

TEST_F(MenuContentTest, EveryMenuNodeHoldsItsMenuButtonsAndSettings) {
    for (const Node& n : nodes()) {
        SCOPED_TRACE(n.folder.empty() ? "(home)" : n.folder);
        // The catch is inside the loop: a node whose file is missing or can't be parsed fails by
        // itself and the remaining nodes are still checked.
        try {
            EXPECT_THAT(check(parse(installed(n.folder), n.folder), n), ::testing::IsEmpty());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Shows that check can fail. Each case alters one installed movie in memory, leaving the file as
// it is, and expects at least one problem.
TEST_F(MenuContentTest, FaultsAreNoticed) {
    // Returns a reference into the movie, which the explicit return type secures; with a copy the
    // damage would be lost. The page's children may be written inline or in the symbol it names,
    // so both are followed.
    auto menuSymbol = [](json& movie) -> json& {
        json& page = movie["children"][1];
        json& kids = page.contains("children")
                         ? page["children"]
                         : movie["symbols"][page["symbol"].get<std::string>()]["children"];
        for (auto& c : kids)
            if (c["kind"] == "placeholder") return movie["symbols"][c["symbol"].get<std::string>()];
        throw std::runtime_error("no menu placeholder");
    };
    auto dropLast = [menuSymbol](const std::string& kind) {
        // kind and menuSymbol are captured by value because this function is called long after
        // dropLast has returned.
        return [menuSymbol, kind](json& movie) {
            json& kids = menuSymbol(movie)["children"];
            // Counts down without passing below zero: for three children, i is 2, 1 and 0 in the
            // body, and the test then ends the loop.
            for (size_t i = kids.size(); i-- > 0;)
                if (kids[i]["kind"] == kind) return kids.erase(i);
        };
    };
    const struct {
        const char* name;
        std::string folder;
        std::function<void(json&)> damage;
    } cases[] = {
        {"two home buttons swapped", "",
         [menuSymbol](json& movie) {
             json& kids = menuSymbol(movie)["children"];
             std::vector<size_t> at;
             for (size_t i = 0; i < kids.size(); ++i)
                 if (kids[i]["kind"] == "instance") at.push_back(i);
             // Positions 12 and 13 are the last unit button and the first section button. Swapping
             // two unit buttons would leave the list of classes the same, and check would find
             // nothing.
             std::swap(kids[at[12]], kids[at[13]]);
         }},
        {"a home button dropped", "", dropLast("instance")},
        {"a unit button dropped", "{Unit 2}", dropLast("placeholder")},
        {"the lesson panel on top", "{Unit 2}/Lesson 1",
         [menuSymbol](json& movie) {
             json& kids = menuSymbol(movie)["children"];
             // The first child is the lowest, so moving it to the end puts the panel above its
             // buttons.
             kids.push_back(kids[0]);
             kids.erase(0);
         }},
        {"refresh left on", "{Unit 2}/Lesson 1",
         [](json& movie) {
             for (auto& [name, symbol] : movie["symbols"].items())
                 if (symbol.value("class", "") == PROPS) symbol["script"]["setProp"].erase("refreshDisabled");
         }},
        {"a games button dropped", "{Games}", dropLast("instance")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json movie = installed(c.folder);
        c.damage(movie);
        // The test above wants no problems from these same nodes undamaged, so what is reported
        // here comes from the damage. Which problem it is doesn't matter.
        EXPECT_THAT(check(parse(movie, c.folder), node(c.folder)), ::testing::Not(::testing::IsEmpty()));
    }
}

}  // namespace
