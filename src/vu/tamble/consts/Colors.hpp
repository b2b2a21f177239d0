#pragma once

#include <array>
#include <cstdint>

namespace vu::tamble::consts {

// The six colours of the colouring exercises. A colour button shows the frame one past its colour's
// position in ALL, so the order of ALL is part of the artwork's contract.
struct Colors {
    static constexpr uint32_t GREEN = 0x40A50A;
    static constexpr uint32_t YELLOW = 0xFEE300;
    static constexpr uint32_t RED = 0xFE1200;
    static constexpr uint32_t BLUE = 0x0091FB;
    static constexpr uint32_t ORANGE = 0xFE9F00;
    static constexpr uint32_t PINK = 0xFF83EE;
    static constexpr std::array<uint32_t, 6> ALL = {GREEN, YELLOW, RED, BLUE, ORANGE, PINK};
};

}  // namespace vu::tamble::consts
