/*
 * Checks the drawings of game symbols against what the game code looks up in them.
 * registerGameArtworkChecks ties a lambda to each of three class names, and the lambdas call the
 * helpers in `artwork`. Faults are appended to a shared list and not thrown, so one pass can
 * gather several. An empty pointer goes with a fault of the symbol or of one of its frames; a
 * fault of a particular child carries that child's pointer.
 */
#include "vu/tamble/containers/games/GameArtworkChecks.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/InfoButton.hpp"
#include "vu/tamble/containers/games/WellDone.hpp"

namespace vu::tamble::containers::games {

namespace artwork {

using platform::ChildDef;
using platform::ShapeItemDef;
using platform::SymbolDef;

// A class named on the child itself wins over its symbol's. A child with neither gives an empty
// string.
std::string classOf(const ChildDef& c) {
    if (!c.className.empty()) return c.className;
    return c.symbol ? c.symbol->className : std::string();
}

void frames(const SymbolDef& s, int count, Problems& out) {
    // Too few frames counts as one fault; returning here avoids a further message for each missing
    // frame.
    if (s.timeline.frameCount < count) {
        out.emplace_back("", "needs " + std::to_string(count) + " frames, has " +
                                 std::to_string(s.timeline.frameCount));
        return;
    }
    for (int f = 1; f <= count; ++f) {
        bool any = std::any_of(s.timeline.children.begin(), s.timeline.children.end(),
                               [f](const ChildDef& c) { return c.onFrame(f); });
        if (!any) out.emplace_back("", "frame " + std::to_string(f) + " shows nothing");
    }
}

namespace {

// Only the first match in list order is judged. With lastFrame 5, a first match on frames 1 to 3
// is a fault even if a second one covers frames 4 and 5, since the rule asks for one object
// throughout.
template <class Match>
void persistent(const SymbolDef& s, Match match, const std::string& what, int lastFrame, Problems& out) {
    for (const ChildDef& c : s.timeline.children)
        if (match(c)) {
            if (c.firstFrame != 1 || c.lastFrame < lastFrame)
                out.emplace_back(c.pointer, what + " must stand on frames 1 to " + std::to_string(lastFrame) +
                                                " as one object");
            return;
        }
    out.emplace_back("", "has no " + what);
}

}  // namespace

void persistentChild(const SymbolDef& s, const std::string& className, int lastFrame, Problems& out) {
    // "a.b.Letter" gives "Letter". Without a dot, rfind returns npos, and npos + 1 wraps round to
    // 0, so the whole name is kept.
    const std::string shortName = className.substr(className.rfind('.') + 1);
    persistent(s, [&](const ChildDef& c) { return classOf(c) == className; }, shortName, lastFrame, out);
}

void persistentChild(const SymbolDef& s, ChildDef::Kind kind, int lastFrame, Problems& out) {
    persistent(s, [kind](const ChildDef& c) { return c.kind == kind; },
               kind == ChildDef::Kind::Text ? "text field" : "child of its kind", lastFrame, out);
}

void firstClipOnFrames(const SymbolDef& s, int count, int minFrames, Problems& out) {
    for (int f = 1; f <= count; ++f) {
        // Children of other kinds are passed over, but the first clip or instance settles the
        // frame: a longer clip behind it does not make up for one that is too short.
        const ChildDef* first = nullptr;
        for (const ChildDef& c : s.timeline.children)
            if (c.onFrame(f) && (c.kind == ChildDef::Kind::Clip || c.kind == ChildDef::Kind::Instance)) {
                first = &c;
                break;
            }
        // A child without a symbol has no timeline to measure, so it is reported like a missing
        // clip.
        if (!first || !first->symbol) {
            out.emplace_back("", "frame " + std::to_string(f) + " has no clip");
        } else if (first->symbol->timeline.frameCount < minFrames) {
            out.emplace_back(first->pointer, "the clip of frame " + std::to_string(f) + " needs " +
                                                 std::to_string(minFrames) + " frames or more");
        }
    }
}

// Joins the bounds of the filled shapes on frame 1 and compares the middle with the origin. A lone
// circle of radius 50 at (10, 0), in an unscaled child at the origin, spans -40 to 60 across, so
// its centre is 10 off: within a tolerance of 20, but a fault at 8.
void centred(const SymbolDef& s, double tolerance, Problems& out) {
    // Left empty until a body is met; starting from a zero rectangle would pull the origin into
    // the joined bounds.
    std::optional<platform::Rect> box;
    for (const ChildDef& c : s.timeline.children) {
        if (c.kind != ChildDef::Kind::Shape || !c.onFrame(1)) continue;
        for (const ShapeItemDef& it : c.items) {
            double l, t, r, b;
            if (it.kind == ShapeItemDef::Kind::Circle) {
                l = it.x - it.radius, t = it.y - it.radius, r = it.x + it.radius, b = it.y + it.radius;
            } else if (it.kind == ShapeItemDef::Kind::Rect || it.kind == ShapeItemDef::Kind::RoundRect ||
                       it.kind == ShapeItemDef::Kind::Ellipse) {
                l = it.x, t = it.y, r = it.x + it.width, b = it.y + it.height;
            } else {
                // Items of other kinds add nothing to the bounds, so a symbol made only of them
                // ends in the "no filled body" fault.
                continue;
            }
            // Scaled first, then moved: an item spanning -10 to 10 in a child at x 5 with scaleX 2
            // spans -15 to 25 in the symbol.
            l = c.x + c.scaleX * l, r = c.x + c.scaleX * r, t = c.y + c.scaleY * t, b = c.y + c.scaleY * b;
            if (!box) {
                box = platform::Rect{l, t, r - l, b - t};
            } else {
                double L = std::min(box->x, l), T = std::min(box->y, t);
                double R = std::max(box->x + box->width, r), B = std::max(box->y + box->height, b);
                box = platform::Rect{L, T, R - L, B - T};
            }
        }
    }
    if (!box) {
        out.emplace_back("", "draws no filled body on frame 1");
        return;
    }
    double cx = box->x + box->width / 2, cy = box->y + box->height / 2;
    // A centre exactly at the tolerance still passes, and each axis is judged by itself.
    if (std::abs(cx) > tolerance || std::abs(cy) > tolerance)
        out.emplace_back("", "should be drawn centred on its origin, its body's centre is at (" +
                                 std::to_string(static_cast<int>(cx)) + ", " + std::to_string(static_cast<int>(cy)) +
                                 ")");
}

}  // namespace artwork

void registerGameArtworkChecks(platform::ClassRegistry& r) {
    using namespace artwork;
    r.addArtworkCheck(InfoButton::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) {
        persistentChild(s, platform::ChildDef::Kind::Text, 1, out);
        // It flips about its origin; a badge may stand out over one edge.
        centred(s, 20, out);
    });
    r.addArtworkCheck(WellDone::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) { centred(s, 8, out); });
    // One burst per kind, each with particle clips that the start restarts.
    r.addArtworkCheck(GamesAnimation::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) {
        // Frames 1 to 5 each need a clip of two frames or more, because startAnimation replays the
        // clips from frame 1 and a single frame has nothing to play.
        firstClipOnFrames(s, 5, 2, out);
    });
}

}  // namespace vu::tamble::containers::games
