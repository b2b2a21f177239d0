/*
 * Registers the wheel game's classes under their artwork names, with their base classes and
 * enumerations, and adds checks that the artwork gives those classes what they rely on. The wanted
 * frame counts come from the enumerations, so a new picture or letter also asks for a new frame.
 * What a check finds goes into the list of problems it is given.
 */
#include "vu/tamble/containers/games/wheelgame/WheelClasses.hpp"

#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/wheelgame/BouncingLetter.hpp"
#include "vu/tamble/containers/games/wheelgame/Iguana.hpp"
#include "vu/tamble/containers/games/wheelgame/Wheel.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelGame.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelLabel.hpp"
#include "vu/tamble/containers/games/wheelgame/misc/LetterType.hpp"
#include "vu/tamble/containers/games/wheelgame/misc/WheelPicture.hpp"

namespace vu::tamble::containers::games::wheelgame {

void registerWheelClasses(platform::ClassRegistry& r) {
    const char* animating = "vu.tamble.display.components.animatingmc.AnimatingMC";
    r.define<WheelGame>(WheelGame::CLASS_NAME)
        .base(Game::CLASS_NAME)
        .property("wheelPictures", &WheelGame::setWheelPictures);
    r.define<Wheel>(Wheel::CLASS_NAME).base("orvo.vellix.display.components.ComponentWithPH");
    r.define<WheelLabel>(WheelLabel::CLASS_NAME).base("orvo.vellix.display.components.buttons.SimpleButton");
    r.define<BouncingLetter>(BouncingLetter::CLASS_NAME).base("orvo.display.core.CoreMC");
    r.define<Iguana>(Iguana::CLASS_NAME).base(animating);
    r.define<DogJuggler>(DogJuggler::CLASS_NAME).base(animating);
    misc::WheelPicture::registerConstants(r, "WheelPicture");
    misc::LetterType::registerConstants(r, "LetterType");

    using namespace artwork;
    // Captured by value below, since the registry keeps the check after this local is gone.
    const int pictures = static_cast<int>(misc::WheelPicture::members().size());
    r.addArtworkCheck(WheelLabel::CLASS_NAME, [pictures](const platform::SymbolDef& s, Problems& out) {
        // A label shows a picture by going to the frame of its value, so the last picture in the
        // table needs a frame as well.
        frames(s, pictures, out);
        // The label looks its animation up once, in its constructor, and then changes frames. The
        // same child has to be there on all of them, or the pointer would be to a clip no longer
        // shown.
        persistentChild(s, GamesAnimation::CLASS_NAME, pictures, out);
    });
    r.addArtworkCheck(BouncingLetter::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) {
        // Letter values run from 1 for A to 22 for V, and setLetter uses them as frame numbers.
        frames(s, static_cast<int>(misc::LetterType::members().size()), out);
    });
    // The game deals one picture to each label: the content's lists hold twelve.
    r.addArtworkCheck(Wheel::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) {
        int labels = 0;
        for (const auto& c : s.timeline.children)
            if (classOf(c) == WheelLabel::CLASS_NAME) ++labels;
        // With eleven labels and twelve pictures, one picture would be on no label, and the round
        // asking for it could not be finished.
        if (labels != 12) out.emplace_back("", "needs 12 WheelLabel children, has " + std::to_string(labels));
    });
    r.addArtworkCheck(Iguana::CLASS_NAME, [](const platform::SymbolDef& s, Problems& out) {
        firstClipOnFrames(s, 1, 2, out);
        // Iguana finds its letter when it comes on the stage and keeps that pointer for all later
        // drops and jumps.
        persistentChild(s, BouncingLetter::CLASS_NAME, 1, out);
    });
    r.addArtworkCheck(DogJuggler::CLASS_NAME,
                      [](const platform::SymbolDef& s, Problems& out) { firstClipOnFrames(s, 1, 2, out); });
}

}  // namespace vu::tamble::containers::games::wheelgame
