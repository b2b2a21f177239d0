#pragma once

namespace orvo::vellix::consts {

// Identifiers of the bar's buttons.
struct ButtonBarButtons {
    static constexpr int HOME = 0;
    static constexpr int BACK = 1;
    static constexpr int PREV = 2;
    static constexpr int NEXT = 3;
    static constexpr int REFRESH = 4;
    static constexpr int INT_PREV = 5;
    static constexpr int INT_NEXT = 6;
    static constexpr int WORDLIST = 7;  // no bar shows it
    static constexpr int AUDIOPLAYER = 8;
};

}  // namespace orvo::vellix::consts
