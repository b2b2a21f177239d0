#pragma once

#include "assetgen/Pcm.hpp"

#include <string>

namespace assetgen {

// A letter's sound as a phonics teacher says it, made by what a listener hears: hisses are clean noise in the
// voice's own spectrum of the sound, v and z the voice's hum with that noise over it, h a breath; m n l r y
// held voiced from the voice's steadiest periods; p t k a burst and a breath, cut before any voicing; b d g
// a burst with a short release; w a glide into a vowel; the short vowels taken from the words a child
// learns them in (ant, egg, igloo, octopus, up). Also the drawn-out sounds of the text ("Sss", "Brrm").
class LetterSound {
public:
    // pace < 1 holds shorter, for a sound that must fit a timed window.
    static Pcm make(const std::string& phones, double f0Shift, double pace = 1.0);
    // How loud (dB) the sound is heard against the voice's words: as in speech, a hiss, a nasal or a stop's
    // burst is quieter than a vowel.
    static double levelDb(const std::string& phones);

    static constexpr double kHeldSeconds = 0.5;
    static constexpr double kGlideSeconds = 0.35;
    static constexpr double kVowelSeconds = 0.38;
};

}  // namespace assetgen
