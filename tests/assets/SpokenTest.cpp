#include "assetgen/Spoken.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A word that draws a sound out is that sound, wherever it is written; every other word is left to the
// voice as text.
TEST(SpokenText, DrawnOutSoundsAreSaidAsSoundsNotSpelt) {
    struct Case {
        const char* text;
        const char* parsed;
    };
    const Case cases[] = {
        {"Sss. Zzz.", "S[s]S[z]"},
        {"Zzz. Zzz.", "S[z]S[z]"},
        {"Sss! Hello, Rob!", "S[s]T[Hello, Rob!]"},
        {"Shh!", "S[sh]"},
        {"Hmm, hmm.", "S[hh m]S[hh m]"},
        {"Brrm, brrm!", "S[b er m]S[b er m]"},
        {"They are asleep. Shh!", "T[They are asleep.]S[sh]"},
        // Words that repeat a letter but are words: said by the voice.
        {"Buzz, buzz, buzz!", "T[Buzz, buzz, buzz!]"},
        {"The zebra is at the zoo too.", "T[The zebra is at the zoo too.]"},
        {"Whirr, whirr, whee!", "T[Whirr, whirr, whee!]"},
        {"@s | Sss | /s/", "R[s]S[s]P[s]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assetgen::Spoken::canonical(assetgen::Spoken::parse(c.text, {"test", 1})), c.parsed)
            << c.text;
    }
}

}  // namespace
