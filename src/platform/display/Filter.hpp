#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Filters are immutable parameter sets, shared between objects (one glow object on many pieces): change
// a look by assigning new filter objects, never by editing one in place.
class Filter {
public:
    virtual ~Filter() = default;
};

class DropShadowFilter final : public Filter {
public:
    double distance = 4, angle = 45;  // angle in degrees
    uint32_t color = 0x000000;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;  // box-blur passes
    bool inner = false, knockout = false, hideObject = false;
};

class GlowFilter final : public Filter {
public:
    uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
    bool inner = false, knockout = false;
};

class BevelFilter final : public Filter {
public:
    double distance = 4, angle = 45;
    uint32_t highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    uint32_t shadowColor = 0x000000;
    double shadowAlpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool inner = true, knockout = false;
};

// 4x5 matrix over (r, g, b, a, 1), values 0..255 for the offsets column.
class ColorMatrixFilter final : public Filter {
public:
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    // Full desaturation with the luminance weights of the colour-adjustment helper.
    static std::array<double, 20> desaturation() {
        constexpr double r = 0.3086, g = 0.6094, b = 0.0820;
        return {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
    }
};

}  // namespace platform
