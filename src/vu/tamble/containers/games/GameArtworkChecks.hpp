#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieDescription.hpp"

namespace vu::tamble::containers::games {

// Small rules over game symbols, as the game code looks things up in them. Each appends
// (pointer, message) per fault.
namespace artwork {

using Problems = std::vector<std::pair<std::string, std::string>>;

// The class a child is made of: its own or its symbol's.
std::string classOf(const platform::ChildDef& child);
// Every frame from 1 to `count` exists and shows something.
void frames(const platform::SymbolDef& s, int count, Problems& out);
// A child of that class (or, with `kind`, of that kind) stands on every frame from 1 to `lastFrame`, as
// one object.
void persistentChild(const platform::SymbolDef& s, const std::string& className, int lastFrame, Problems& out);
void persistentChild(const platform::SymbolDef& s, platform::ChildDef::Kind kind, int lastFrame, Problems& out);
// The first child clip on each of the frames 1..count is a clip with at least `minFrames` frames.
void firstClipOnFrames(const platform::SymbolDef& s, int count, int minFrames, Problems& out);
// Something filled stands on frame 1 within `tolerance` pixels of centring on the origin.
void centred(const platform::SymbolDef& s, double tolerance, Problems& out);

}  // namespace artwork

void registerGameArtworkChecks(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games
