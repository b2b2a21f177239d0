#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };
enum class AutoSize { None, Left, Center, Right };

// A set of character attributes; unset fields leave what is there.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;  // pixels
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;  // per paragraph
    std::optional<double> leading;   // extra pixels between lines

    void mergeFrom(const TextFormat& other);
    bool operator==(const TextFormat&) const = default;
};

// A run of text [begin, end) in one fully resolved format. Indices are byte offsets into the UTF-8 text.
struct TextRun {
    size_t begin;
    size_t end;
    TextFormat format;
};

// A text box: the text, its character formats, wrapping and the laid-out size. The box has a gutter of
// 2 pixels on every side, as text fields have always had. Setting width or height resizes the box.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    TextField();

    const std::string& text() const { return _text; }
    // Replaces the text; every character takes the default format.
    void setText(std::string text);
    void appendText(const std::string& text);

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    // Throws ArgumentError for an unknown font or a size that is not positive.
    void setDefaultTextFormat(const TextFormat& format);
    // Applies `format` over [begin, end), -1 meaning the start or the end; other attributes are kept.
    // Throws ArgumentError for a range outside the text, an unknown font or a bad size.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The attributes shared by every character of [begin, end); those that differ are unset.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    const std::vector<TextRun>& runs() const { return _runs; }

    bool multiline() const { return _multiline; }
    void setMultiline(bool v);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize v);

    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double w, double h);  // throws ArgumentError for negative sizes
    void setWidth(double v) override;
    void setHeight(double v) override;

    // Laid-out size of the text, without the gutter (measured by the renderer).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    bool background() const { return _background; }
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackground(bool on, uint32_t rgb = 0xFFFFFF);
    bool border() const { return _border; }
    uint32_t borderColor() const { return _borderColor; }
    void setBorder(bool on, uint32_t rgb = 0x000000);

    bool hitTestLocal(Point local) const override;
    // Bumped when the text, formats or box change (layout caches key on it).
    uint64_t layoutRevision() const { return _layoutRevision; }

protected:
    Rect contentBounds() const override;

private:
    void validate(const TextFormat& format) const;
    void layoutChanged();
    void applyAutoSize();

    std::string _text;
    TextFormat _defaultFormat;
    std::vector<TextRun> _runs;
    bool _multiline = false;
    bool _wordWrap = false;
    AutoSize _autoSize = AutoSize::None;
    double _boxWidth = 100;
    double _boxHeight = 100;
    bool _background = false;
    uint32_t _backgroundColor = 0xFFFFFF;
    bool _border = false;
    uint32_t _borderColor = 0x000000;
    uint64_t _layoutRevision = 1;
};

}  // namespace platform
