/*
 * Checks that the artwork drawn for the course's classes fits what their code relies on, such as
 * frame counts, parts and registration points. registerArtworkChecks() ties a rule to each class
 * name; a rule reads the symbol's definition and adds a pointer and a message to the problem list
 * for whatever is amiss, so a fitting symbol adds nothing. Shared rules such as looks() and
 * centred() are combined into larger ones, and placed() runs them on the symbols that a bar's
 * children use.
 */
#include "vu/tamble/library/ArtworkChecks.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vu/tamble/display/screens/TambleQuitScreen.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::library {

namespace {

using platform::ChildDef;
using platform::ShapeItemDef;
using platform::SymbolDef;
using Problems = std::vector<std::pair<std::string, std::string>>;

// BAR must stay above the names built from it, since strings in one file are constructed in the
// order they are defined.
const std::string BAR = "vu.tamble.display.buttonbar.";
const std::string BAR_BUTTON = BAR + "buttons.TambleButtonBarButton";
const std::string SUB_MENU = BAR + "buttons.SubMenuButton";
const std::string NAVI = BAR + "buttons.ButtonBarNaviButton";
const std::string PLAYER = "vu.tamble.display.components.audioplayer.";
const std::string QUIT = "orvo.vellix.display.titlebar.QuitButton";
const std::string MENUS = "vu.tamble.containers.menus.";
const std::string ICON = "orvo.vellix.display.components.buttons.misc.ButtonIcon";

// Edges in the symbol's own coordinates; y grows downwards, so bottom is the larger value.
struct Box {
    double left, top, right, bottom;
};

// The class a placed child is made of: its own, or its symbol's.
std::string classOf(const ChildDef& c) {
    if (!c.className.empty()) return c.className;
    return c.symbol ? c.symbol->className : std::string();
}

// The pointers lead into the symbol's own child list, so they hold only while that list is
// unchanged. They keep its order, which buttonBar() tests.
std::vector<const ChildDef*> byClass(const SymbolDef& s, const std::string& className) {
    std::vector<const ChildDef*> out;
    for (const ChildDef& c : s.timeline.children)
        if (classOf(c) == className) out.push_back(&c);
    return out;
}

// Without a kind, children of every kind on the frame are returned.
std::vector<const ChildDef*> onFrame(const SymbolDef& s, int frame, std::optional<ChildDef::Kind> kind = {}) {
    std::vector<const ChildDef*> out;
    for (const ChildDef& c : s.timeline.children)
        if (c.onFrame(frame) && (!kind || c.kind == *kind)) out.push_back(&c);
    return out;
}

// Both ends must match exactly: a child on frames 1 to 5 does not span 1 to 4.
bool spans(const ChildDef& c, int first, int last) {
    return c.firstFrame == first && c.lastFrame == last;
}

// Rough bounds of what shapes and text fields draw on one frame: enough to see where the registration
// point lies. Paths and glyphs sit inside the bodies drawn round them.
std::optional<Box> extent(const std::vector<const ChildDef*>& children) {
    // Stays empty until the first point arrives; starting from a box of zeros would wrongly pull
    // the registration point into the drawing.
    std::optional<Box> box;
    auto add = [&box](double x, double y) {
        if (!box) box = Box{x, y, x, y};
        box->left = std::min(box->left, x);
        box->top = std::min(box->top, y);
        box->right = std::max(box->right, x);
        box->bottom = std::max(box->bottom, y);
    };
    for (const ChildDef* c : children) {
        // Takes a point from the child's coordinates to the symbol's: with x 10 and scaleX 2, a
        // local 5 lands at 20. A negative scale swaps the corners, which add() sorts out again.
        auto place = [&](double x, double y) { add(c->x + c->scaleX * x, c->y + c->scaleY * y); };
        // Nested instances add no points, so a symbol built only of them has no extent.
        if (c->kind == ChildDef::Kind::Shape) {
            for (const ShapeItemDef& it : c->items) {
                // A circle is placed by its centre, the other kinds by their top left corner,
                // hence the two ways to find opposite corners.
                if (it.kind == ShapeItemDef::Kind::Circle) {
                    place(it.x - it.radius, it.y - it.radius);
                    place(it.x + it.radius, it.y + it.radius);
                } else if (it.kind == ShapeItemDef::Kind::Rect || it.kind == ShapeItemDef::Kind::RoundRect ||
                           it.kind == ShapeItemDef::Kind::Ellipse) {
                    place(it.x, it.y);
                    place(it.x + it.width, it.y + it.height);
                }
            }
        } else if (c->kind == ChildDef::Kind::Text) {
            place(0, 0);
            place(c->text.width, c->text.height);
        }
    }
    return box;
}

std::optional<Box> extent(const SymbolDef& s, int frame = 1) {
    return extent(onFrame(s, frame));
}

// Whole numbers keep the messages short; halves round away from zero, so 6.5 reads "7".
std::string number(double v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

// Buttons grow and shrink round their registration point, so it must be the drawing's centre.
void centred(const SymbolDef& s, Problems& out, const std::string& pointer = {}) {
    auto e = extent(s);
    if (!e) {
        out.emplace_back(pointer, "draws nothing on frame 1");
        return;
    }
    double cx = (e->left + e->right) / 2, cy = (e->top + e->bottom) / 2;
    // Up to 6 units off is accepted on each axis. A drawing from x -48 to 56 has its centre at 4
    // and passes; one from 0 to 100 has it at 50 and is reported.
    if (std::abs(cx) > 6 || std::abs(cy) > 6)
        out.emplace_back(pointer,
                         "registration point should be its visual centre, the drawing's centre is at (" +
                             number(cx) + ", " + number(cy) + ")");
}

// One look per frame: the code picks the frame.
void looks(const SymbolDef& s, int count, Problems& out, const std::string& pointer = {}) {
    // Stops here when frames are missing, or each of them would be reported again below as showing
    // nothing. Extra frames are accepted.
    if (s.timeline.frameCount < count) {
        out.emplace_back(pointer, "needs " + std::to_string(count) + " frames, has " +
                                      std::to_string(s.timeline.frameCount));
        return;
    }
    for (int f = 1; f <= count; ++f)
        if (onFrame(s, f).empty()) out.emplace_back(pointer, "frame " + std::to_string(f) + " shows nothing");
}

// The same rule on the symbol a child places, named in the message.
template <class Rule>
void placed(const ChildDef& c, Problems& out, Rule rule) {
    if (!c.symbol) return;
    // The rule fills a list of its own, because its pointers are replaced by that of the placed
    // child, which tells where in the outer symbol the trouble stands.
    Problems inner;
    rule(*c.symbol, inner);
    std::string name = c.symbol->name.empty() ? c.pointer : c.symbol->name;
    for (auto& [pointer, message] : inner) out.emplace_back(c.pointer, name + ": " + message);
}

void buttonBar(const SymbolDef& bar, Problems& out) {
    auto buttons = byClass(bar, BAR_BUTTON);
    if (buttons.size() != 8)
        out.emplace_back("", "needs 8 bar buttons, has " + std::to_string(buttons.size()));
    // Compares the order in the child list with the positions: x 10, 90, 50 is reported, while two
    // buttons at the same x pass.
    if (!std::is_sorted(buttons.begin(), buttons.end(),
                        [](const ChildDef* a, const ChildDef* b) { return a->x < b->x; }))
        out.emplace_back("", "bar buttons should stand left to right in their display order");
    auto subMenu = byClass(bar, SUB_MENU);
    if (subMenu.size() != 1) out.emplace_back("", "needs exactly one sub-menu button");
    auto navi = byClass(bar, NAVI);
    if (navi.size() != 4)
        out.emplace_back("", "needs 4 shortcut buttons, has " + std::to_string(navi.size()));
    // Positions of exactly 123 and 203 still pass.
    for (const ChildDef* c : navi)
        if (c->y < 123 || c->y > 203)
            out.emplace_back(c->pointer, "shortcut should sit in the strip the rise uncovers (y 123 to 203)");
    // Runs once for each placement, so a faulty symbol used by several buttons is reported at each
    // of them.
    for (const auto* group : {&buttons, &navi, &subMenu})
        for (const ChildDef* c : *group)
            placed(*c, out, [](const SymbolDef& s, Problems& p) {
                looks(s, 3, p);
                centred(s, p);
            });
}

void titlebar(const SymbolDef& tb, Problems& out) {
    // Four frames, because the modes go to 1 (clear), 2 (unit, lesson, dictionary), 3 (storytime)
    // and 4 (generic, review).
    looks(tb, 4, out);
    auto quits = byClass(tb, QUIT);
    // The count is tested first, so the first entry is never read from an empty list.
    if (quits.size() != 1 || !spans(*quits[0], 1, 4))
        out.emplace_back("", "needs one quit button standing on frames 1 to 4");
    // Frame 2 writes a title and a subtitle, frame 4 a title; frames 1 and 3 write nothing.
    const size_t fields[] = {0, 2, 0, 1};
    for (int f = 1; f <= 4; ++f) {
        size_t n = onFrame(tb, f, ChildDef::Kind::Text).size();
        // The count must be exact because TitlebarLook::show() writes by position: with one field
        // on frame 2 the subtitle would replace the title, and a third in the middle would not be
        // written.
        if (n != fields[f - 1])
            out.emplace_back("", "frame " + std::to_string(f) + " needs " + std::to_string(fields[f - 1]) +
                                     " text fields, has " + std::to_string(n));
    }
}

void audioPlayer(const SymbolDef& player, Problems& out) {
    // Each part needs its dot, since the message prints what follows it:
    // "buttons.AudioPlayerPlayButton" is reported as "AudioPlayerPlayButton".
    for (const char* part :
         {"buttons.AudioPlayerPlayButton", "buttons.AudioPlayerStopButton",
          "progresscontrol.AudioPlayerProgressControl", "volumecontrol.AudioPlayerVolumeControl"})
        if (byClass(player, PLAYER + part).empty())
            out.emplace_back("", std::string("has no ") + (std::strchr(part, '.') + 1));
}

void progressControl(const SymbolDef& pc, Problems& out) {
    // The guide bar is the first plain shape; the handle's position is measured from its left end.
    const ChildDef* guide = nullptr;
    for (const ChildDef& c : pc.timeline.children)
        if (c.kind == ChildDef::Kind::Shape) {
            guide = &c;
            break;
        }
    // With no plain shape there is no extent either, so both cases end in the same message. The
    // child's own x counts: a bar drawn from -20 and placed at 20 starts at 0.
    auto e = guide ? extent({guide}) : std::nullopt;
    if (!e || e->left != 0) out.emplace_back("", "the first plain shape is the guide bar and starts at x 0");
    for (const char* part : {"AudioPlayerHandle", "AudioPlayerProgressBar"})
        if (byClass(pc, PLAYER + "progresscontrol." + part).empty())
            out.emplace_back("", std::string("has no ") + part);
}

void volumeControl(const SymbolDef& vc, Problems& out) {
    auto steps = byClass(vc, PLAYER + "volumecontrol.AudioPlayerVolumeIndicator");
    // The five matches MAX_LEVEL in AudioPlayerVolumeControl; change the two together.
    if (steps.size() != 5)
        out.emplace_back("", "needs five volume steps, has " + std::to_string(steps.size()));
    if (byClass(vc, PLAYER + "volumecontrol.AudioPlayerVolumeButton").empty())
        out.emplace_back("", "has no volume button");
}

void quitScreen(const SymbolDef& qs, Problems& out) {
    size_t buttons = 0;
    // Every placed instance counts as a button, whatever its class, so any further clip on the
    // screen makes the count wrong.
    for (const ChildDef& c : qs.timeline.children)
        if (c.kind == ChildDef::Kind::Instance) ++buttons;
    if (buttons != 2)
        out.emplace_back("", "needs a yes and a no button, has " + std::to_string(buttons) + " buttons");
    // The left and top edges must be exactly 0, while the drawing may run past the right and
    // bottom ones.
    auto e = extent(qs);
    if (!e || e->left != 0 || e->top != 0 || e->right < 1024 || e->bottom < 768)
        out.emplace_back("", "should cover the whole 1024 by 768 window");
}

void homeUnitButton(const SymbolDef& unit, Problems& out) {
    looks(unit, 13, out);
    centred(unit, out);
    // The unit number is written into the first text field, once, whatever frame shows.
    const ChildDef* first = nullptr;
    for (const ChildDef& c : unit.timeline.children)
        if (c.kind == ChildDef::Kind::Text) {
            first = &c;
            break;
        }
    // A field on frames 1 to 12 fails, as the number would be gone on frame 13. Later text fields
    // are not looked at.
    if (!first || !spans(*first, 1, 13))
        out.emplace_back("", "the first text field must stand on all 13 frames");
}

void labelledButton(const SymbolDef& s, Problems& out) {
    // A field on any frame is enough here.
    bool hasField = std::any_of(s.timeline.children.begin(), s.timeline.children.end(),
                                [](const ChildDef& c) { return c.kind == ChildDef::Kind::Text; });
    if (!hasField) out.emplace_back("", "needs a text field for its label");
    centred(s, out);
}

void iconButton(const SymbolDef& s, Problems& out) {
    looks(s, 3, out);
    auto icons = byClass(s, ICON);
    // The icon must stand through all three looks, or the button would lose it on a change of
    // frame.
    if (icons.size() != 1 || !spans(*icons[0], 1, 3))
        out.emplace_back("", "needs one icon standing on frames 1 to 3");
}

void karaokeDot(const SymbolDef& dot, Problems& out) {
    // The dot rides the guide's path on its lowest point.
    auto e = extent(dot);
    // Left plus right is twice the centre, so the dot may stand 1 unit off sideways: -8 to 9 gives
    // 1 and passes, -8 to 12 gives 4 and fails.
    if (!e || std::abs(e->left + e->right) > 2 || std::abs(e->bottom) > 2)
        out.emplace_back("", "registration point should be its bottom centre");
}

// The count is captured by value, because the returned rule runs after this call has ended.
platform::ArtworkCheck frames(int count) {
    return [count](const SymbolDef& s, Problems& out) { looks(s, count, out); };
}

// Both rules run even if the first reports something, so one pass can show both kinds of problem.
platform::ArtworkCheck framesCentred(int count) {
    return [count](const SymbolDef& s, Problems& out) {
        looks(s, count, out);
        centred(s, out);
    };
}

}  // namespace

void registerArtworkChecks(platform::ClassRegistry& r) {
    r.addArtworkCheck(Library::BUTTONBAR, buttonBar);
    r.addArtworkCheck(Library::TITLEBAR, titlebar);
    r.addArtworkCheck(display::screens::TambleQuitScreen::CLASS_NAME, quitScreen);

    r.addArtworkCheck(PLAYER + "TambleAudioPlayer", audioPlayer);
    r.addArtworkCheck(PLAYER + "progresscontrol.AudioPlayerProgressControl", progressControl);
    r.addArtworkCheck(PLAYER + "progresscontrol.AudioPlayerProgressBar",
                      [](const SymbolDef& s, Problems& out) {
                          auto e = extent(s);
                          if (!e || e->left != 0)
                              out.emplace_back("", "is drawn from x 0, so its width shows the played part");
                      });
    r.addArtworkCheck(PLAYER + "progresscontrol.AudioPlayerHandle", framesCentred(2));
    r.addArtworkCheck(PLAYER + "volumecontrol.AudioPlayerVolumeControl", volumeControl);
    r.addArtworkCheck(PLAYER + "buttons.AudioPlayerPlayButton", frames(3));
    r.addArtworkCheck(PLAYER + "buttons.AudioPlayerStopButton", frames(3));
    r.addArtworkCheck(PLAYER + "volumecontrol.AudioPlayerVolumeButton", frames(3));
    // Frame 1 is off and frame 2 on, as AudioPlayerVolumeIndicator::setState() picks them.
    r.addArtworkCheck(PLAYER + "volumecontrol.AudioPlayerVolumeIndicator", frames(2));

    r.addArtworkCheck(MENUS + "home.HomeUnitButton", homeUnitButton);
    r.addArtworkCheck(MENUS + "home.HomeNaviButton", frames(8));
    for (const char* button : {"games.GamesMenuButton", "song.SongMenuButton",
                               "dictionary.DictionaryMenuButton", "activitybook.ActivityMenuButton"})
        r.addArtworkCheck(MENUS + button, labelledButton);
    r.addArtworkCheck(Library::LESSON_NAVI_BUTTON,
                      [](const SymbolDef& s, Problems& out) { centred(s, out); });

    // One frame for each member of ButtonIconTypes, whose values 1 and 2 are frame numbers; a new
    // icon needs another frame and a higher count here.
    r.addArtworkCheck(ICON, frames(2));
    r.addArtworkCheck(Library::SOLUTION_BUTTON, iconButton);
    r.addArtworkCheck(Library::RETURN_BUTTON, iconButton);
    r.addArtworkCheck(Library::SOUND_BUTTON, frames(3));
    r.addArtworkCheck(Library::COLOR_BUTTON, frames(6));
    r.addArtworkCheck(Library::KARAOKE_DOT, karaokeDot);
}

}  // namespace vu::tamble::library
