/*
 * Builds the table of pictures and derives from a name the spoken word, its sound file and the
 * first letter. File and letter both come from the word, so they fit what the child hears even
 * where the name differs.
 */
#include "vu/tamble/containers/games/wheelgame/misc/WheelPicture.hpp"

#include <cctype>

namespace vu::tamble::containers::games::wheelgame::misc {

std::vector<std::shared_ptr<WheelPicture>> WheelPicture::make() {
    static const char* const names[] = {
        "BEE",    "CROC",    "APPLE",  "DRAGON",   "CLOCK",  "BALL",  "IGLOO",  "EGG",    "INSECT", "HEN",
        "HIPPO",  "HAT",     "INK",    "KITTEN",   "KOALA",  "GOAT",  "JAM",    "LION",   "DOG",    "DRUM",
        "JELLY",  "FOX",     "FISH",   "LOLLI",    "LEMON",  "QUESTION", "QUIZ", "QUILT", "QUEEN",  "PARROT",
        "PANDA",  "PEN",     "ORANGE", "OLIVE",    "OCTOPUS", "NUT",  "NEST",   "UP",     "RABBIT", "UGLY",
        "ROBOT",  "ROCKET",  "UMBRELLA", "SUN",    "SNAKE",  "TENT",  "STAR"};
    std::vector<std::shared_ptr<WheelPicture>> list;
    // The value is also the label's frame, so this order must match the artwork: BEE is 1, CROC 2
    // and STAR, the last, 47.
    int value = 1;
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string WheelPicture::word() const {
    if (name() == "CROC") return "alligator";
    if (name() == "LOLLI") return "lollipop";
    std::string w = name();
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

std::string WheelPicture::audio() const {
    return word() + ".mp3";
}

std::shared_ptr<LetterType> WheelPicture::firstLetter() const {
    // CROC gives "alligator" and so A, not C. LetterType holds only A to V, so a new word starting
    // with W to Z would have no letter to drop.
    return LetterType::of(static_cast<char>(std::toupper(static_cast<unsigned char>(word()[0]))));
}

}  // namespace vu::tamble::containers::games::wheelgame::misc
