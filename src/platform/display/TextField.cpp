/*
 * Keeps a text box's string, format runs and size in step. The runs are ordered, touch each other
 * and cover the text, and each setter that affects layout ends in layoutChanged, which bumps the
 * revision, refits the box and invalidates. Measuring goes through RenderService; with no renderer
 * installed, sizes read as 0, the box is not refitted and font names are not looked up.
 */
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/RenderService.hpp"

namespace platform {

// Merging can replace an attribute but not clear it, so a fully set format stays fully set.
void TextFormat::mergeFrom(const TextFormat& o) {
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.align) align = o.align;
    if (o.leading) leading = o.leading;
}

// Sets each attribute, because runs copy this format and must have nothing left unset.
TextField::TextField() {
    _defaultFormat.font = "Andika";
    _defaultFormat.size = 12;
    _defaultFormat.color = 0x000000;
    _defaultFormat.bold = false;
    _defaultFormat.italic = false;
    _defaultFormat.underline = false;
    _defaultFormat.align = TextAlign::Left;
    _defaultFormat.leading = 0;
}

void TextField::validate(const TextFormat& f) const {
    // The finite test also catches NaN, which would slip past both comparisons.
    if (f.size && (!std::isfinite(*f.size) || *f.size <= 0 || *f.size > 2000))
        throw ArgumentError("text size must be between 0 and 2000 pixels");
    if (f.leading && !std::isfinite(*f.leading)) throw ArgumentError("text leading must be finite");
    if (f.font) {
        if (f.font->empty()) throw ArgumentError("font name is empty");
        if (RenderService::installed() && !RenderService::get().hasFont(*f.font))
            throw ArgumentError("unknown font \"" + *f.font + "\"");
    }
}

void TextField::layoutChanged() {
    // Comes before the measuring in applyAutoSize, so that a layout cached under the old revision
    // is not taken for the new text.
    ++_layoutRevision;
    applyAutoSize();
    invalidate();
}

void TextField::setText(std::string text) {
    _text = std::move(text);
    _runs.clear();
    // Empty text has no runs at all, rather than one empty run.
    if (!_text.empty()) _runs.push_back({0, _text.size(), _defaultFormat});
    layoutChanged();
}

void TextField::appendText(const std::string& text) {
    if (text.empty()) return;
    size_t begin = _text.size();
    _text += text;
    // Adds a separate run even when the format equals the previous one; setTextFormat joins such
    // neighbours later.
    _runs.push_back({begin, _text.size(), _defaultFormat});
    layoutChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Checked before the merge, so a throw leaves the default as it was. Existing runs keep their
    // formats, hence no layout change.
    validate(format);
    _defaultFormat.mergeFrom(format);
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    validate(format);
    size_t n = _text.size();
    size_t b = begin < 0 ? 0 : static_cast<size_t>(begin);
    size_t e = end < 0 ? n : static_cast<size_t>(end);
    if (b > n || e > n || b > e)
        throw ArgumentError("text range [" + std::to_string(begin) + ", " + std::to_string(end) +
                            ") is outside the text of " + std::to_string(n) + " characters");
    if (b == e) return;
    std::vector<TextRun> out;
    for (const auto& run : _runs) {
        // Split each run into the part before, inside and after [b, e).
        size_t pieces[4] = {run.begin, std::clamp(b, run.begin, run.end), std::clamp(e, run.begin, run.end), run.end};
        for (int i = 0; i < 3; ++i) {
            if (pieces[i] >= pieces[i + 1]) continue;
            TextRun piece{pieces[i], pieces[i + 1], run.format};
            if (i == 1) piece.format.mergeFrom(format);
            // Joins neighbours that ended up with equal formats, so repeated formatting does not
            // pile up runs.
            if (!out.empty() && out.back().end == piece.begin && out.back().format == piece.format)
                out.back().end = piece.end;
            else
                out.push_back(std::move(piece));
        }
    }
    _runs = std::move(out);
    layoutChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    size_t n = _text.size();
    // Offsets past the end are clamped here, where setTextFormat throws.
    size_t b = begin < 0 ? 0 : std::min(static_cast<size_t>(begin), n);
    size_t e = end < 0 ? n : std::min(static_cast<size_t>(end), n);
    std::optional<TextFormat> common;
    for (const auto& run : _runs) {
        // An empty range is widened to one byte, so (4, 4) reports the run holding offset 4. At
        // the end of the text no run matches and the default format is returned.
        if (run.end <= b || run.begin >= std::max(e, b + 1)) continue;
        if (!common) {
            common = run.format;
            continue;
        }
        auto keep = [](auto& mine, const auto& theirs) {
            // Once unset, an attribute stays unset, since later runs can only differ from it or be
            // unset too.
            if (mine != theirs) mine.reset();
        };
        keep(common->font, run.format.font);
        keep(common->size, run.format.size);
        keep(common->color, run.format.color);
        keep(common->bold, run.format.bold);
        keep(common->italic, run.format.italic);
        keep(common->underline, run.format.underline);
        keep(common->align, run.format.align);
        keep(common->leading, run.format.leading);
    }
    return common ? *common : _defaultFormat;
}

void TextField::setMultiline(bool v) {
    _multiline = v;
    layoutChanged();
}

void TextField::setWordWrap(bool v) {
    _wordWrap = v;
    layoutChanged();
}

void TextField::setAutoSize(AutoSize v) {
    _autoSize = v;
    layoutChanged();
}

// With auto-size on and a renderer installed, the height given here is replaced by the measured
// one, and so is the width unless words wrap.
void TextField::setBoxSize(double w, double h) {
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0)
        throw ArgumentError("text box size must be finite and >= 0");
    _boxWidth = w;
    _boxHeight = h;
    layoutChanged();
}

void TextField::setWidth(double v) { setBoxSize(v, _boxHeight); }

void TextField::setHeight(double v) { setBoxSize(_boxWidth, v); }

double TextField::textWidth() const {
    return RenderService::installed() ? RenderService::get().measureText(*this).width : 0;
}

double TextField::textHeight() const {
    return RenderService::installed() ? RenderService::get().measureText(*this).height : 0;
}

int TextField::numLines() const {
    return RenderService::installed() ? RenderService::get().measureText(*this).lines : 0;
}

void TextField::applyAutoSize() {
    if (_autoSize == AutoSize::None || !RenderService::installed()) return;
    TextMetrics m = RenderService::get().measureText(*this);
    // Wrapped text needs the box width as its input, so only the height is fitted then.
    double w = _wordWrap ? _boxWidth : m.width + 2 * GUTTER;
    double h = m.height + 2 * GUTTER;
    if (!_wordWrap) {
        // Uses the old box width, so it must run before the width is overwritten. A box of 100
        // shrinking to 60 moves x by 20 when centred and by 40 when right-aligned.
        if (_autoSize == AutoSize::Center) setX(x() + (_boxWidth - w) / 2);
        if (_autoSize == AutoSize::Right) setX(x() + (_boxWidth - w));
    }
    _boxWidth = w;
    _boxHeight = h;
}

void TextField::setBackground(bool on, uint32_t rgb) {
    _background = on;
    _backgroundColor = rgb & 0xFFFFFF;
    // Colours do not affect layout, so a redraw is enough and the revision stays.
    invalidate();
}

void TextField::setBorder(bool on, uint32_t rgb) {
    _border = on;
    _borderColor = rgb & 0xFFFFFF;
    invalidate();
}

// The bounds are the box, not the text, so a click on an empty part of the field still hits it.
Rect TextField::contentBounds() const { return Rect::of(0, 0, _boxWidth, _boxHeight); }

bool TextField::hitTestLocal(Point local) const { return contentBounds().contains(local); }

}  // namespace platform
