#pragma once

#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

namespace vu::tamble::containers::activities::song {

// The music box of a song page: its clip plays the opening once and then holds the frame before its last,
// while the notes nested in that frame go on moving. It fades in over a second when shown and stays
// visible through stops and refreshes.
class MusicBox : public display::components::animatingmc::AnimatingMC {
public:
    static constexpr double FADE_SECONDS = 1.0;

    // Stops the box and every clip nested in it (the notes too).
    void pauseAnimation() override;
    // Sets the box and its notes moving again; a box held at the end of its opening stays held.
    void continueAnimation(bool loop = false) override;
    // Back to the rest frame; the frame actions and the fade are kept, so the box stays as shown.
    void reset() override;

protected:
    void initWithComponents() override;

private:
    void stopButPlayNotes();
};

}  // namespace vu::tamble::containers::activities::song
