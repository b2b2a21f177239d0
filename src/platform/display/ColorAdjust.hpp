#pragma once

#include <array>

namespace platform {

// The usual picture adjustments as one 4x5 colour matrix for a ColorMatrixFilter. Brightness, contrast and
// saturation run from -100 to 100 and hue from -180 to 180 degrees; 0 leaves the colours as they are.
// Saturation -100 is full desaturation, exactly ColorMatrixFilter::desaturation().
class ColorAdjust {
public:
    using Matrix4x5 = std::array<double, 20>;

    double brightness = 0;
    double contrast = 0;
    double hue = 0;
    double saturation = 0;

    // Brightness, then contrast, then saturation, then hue. Throws ArgumentError for an amount out of range.
    Matrix4x5 matrix() const;

    static Matrix4x5 identity();
    static Matrix4x5 brightnessMatrix(double amount);
    static Matrix4x5 contrastMatrix(double amount);
    static Matrix4x5 saturationMatrix(double amount);
    static Matrix4x5 hueMatrix(double degrees);
    // The matrix that applies `first` and then `second`.
    static Matrix4x5 concat(const Matrix4x5& first, const Matrix4x5& second);
};

}  // namespace platform
