#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

// Drawing on the 100 by 100 canvas of a word picture, in the look of the emoji pictures beside it: flat
// colours, a thin outline a shade darker than the fill, a soft highlight.
class DrawingKit {
public:
    explicit DrawingKit(cairo_t* cr) : _cr(cr) {}
    cairo_t* cr() const { return _cr; }

    // Paths, replacing the current one. `svg` takes M L H V C Q Z, absolute and relative.
    DrawingKit& path(const std::string& svg);
    DrawingKit& ellipse(double cx, double cy, double rx, double ry);
    DrawingKit& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    DrawingKit& rect(double x, double y, double w, double h, double corner = 0);

    // Fills the path and draws its outline, `shade` of the fill's brightness (0: no outline).
    void fill(std::uint32_t rgb, double outline = 1.6, double shade = 0.7);
    void fillAlpha(std::uint32_t rgb, double alpha);
    void stroke(std::uint32_t rgb, double width, bool round = true);

    // Keeps later drawing inside the current path until `unclip`.
    void clip();
    void unclip();

    // An emoji glyph fitted into a square of `size` centred on (cx, cy).
    void emoji(const std::string& glyph, double cx, double cy, double size);

private:
    cairo_t* _cr;
    int _clips = 0;
};

}  // namespace assetgen
