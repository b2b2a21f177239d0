#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::misc {

// The 52 letter glyphs: for the k-th letter (A is 1) UPPER_<X> is 2k-1 and LOWER_<X> is 2k, the frame a
// letter clip shows.
class Letter final : public GameEnum<Letter> {
public:
    // Both cases share one sound file: "n.mp3" for UPPER_N and LOWER_N.
    std::string audio() const;
    // The letter itself in its case: "N" or "n".
    std::string glyph() const;
    bool isUpper() const { return value % 2 == 1; }

private:
    friend class GameEnum<Letter>;
    Letter(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<Letter>> make();
};

}  // namespace vu::tamble::containers::games::misc
