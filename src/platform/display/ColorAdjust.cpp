#include "platform/display/ColorAdjust.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

// The luminance weights of the full-desaturation matrix.
constexpr double kRed = 0.3086, kGreen = 0.6094, kBlue = 0.0820;

void requireRange(double v, double limit, const char* what) {
    if (!std::isfinite(v) || v < -limit || v > limit)
        throw ArgumentError(std::string(what) + " must be between " +
                            std::to_string(static_cast<int>(-limit)) + " and " +
                            std::to_string(static_cast<int>(limit)));
}

}  // namespace

ColorAdjust::Matrix4x5 ColorAdjust::identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorAdjust::Matrix4x5 ColorAdjust::brightnessMatrix(double amount) {
    requireRange(amount, 100, "brightness");
    Matrix4x5 m = identity();
    m[4] = m[9] = m[14] = 255 * amount / 100;
    return m;
}

ColorAdjust::Matrix4x5 ColorAdjust::contrastMatrix(double amount) {
    requireRange(amount, 100, "contrast");
    // Stretch (or squeeze) the channels about mid grey.
    double k = 1 + amount / 100, offset = 128 * (1 - k);
    Matrix4x5 m = identity();
    m[0] = m[6] = m[12] = k;
    m[4] = m[9] = m[14] = offset;
    return m;
}

ColorAdjust::Matrix4x5 ColorAdjust::saturationMatrix(double amount) {
    requireRange(amount, 100, "saturation");
    // Blend each channel between the pixel's luminance (s = 0) and itself (s = 1), or beyond it.
    double s = 1 + amount / 100, t = 1 - s;
    double r = kRed * t, g = kGreen * t, b = kBlue * t;
    return {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
}

ColorAdjust::Matrix4x5 ColorAdjust::hueMatrix(double degrees) {
    requireRange(degrees, 180, "hue");
    // A turn of the colour cube about its grey diagonal.
    double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a) / std::sqrt(3.0);
    double d = c + (1 - c) / 3, o = (1 - c) / 3;
    return {d, o - s, o + s, 0, 0, o + s, d, o - s, 0, 0, o - s, o + s, d, 0, 0, 0, 0, 0, 1, 0};
}

ColorAdjust::Matrix4x5 ColorAdjust::concat(const Matrix4x5& first, const Matrix4x5& second) {
    // Both are 5x5 affine matrices with an implied last row (0 0 0 0 1): result = second * first.
    Matrix4x5 out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double v = col == 4 ? second[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) v += second[row * 5 + k] * first[k * 5 + col];
            out[row * 5 + col] = v;
        }
    }
    return out;
}

ColorAdjust::Matrix4x5 ColorAdjust::matrix() const {
    Matrix4x5 m = brightnessMatrix(brightness);
    m = concat(m, contrastMatrix(contrast));
    m = concat(m, saturationMatrix(saturation));
    return concat(m, hueMatrix(hue));
}

}  // namespace platform
