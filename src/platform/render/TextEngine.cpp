/*
 * Lays out and draws the text of fields and glyph pictures with pango on a cairo context. One
 * shared engine keeps two caches: a layout per field, rebuilt when the field's layout revision
 * changes, and a bounded set of glyph layouts found by text, font and size. Measuring and drawing
 * a field both go through layoutFor, so the reported size belongs to the layout that is painted.
 * Text that the context's transform shrinks to almost nothing is skipped before pango is asked to
 * draw it. Entries of destroyed fields linger until prune is called.
 */
#include "platform/render/TextEngine.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Text drawn smaller than this many device pixels is invisible; and the font machinery, asked for a glyph a
// few thousandths of a pixel high, puts the whole drawing context into an error state that blanks the rest
// of the frame (the first frames of a grow animation come this close to zero).
constexpr double kSmallestVisibleText = 0.1;

// How much the context's transform shrinks along its most squashed direction.
double smallestScale(cairo_t* cr) {
    // This is the smaller singular value of the 2x2 part of the matrix, so it also holds for
    // rotated and skewed transforms. With scales 2 and 0.5, sum is 4.25 and det is 1, root is
    // 3.75, and the result is sqrt(0.25) = 0.5. The max calls keep rounding from putting a
    // negative number under a root.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double a = m.xx, b = m.yx, c = m.xy, d = m.yy;
    double sum = a * a + b * b + c * c + d * d, det = a * d - b * c;
    double root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
    double smallest = std::sqrt(std::max(0.0, (sum - root) / 2));
    // An infinite or NaN scale counts as 0, which makes the callers skip the text.
    return std::isfinite(smallest) ? smallest : 0;
}

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Pango units are ints of 1/1024 pixel: keep any pixel amount a text field allows within their range.
int pangoUnits(double pixels) {
    // The clamp gives at most 1e6 * 1024 = 1.024e9, which fits a 32-bit int; NaN and infinities
    // become 0.
    return std::isfinite(pixels) ? static_cast<int>(std::clamp(pixels, -1e6, 1e6) * PANGO_SCALE) : 0;
}

guint16 channel(uint32_t rgb, int shift) {
    // Multiplying by 257 spreads 8 bits evenly over pango's 16: 0 stays 0 and 255 becomes 65535.
    return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257);
}

// The indexes are byte offsets into the UTF-8 text with `end` exclusive. The list takes ownership
// of the attribute, so callers must not free it.
void insert(PangoAttrList* list, PangoAttribute* a, size_t begin, size_t end) {
    a->start_index = static_cast<guint>(begin);
    a->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, a);
}

PangoAlignment alignmentOf(const TextFormat& f) {
    switch (f.align.value_or(TextAlign::Left)) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

// Alignment and leading apply to whole paragraphs; the first character's format decides them.
const TextFormat& paragraphFormat(const TextField& field) {
    return field.runs().empty() ? field.defaultTextFormat() : field.runs().front().format;
}

}  // namespace

TextEngine& TextEngine::instance() {
    static TextEngine engine;
    return engine;
}

// Every layout is made from this one context, so the font options and resolution set here apply to
// fields and glyphs alike.
TextEngine::TextEngine() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    _context.reset(pango_font_map_create_context(map));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(_context.get(), options);
    cairo_font_options_destroy(options);
    // At 72 dots per inch one point equals one pixel.
    pango_cairo_context_set_resolution(_context.get(), 72);
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(map, &families, &n);
    for (int i = 0; i < n; ++i) _families.insert(lower(pango_font_family_get_name(families[i])));
    // Only the array is ours to free; the families in it belong to the font map.
    g_free(families);
    // Generic names are aliases that the font system resolves, so they are added by hand in case
    // the list of installed families leaves them out.
    for (const char* generic : {"sans", "sans-serif", "serif", "monospace"}) _families.insert(generic);
}

TextEngine::~TextEngine() = default;

bool TextEngine::hasFont(const std::string& family) {
    return _families.count(lower(family)) > 0;
}

TextEngine::FieldLayout& TextEngine::layoutFor(const TextField& field) {
    // The address alone does not identify a field, since a new one may be allocated where an old
    // one was. The entry is reused only if its weak owner and the field share the same control
    // block and the revision still matches. A field that no shared_ptr owns has a null `self` and
    // is laid out afresh on each call.
    auto& entry = _fields[&field];
    auto self = field.weak_from_this().lock();
    bool same = !entry.owner.owner_before(self) && !self.owner_before(entry.owner) && self;
    if (same && entry.layout && entry.revision == field.layoutRevision()) return entry;

    entry.owner = self;
    entry.revision = field.layoutRevision();
    entry.layout.reset(pango_layout_new(_context.get()));
    PangoLayout* layout = entry.layout.get();
    const std::string& text = field.text();
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)));

    const TextFormat& base = field.defaultTextFormat();
    FontDescriptionPtr font(pango_font_description_new());
    pango_font_description_set_family(font.get(), base.font.value_or("Andika").c_str());
    pango_font_description_set_absolute_size(font.get(), base.size.value_or(12) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    AttrListPtr attrs(pango_attr_list_new());
    for (const auto& run : field.runs()) {
        // Runs are clamped to the text because their ends may lie beyond it; a run that comes out
        // empty is dropped. With 5 bytes of text, a run from 3 to 9 becomes 3 to 5.
        size_t b = std::min(run.begin, text.size()), e = std::min(run.end, text.size());
        if (b >= e) continue;
        const TextFormat& f = run.format;
        if (f.font) insert(attrs.get(), pango_attr_family_new(f.font->c_str()), b, e);
        if (f.size) insert(attrs.get(), pango_attr_size_new_absolute(pangoUnits(*f.size)), b, e);
        // A colour is set even when the format has none, so such text is black and does not take
        // on the source left in the context.
        uint32_t rgb = f.color.value_or(0);
        insert(attrs.get(), pango_attr_foreground_new(channel(rgb, 16), channel(rgb, 8), channel(rgb, 0)), b,
               e);
        if (f.bold.value_or(false)) insert(attrs.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), b, e);
        if (f.italic.value_or(false)) insert(attrs.get(), pango_attr_style_new(PANGO_STYLE_ITALIC), b, e);
        if (f.underline.value_or(false))
            insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
    }
    pango_layout_set_attributes(layout, attrs.get());
    // Line breaks in the text always break lines; multiline only matters to typing.
    const TextFormat& lead = paragraphFormat(field);
    pango_layout_set_spacing(layout, pangoUnits(lead.leading.value_or(0)));
    pango_layout_set_alignment(layout, alignmentOf(lead));
    if (field.wordWrap()) {
        // Pango reads a negative width as "do not wrap", so a box narrower than its two gutters
        // still gets a width of 1 pixel.
        double w = std::max(1.0, field.boxWidth() - 2 * TextField::GUTTER);
        pango_layout_set_width(layout, pangoUnits(w));
        // Lines break between words, and inside a word only where it does not fit on a line by
        // itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // Pango gives even an empty layout the height of one line; an empty field is reported as 0 by
    // 0 with no lines.
    entry.metrics.width = text.empty() ? 0 : logical.width;
    entry.metrics.height = text.empty() ? 0 : logical.height;
    entry.metrics.lines = text.empty() ? 0 : pango_layout_get_line_count(layout);
    // The base size counts even if the runs override it everywhere. With a base of 12 and runs of
    // 20 and 8 the result is 8, which drawField uses to decide whether the text is too small to
    // draw.
    entry.smallestSize = base.size.value_or(12);
    for (const auto& run : field.runs())
        if (run.format.size) entry.smallestSize = std::min(entry.smallestSize, *run.format.size);
    return entry;
}

TextMetrics TextEngine::measure(const TextField& field) {
    return layoutFor(field).metrics;
}

void TextEngine::drawField(cairo_t* cr, const TextField& field, bool maskMode) {
    double w = field.boxWidth(), h = field.boxHeight();
    // As a mask the field covers its whole box, whether or not it has a background, and neither
    // border nor text is drawn.
    if (field.background() || maskMode) {
        uint32_t c = maskMode ? 0 : field.backgroundColor();
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        if (maskMode) return;
    }
    if (field.border()) {
        uint32_t c = field.borderColor();
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_set_line_width(cr, 1);
        // The half-pixel inset keeps the one-pixel line inside the box: for a width of 100 the
        // path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
        cairo_stroke(cr);
    }
    if (field.text().empty() || w <= 0 || h <= 0) return;
    FieldLayout& entry = layoutFor(field);
    // One tiny run is enough to skip the whole text, because the layout is shown in a single call.
    // Size 12 at scale 0.005 gives 0.06, below the limit of 0.1.
    if (entry.smallestSize * smallestScale(cr) < kSmallestVisibleText) return;
    double x = TextField::GUTTER;
    if (!field.wordWrap()) {
        // Without wrapping the layout has no width of its own; align it within the box here.
        double room = w - 2 * TextField::GUTTER - entry.metrics.width;
        // `room` is negative when the text is wider than the box: centred text then sticks out on
        // both sides and right-aligned text on the left, and the clip below cuts it off.
        TextAlign a = paragraphFormat(field).align.value_or(TextAlign::Left);
        if (a == TextAlign::Center) x += room / 2;
        if (a == TextAlign::Right) x += room;
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, x, TextField::GUTTER);
    pango_cairo_show_layout(cr, entry.layout.get());
    cairo_restore(cr);
}

// The cache owns the layout. The pointer is good only until a later call empties the cache, so it
// should be used at once and not stored.
PangoLayout* TextEngine::glyphLayout(const std::string& text, const std::string& font, double size) {
    auto key = std::make_tuple(text, font, size);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second.get();
    // There is no ageing here: once more than 512 layouts are held, the next new one clears them
    // all first.
    if (_glyphs.size() > 512) _glyphs.clear();
    LayoutPtr layout(pango_layout_new(_context.get()));
    FontDescriptionPtr desc(pango_font_description_new());
    pango_font_description_set_family(desc.get(), font.c_str());
    pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc.get());
    pango_layout_set_text(layout.get(), text.c_str(),
                          static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)));
    PangoLayout* raw = layout.get();
    _glyphs.emplace(key, std::move(layout));
    return raw;
}

void TextEngine::drawGlyph(cairo_t* cr, const std::string& text, const std::string& font, double size,
                           double x, double y, double w, double h, bool maskMode) {
    // A mask covers the whole box with the caller's source, whatever the glyph's shape.
    if (maskMode) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    if (text.empty() || size * smallestScale(cr) < kSmallestVisibleText) return;
    PangoLayout* layout = glyphLayout(text, font, size);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    cairo_save(cr);
    // Centre the drawn ink, not the line box, so a picture sits in the middle of its box.
    double ox = x + (w - ink.width) / 2 - ink.x, oy = y + (h - ink.height) / 2 - ink.y;
    // Subtracting the ink's own offset puts the ink, not the layout origin, in the middle. For a
    // box at 0 of width 40 and ink 20 wide starting at 3, ox is 10 - 3 = 7, and the ink runs from
    // 10 to 30.
    cairo_move_to(cr, ox, oy);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

void TextEngine::prune() {
    // Entries with an empty owner, from fields that no shared_ptr held, count as expired and go
    // too.
    std::erase_if(_fields, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace platform
