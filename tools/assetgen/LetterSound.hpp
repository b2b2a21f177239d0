#pragma once

#include "assetgen/Pcm.hpp"

#include <string>

namespace assetgen {

// A letter's sound as a phonics teacher says it, from the voice's phones: the continuants (f l m n r s v z)
// held about half a second at an even level, voiced to their end; h, w and y held as far as they go; the
// stops (b d g k p t) short, with as little vowel after them as the voice allows; the short vowels taken
// from the words a child learns them in (ant, egg, ink, octopus, up) and held a little. Everything is
// measured on the audio the voice produced, not on its segment times, which run ahead of it.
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
