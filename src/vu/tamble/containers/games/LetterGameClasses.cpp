#include "vu/tamble/containers/games/LetterGameClasses.hpp"

#include <string>

#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/balloonsgame/Balloon.hpp"
#include "vu/tamble/containers/games/balloonsgame/BalloonsGame.hpp"
#include "vu/tamble/containers/games/balloonsgame/LetterBalloon.hpp"
#include "vu/tamble/containers/games/froglakegame/FlyWithLetter.hpp"
#include "vu/tamble/containers/games/froglakegame/Frog.hpp"
#include "vu/tamble/containers/games/froglakegame/FrogLakeGame.hpp"
#include "vu/tamble/containers/games/froglakegame/LakeLabel.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrogGameRoundProps.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrogState.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/LakePicture.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/FishAudioButton.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubble.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubblesGame.hpp"
#include "vu/tamble/containers/games/robotsgame/ChipPicture.hpp"
#include "vu/tamble/containers/games/robotsgame/ChipPictureType.hpp"
#include "vu/tamble/containers/games/robotsgame/LetterRobot.hpp"
#include "vu/tamble/containers/games/robotsgame/RobotsGame.hpp"
#include "vu/tamble/containers/games/robotsgame/misc/RobotsRoundProps.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games {

namespace {

using library::Library;
using platform::ChildDef;
using platform::SymbolDef;
using Problems = artwork::Problems;

constexpr const char* PLACED = "orvo.vellix.display.components.ComponentWithPH";
constexpr const char* BUTTON = "orvo.vellix.display.components.buttons.SimpleButton";
constexpr const char* ANIMATABLE = "orvo.display.behaviours.interfaces.IAnimatable";
constexpr int LETTER_FRAMES = 52;
constexpr int PICTURE_FRAMES = 14;

const ChildDef* firstOnFrame(const SymbolDef& s, int frame, ChildDef::Kind kind) {
    for (const ChildDef& c : s.timeline.children)
        if (c.onFrame(frame) && c.kind == kind) return &c;
    return nullptr;
}

const ChildDef* firstClipOnFrame(const SymbolDef& s, int frame) {
    for (const ChildDef& c : s.timeline.children)
        if (c.onFrame(frame) && (c.kind == ChildDef::Kind::Clip || c.kind == ChildDef::Kind::Instance)) return &c;
    return nullptr;
}

// The frog's eating and missing each play the first clip of their frame; a miss longer than the flies'
// freeze would leave the frog answering taps while it still shows the miss.
void frogStates(const SymbolDef& s, Problems& out) {
    for (int frame : {2, 3}) {
        const ChildDef* clip = firstClipOnFrame(s, frame);
        if (!clip || !clip->symbol) {
            out.emplace_back("", "frame " + std::to_string(frame) + " has no animation clip");
            continue;
        }
        const int length = clip->symbol->timeline.frameCount;
        if (length < 2 || length > froglakegame::FrogLakeGame::FREEZE_FRAMES)
            out.emplace_back(clip->pointer, "the animation of frame " + std::to_string(frame) + " has " +
                                                std::to_string(length) + " frames, not 2 to " +
                                                std::to_string(froglakegame::FrogLakeGame::FREEZE_FRAMES));
    }
}

// A letter piece's balloon is looked up afresh on each letter's frame.
void balloonOnEveryFrame(const SymbolDef& s, Problems& out) {
    for (int f = 1; f <= LETTER_FRAMES; ++f) {
        bool found = false;
        for (const ChildDef& c : s.timeline.children)
            if (c.onFrame(f) && artwork::classOf(c) == balloonsgame::Balloon::CLASS_NAME) found = true;
        if (!found) out.emplace_back("", "frame " + std::to_string(f) + " has no Balloon");
    }
}

void robotScreens(const SymbolDef& s, Problems& out) {
    for (int f = 1; f <= 3; ++f)
        if (!firstOnFrame(s, f, ChildDef::Kind::Text)) out.emplace_back("", "look " + std::to_string(f) + " has no screen text field");
}

}  // namespace

void registerFrogLakeClasses(platform::ClassRegistry& r) {
    using namespace froglakegame;
    r.define<FrogLakeGame>(Library::FROG_LAKE_GAME)
        .base(Game::CLASS_NAME)
        .property("roundsProps", &FrogLakeGame::setRoundsProps);
    r.define<Frog>(Library::FROG).base(BUTTON);
    r.define<FlyWithLetter>(Library::FLY_WITH_LETTER).base(PLACED).implements(ANIMATABLE);
    r.define<LakeLabel>(Library::LAKE_LABEL).base(PLACED);
    froglakegame::misc::LakePicture::registerConstants(r, "LakePicture");
    froglakegame::misc::FrogState::registerConstants(r, "FrogState");
    froglakegame::misc::FrogGameRoundProps::registerRecordType(r);

    r.addArtworkCheck(Library::FROG, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, 3, out);
        frogStates(s, out);
    });
    r.addArtworkCheck(Library::FLY_WITH_LETTER, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, LETTER_FRAMES, out);
        // The fly is taken once and mirrored as it turns, whatever letter it carries.
        artwork::persistentChild(s, ChildDef::Kind::Clip, LETTER_FRAMES, out);
    });
    r.addArtworkCheck(Library::LAKE_LABEL, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, PICTURE_FRAMES, out);
        artwork::persistentChild(s, GamesAnimation::CLASS_NAME, PICTURE_FRAMES, out);
    });
}

void registerRobotsClasses(platform::ClassRegistry& r) {
    using namespace robotsgame;
    r.define<RobotsGame>(Library::ROBOTS_GAME)
        .base(Game::CLASS_NAME)
        .property("roundsProps", &RobotsGame::setRoundsProps);
    r.define<LetterRobot>(Library::LETTER_ROBOT).base(BUTTON).implements(ANIMATABLE);
    r.define<ChipPicture>(Library::CHIP_PICTURE).base(BUTTON);
    ChipPictureType::registerConstants(r, "ChipPictureType");
    robotsgame::misc::RobotsRoundProps::registerRecordType(r);

    r.addArtworkCheck(Library::LETTER_ROBOT, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, 3, out);
        robotScreens(s, out);
        // The light is taken once and pulses whichever look the robot wears.
        artwork::persistentChild(s, ChildDef::Kind::Clip, 3, out);
    });
    r.addArtworkCheck(Library::CHIP_PICTURE, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, PICTURE_FRAMES, out);
        artwork::persistentChild(s, GamesAnimation::CLASS_NAME, PICTURE_FRAMES, out);
    });
}

void registerBalloonsClasses(platform::ClassRegistry& r) {
    using namespace balloonsgame;
    r.define<BalloonsGame>(Library::BALLOONS_GAME)
        .base(Game::CLASS_NAME)
        .property("roundsProps", &BalloonsGame::setRoundsProps);
    r.define<LetterBalloon>(Library::LETTER_BALLOON).base(BUTTON).implements(ANIMATABLE);
    r.define<Balloon>(Balloon::CLASS_NAME).base("orvo.display.core.CoreMC");

    r.addArtworkCheck(Library::LETTER_BALLOON, [](const SymbolDef& s, Problems& out) {
        artwork::frames(s, LETTER_FRAMES, out);
        balloonOnEveryFrame(s, out);
    });
    r.addArtworkCheck(Balloon::CLASS_NAME, [](const SymbolDef& s, Problems& out) {
        if (!firstOnFrame(s, 1, ChildDef::Kind::Shape)) out.emplace_back("", "has no body (a plain drawing)");
        if (!firstClipOnFrame(s, 1)) out.emplace_back("", "has no clip of burst pieces");
    });
}

void registerLetterBubblesClasses(platform::ClassRegistry& r) {
    using namespace letterbubblesgame;
    r.define<LetterBubblesGame>(Library::LETTER_BUBBLES_GAME)
        .base(Game::CLASS_NAME)
        .property("roundsProps", &LetterBubblesGame::setRoundsProps);
    r.define<LetterBubble>(Library::LETTER_BUBBLE).base(BUTTON).implements(ANIMATABLE);
    r.define<FishAudioButton>(Library::FISH_AUDIO_BUTTON).base(BUTTON);

    r.addArtworkCheck(Library::LETTER_BUBBLE,
                      [](const SymbolDef& s, Problems& out) { artwork::frames(s, LETTER_FRAMES, out); });
}

}  // namespace vu::tamble::containers::games
