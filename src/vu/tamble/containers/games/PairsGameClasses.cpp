#include "vu/tamble/containers/games/PairsGameClasses.hpp"

#include <string>

#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioCard.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioPelmanism.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games {

namespace {

using library::Library;
using platform::ChildDef;
using platform::SymbolDef;
using Problems = artwork::Problems;

// The card picture clip's frames are the card identifiers.
constexpr int CARD_PICTURES = 36;

// The card takes its faces and pictures by kind and order: back bitmap, picture clip, burst, front bitmap.
void cardFaces(const SymbolDef& s, Problems& out) {
    std::string order;
    const ChildDef* pictures = nullptr;
    for (const ChildDef& c : s.timeline.children) {
        if (c.kind == ChildDef::Kind::Bitmap) {
            order += 'b';
        } else if (artwork::classOf(c) == GamesAnimation::CLASS_NAME) {
            order += 'a';
        } else if (c.kind == ChildDef::Kind::Clip || c.kind == ChildDef::Kind::Instance) {
            order += 'c';
            if (!pictures) pictures = &c;
        }
    }
    if (order != "bcab") out.emplace_back("", "children are not back bitmap, picture clip, burst, front bitmap");
    if (pictures && (!pictures->symbol || pictures->symbol->timeline.frameCount < CARD_PICTURES))
        out.emplace_back(pictures->pointer, "the picture clip has fewer than " + std::to_string(CARD_PICTURES) +
                                                " frames, one per card identifier");
}

}  // namespace

void registerAudioPelmanismClasses(platform::ClassRegistry& r) {
    using namespace audiopelmanism;
    r.define<AudioPelmanism>(Library::AUDIO_PELMANISM).base(orvo::vellix::containers::games::cardgame::CardGame::CLASS_NAME);
    r.define<AudioCard>(Library::AUDIO_CARD).base(orvo::vellix::containers::games::cardgame::Card::CLASS_NAME);
    r.addArtworkCheck(Library::AUDIO_CARD, cardFaces);
}

}  // namespace vu::tamble::containers::games
