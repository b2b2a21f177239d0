// Drawn word pictures of single things: what to eat and drink, what to hold, what to build.

#include "assetgen/PictureDrawings.hpp"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

void shine(DrawingKit& k, double x, double y, double w, double h) {
    k.rect(x, y, w, h, w / 2).fillAlpha(WHITE, 0.55);
}

void igloo(DrawingKit& k) {
    k.ellipse(50, 84, 47, 9).fill(0xE6F2FA, 1.4, 0.75);
    // The dome of ice blocks: rows of bricks, each row set half a brick along.
    auto dome = [&] {
        cairo_new_path(k.cr());
        cairo_arc(k.cr(), 50, 84, 40, M_PI, 2 * M_PI);
        cairo_close_path(k.cr());
    };
    dome();
    k.fill(0xF7FBFF, 0, 1);
    dome();
    k.clip();
    k.ellipse(78, 70, 22, 40).fillAlpha(0xC9DFF0, 0.7);
    const double rows[] = {84, 72, 61, 52, 45};
    for (int r = 0; r + 1 < 5; ++r) {
        k.path("M 0 " + std::to_string(rows[r + 1]) + " H 100").stroke(0x9CC0DC, 1.4);
        for (double x = r % 2 ? 8 : 16; x < 92; x += 16)
            k.path("M " + std::to_string(x) + " " + std::to_string(rows[r]) + " V " +
                   std::to_string(rows[r + 1]))
                .stroke(0x9CC0DC, 1.4);
    }
    k.unclip();
    dome();
    k.stroke(0x7FA7C6, 2);
    // The way in: a short tunnel with a dark door.
    k.path("M 33 85 V 70 C 33 56, 67 56, 67 70 V 85 Z").fill(0xF7FBFF, 2, 0.6);
    k.path("M 40 85 V 73 C 40 63, 60 63, 60 73 V 85 Z").fill(0x27425E, 0);
    k.path("M 10 86 H 90").stroke(0x7FA7C6, 2);
}

void jam(DrawingKit& k) {
    k.rect(20, 30, 60, 62, 12).fill(0xF3E9EC, 2, 0.6);  // the glass
    k.rect(23, 40, 54, 49, 10).fill(0xC2142E, 0);       // the jam inside
    k.ellipse(50, 41, 27, 3).fill(0xE0354D, 0);
    shine(k, 27, 46, 5, 30);
    // A checked cloth tied over the lid.
    k.path(
        "M 14 36 Q 20 30 22 24 Q 24 12 50 11 Q 76 12 78 24 Q 80 30 86 36 Q 78 39 72 35 Q 64 40 58 35 "
        "Q 50 40 42 35 Q 36 40 28 35 Q 22 39 14 36 Z");
    k.fill(0xE53935, 1.6, 0.6);
    k.path(
        "M 14 36 Q 20 30 22 24 Q 24 12 50 11 Q 76 12 78 24 Q 80 30 86 36 Q 78 39 72 35 Q 64 40 58 35 "
        "Q 50 40 42 35 Q 36 40 28 35 Q 22 39 14 36 Z");
    k.clip();
    for (double x = 10; x < 90; x += 12) k.rect(x, 0, 6, 50).fillAlpha(WHITE, 0.55);
    for (double y = 11; y < 40; y += 12) k.rect(0, y, 100, 6).fillAlpha(WHITE, 0.55);
    k.unclip();
    k.rect(21, 27, 58, 4, 2).fill(0x8D6E63, 0);          // the string
    k.rect(30, 52, 40, 28, 5).fill(0xFFF8E1, 1.2, 0.7);  // the label
    k.emoji("🍓", 50, 66, 22);
}

void quilt(DrawingKit& k) {
    const std::uint32_t patches[] = {0xEF5350, 0xFFCA28, 0x42A5F5, 0x66BB6A, 0xAB47BC,
                                     0xFF8A65, 0x26C6DA, 0xF06292, 0x9CCC65};
    k.path("M 10 14 H 90 V 76 L 74 92 H 10 Z");
    k.clip();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const std::uint32_t colour = patches[(row * 4 + col * 5) % 9];
            const double x = 10 + col * 20, y = 14 + row * 19.5;
            k.rect(x, y, 20, 19.5).fill(colour, 0);
            if ((row + col) % 3 == 0)  // spotted patches
                for (int i = 0; i < 4; ++i)
                    k.circle(x + 5 + (i % 2) * 10, y + 5 + (i / 2) * 9.5, 2).fillAlpha(WHITE, 0.8);
            else if ((row + col) % 3 == 1)  // striped ones
                for (double s = x + 3; s < x + 20; s += 6) k.rect(s, y, 2.4, 19.5).fillAlpha(WHITE, 0.45);
        }
    // Stitches along every seam.
    cairo_set_dash(k.cr(), (const double[]){2.5, 2}, 2, 0);
    for (int i = 1; i < 4; ++i) {
        k.path("M " + std::to_string(10 + i * 20) + " 14 V 92").stroke(0xFFFFFF, 1);
        k.path("M 10 " + std::to_string(14 + i * 19.5) + " H 90").stroke(0xFFFFFF, 1);
    }
    cairo_set_dash(k.cr(), nullptr, 0, 0);
    k.unclip();
    k.path("M 10 14 H 90 V 76 L 74 92 H 10 Z").stroke(0x6D4C41, 2.2);
    // The corner turned over shows the plain back.
    k.path("M 90 76 L 74 92 L 72 74 Z").fill(0xFFF3E0, 1.8, 0.55);
}

void quiz(DrawingKit& k) {
    cairo_save(k.cr());
    cairo_translate(k.cr(), 50, 52);
    cairo_rotate(k.cr(), -0.06);
    cairo_translate(k.cr(), -50, -52);
    k.rect(18, 12, 64, 82, 5).fill(WHITE, 2, 0.72);
    // Three questions, each with its box: two answered right, one wrong.
    for (int i = 0; i < 3; ++i) {
        const double y = 36 + i * 19;
        k.rect(25, y - 6, 12, 12, 2).fill(0xFFFFFF, 1.6, 0.55);
        k.path("M 42 " + std::to_string(y - 2) + " H 74").stroke(0xB0BEC5, 2.4);
        k.path("M 42 " + std::to_string(y + 4) + " H 64").stroke(0xB0BEC5, 2.4);
        const std::string at = std::to_string(y);
        if (i == 1)
            k.path("M 27 " + std::to_string(y - 4) + " l 8 8 m 0 -8 l -8 8").stroke(0xE53935, 2.6);
        else
            k.path("M 26.5 " + at + " l 3.5 3.5 l 6 -8").stroke(0x43A047, 2.6);
    }
    cairo_restore(k.cr());
    // A big question mark on a badge over the corner.
    k.circle(76, 22, 17).fill(0x7E57C2, 2, 0.65);
    k.path("M 70 18 C 70 10, 83 10, 83 17 C 83 22, 77 22, 77 28").stroke(WHITE, 4.2);
    k.circle(77, 33.5, 2.4).fill(WHITE, 0);
}

void well(DrawingKit& k) {
    // Roof on two posts, a winch with its rope and bucket, over a round stone wall.
    k.rect(23, 22, 5, 44, 1).fill(0x8D6E63, 1.4, 0.65);
    k.rect(72, 22, 5, 44, 1).fill(0x8D6E63, 1.4, 0.65);
    k.path("M 8 28 L 50 6 L 92 28 L 86 31 L 50 13 L 14 31 Z").fill(0xC62828, 1.6, 0.6);
    k.path("M 14 31 L 50 13 L 86 31 Z").fill(0xE57373, 1.4, 0.6);
    k.rect(25, 31, 50, 4, 2).fill(0x6D4C41, 1.2, 0.7);
    k.path("M 50 35 V 48").stroke(0xA1887F, 1.4);
    k.path("M 43 48 H 57 L 55 58 H 45 Z").fill(0x90A4AE, 1.4, 0.6);
    k.path("M 43 48 Q 50 42 57 48").stroke(0x546E7A, 1.2);
    k.path("M 16 64 V 86 Q 50 98 84 86 V 64 Z").fill(0x9E9E9E, 0);
    k.path("M 16 64 V 86 Q 50 98 84 86 V 64 Z");
    k.clip();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            const double x = 13 + col * 13 + (row % 2) * 6.5, y = 64 + row * 8.5 + std::abs(x - 50) * -0.05;
            k.rect(x + 0.8, y + 0.8, 11.4, 7.2, 3).fill(0xBDBDBD, 1.2, 0.6);
        }
    k.unclip();
    k.path("M 16 64 V 86 Q 50 98 84 86 V 64").stroke(0x616161, 2);
    k.ellipse(50, 64, 34, 7).fill(0xBDBDBD, 1.8, 0.55);
    k.ellipse(50, 64, 27, 4.5).fill(0x263238, 0);
}

void yogurt(DrawingKit& k) {
    const char* pot = "M 22 38 L 78 38 L 71 89 Q 50 94 29 89 Z";
    k.path(pot).fill(WHITE, 2, 0.75);
    k.path(pot);
    k.clip();
    k.rect(0, 52, 100, 26).fill(0xF48FB1, 0);
    k.unclip();
    k.emoji("🍓", 50, 65, 20);
    shine(k, 27, 44, 4, 38);
    k.ellipse(50, 38, 28, 6).fill(0xFFFDF5, 1.8, 0.75);  // the yogurt
    // The lid, peeled back.
    k.path("M 74 36 Q 86 22 80 8 Q 64 10 54 30 Z").fill(0xCFD8DC, 1.6, 0.6);
    k.path("M 76 30 Q 82 20 78 12").stroke(WHITE, 1.6);
    // A spoon standing in it.
    k.path("M 40 36 L 26 8").stroke(0x90A4AE, 4.5);
    k.path("M 40 36 L 26 8").stroke(0xCFD8DC, 2.5);
    k.ellipse(42, 37, 6, 3.5).fill(0xFFFDF5, 1.2, 0.8);
}

void yellow(DrawingKit& k) {
    // The colour as a child meets it: a tin brimming with yellow paint that runs down its side, a brush
    // standing in it and a splat on the floor. All of it one yellow, so no yellow thing (a sun, a ball) is
    // named instead.
    constexpr std::uint32_t PAINT = 0xFFD21F;
    // The splat: a round middle with thick rays ending in drops, and a few drops flung further.
    cairo_save(k.cr());
    cairo_translate(k.cr(), 22, 80);
    const double rays[][3] = {{-0.2, 17, 4.2}, {0.75, 15, 3.6}, {1.6, 16, 4}, {2.5, 18, 4.6},
                              {3.3, 15, 3.4}, {4.1, 17, 4}, {5.0, 16, 3.8}};
    for (const auto& ray : rays) {
        const double x = std::cos(ray[0]) * ray[1], y = std::sin(ray[0]) * ray[1] * 0.8;
        k.path("M 0 0 L " + std::to_string(x) + " " + std::to_string(y)).stroke(PAINT, ray[2] * 1.6);
        k.circle(x, y, ray[2]).fill(PAINT, 0);
    }
    k.ellipse(0, 0, 12, 9.5).fill(PAINT, 0);
    k.ellipse(-4, -3, 4.5, 2.6).fillAlpha(WHITE, 0.55);
    cairo_restore(k.cr());
    k.circle(4, 58, 2.6).fill(PAINT, 1, 0.72);
    k.circle(45, 95, 2.2).fill(PAINT, 1, 0.72);
    k.circle(40, 62, 1.8).fill(PAINT, 1, 0.72);
    // The tin: its wire handle behind, the body with yellow runs down its front, a shine.
    k.path("M 42 50 C 40 24, 90 24, 88 50").stroke(0x78909C, 2.2);
    const char* body = "M 40 48 V 86 Q 65 97 90 86 V 48 Z";
    k.path(body).fill(0xB0BEC5, 1.8, 0.6);
    k.path(body);
    k.clip();
    k.path("M 44 46 V 62 C 44 67, 51 67, 51 62 V 53 Q 55 52 56 56 V 78 C 56 83, 63 83, 63 78 V 54 "
           "Q 70 52 74 54 V 64 C 74 69, 81 69, 81 64 V 52 Q 84 52 86 48 V 46 Z")
        .fill(PAINT, 1.2, 0.8);
    k.unclip();
    shine(k, 84, 58, 3, 22);
    k.ellipse(65, 48, 25, 7).fill(0x90A4AE, 1.6, 0.6);  // the rim
    k.ellipse(65, 48, 21.5, 5).fill(PAINT, 1.2, 0.8);   // brim full of paint
    // The brush, dipped to its metal band.
    k.path("M 70 46 L 90 8").stroke(0x8D6E63, 7);
    k.path("M 70 46 L 90 8").stroke(0xC28B5C, 4);
    k.path("M 68.5 49 L 75 36.5").stroke(0x90A4AE, 8.5, false);
    k.path("M 68.5 49 L 75 36.5").stroke(0xCFD8DC, 5.5, false);
    k.ellipse(67.5, 48.5, 6, 2.6).fill(PAINT, 1, 0.8);
    k.ellipse(56, 47, 6, 1.6).fillAlpha(WHITE, 0.6);
}

void yoyo(DrawingKit& k) {
    // A yoyo hanging on its string: two halves seen a little from the side, the string running into the
    // gap between them and up to the hand that holds it, and lines that show it spinning.
    k.path("M 57 20 V 36").stroke(0xBDBDBD, 2.6);
    k.emoji("\U0001FAF3", 53, 14, 30);  // the hand, palm down
    k.ellipse(57, 64, 27, 30).fill(0xB71C1C, 1.8, 0.7);  // the back half
    k.ellipse(57, 64, 27, 30);
    k.clip();
    k.path("M 53 30 Q 60 64 53 98 H 62 Q 69 64 62 30 Z").fill(0xF5F5F5, 1, 0.7);  // string wound in the gap
    k.unclip();
    k.ellipse(47, 64, 27, 30).fill(0xE53935, 1.8, 0.6);  // the front half
    k.ellipse(47, 64, 17, 19).stroke(0xFFCDD2, 3);
    k.path("M 47 52 L 50.5 59.5 L 58.5 60.5 L 52.5 66 L 54 74 L 47 70 L 40 74 L 41.5 66 L 35.5 60.5 "
           "L 43.5 59.5 Z")
        .fill(0xFFEB3B, 1.2, 0.7);
    k.ellipse(35, 48, 7, 4).fillAlpha(WHITE, 0.55);
    k.path("M 12 52 Q 8 64 12 76 M 6 58 Q 4 64 6 70").stroke(0x90A4AE, 2.2);
    k.path("M 92 52 Q 96 64 92 76").stroke(0x90A4AE, 2.2);
}

void zip(DrawingKit& k) {
    // Two tapes with metal teeth, locked together below the slider and open above it.
    auto tape = [&](double side) {
        cairo_save(k.cr());
        cairo_translate(k.cr(), 50, 0);
        cairo_scale(k.cr(), side, 1);
        k.path("M 0 96 V 56 Q 2 32 24 6 L 40 6 Q 20 34 18 56 V 96 Z").fill(0x1E88E5, 1.8, 0.6);
        cairo_restore(k.cr());
    };
    tape(-1);
    tape(1);
    for (int i = 0; i < 7; ++i) {
        const double y = 62 + i * 4.8;
        k.rect(i % 2 ? 46 : 41, y, 13, 4.2, 1.4).fill(0xFBC02D, 1, 0.55);
    }
    for (int i = 0; i < 8; ++i) {
        const double t = i / 8.0, y = 52 - t * 44, spread = 2 + 6 * t + 24 * t * t;
        k.rect(50 - spread - 10, y, 9, 4, 1.4).fill(0xFBC02D, 1, 0.55);
        k.rect(50 + spread + 1, y - 2.5, 9, 4, 1.4).fill(0xFBC02D, 1, 0.55);
    }
    // The slider and its pull.
    k.path("M 38 46 H 62 L 58 64 H 42 Z").fill(0xB0BEC5, 1.8, 0.55);
    k.rect(44, 60, 12, 30, 6).fill(0xCFD8DC, 1.8, 0.55);
    k.rect(47, 76, 6, 9, 3).fill(0x78909C, 0);
    shine(k, 41, 48, 3, 12);
}

void glass(DrawingKit& k) {
    const char* body = "M 24 12 L 76 12 L 69 90 Q 50 95 31 90 Z";
    k.path(body).fillAlpha(0xDDF1FA, 0.75);
    k.path(body);
    k.clip();
    k.rect(0, 80, 100, 20).fillAlpha(0xB3DDF0, 0.9);  // the thick bottom
    k.unclip();
    shine(k, 30, 18, 5, 62);
    shine(k, 61, 22, 3, 30);
    k.path(body).stroke(0x6FA8C7, 2.2);
    k.ellipse(50, 12, 26, 4.5).fill(0xEEF8FC, 2, 0.62);
}

void milk(DrawingKit& k) {
    // A carton with a glass of milk poured in front of it.
    k.path("M 20 34 L 32 14 H 66 L 78 34 V 90 H 20 Z").fill(0xFFFFFF, 2, 0.7);
    k.path("M 20 34 L 32 14 H 66 L 78 34 Z").fill(0x1E88E5, 1.8, 0.6);
    k.path("M 32 14 L 44 34 M 66 14 L 54 34").stroke(0x1565C0, 1.4);
    k.rect(30, 8, 38, 7, 1.5).fill(0x1E88E5, 1.6, 0.6);
    k.rect(20, 74, 58, 16).fill(0x1E88E5, 0);
    k.path("M 20 34 V 90 H 78 V 34").stroke(0x9E9E9E, 2);
    k.emoji("🐄", 40, 54, 24);
    k.emoji("🥛", 74, 72, 34);
}

void ink(DrawingKit& k) {
    // A squat bottle of blue ink, with a blot it has spilt.
    k.path("M 66 86 Q 60 76 72 74 Q 78 66 86 72 Q 96 72 92 82 Q 98 90 88 92 Q 80 98 74 92 Q 64 94 66 86 Z")
        .fill(0x1A237E, 0);
    k.circle(94, 66, 2.5).fill(0x1A237E, 0);
    k.circle(60, 94, 2).fill(0x1A237E, 0);
    k.rect(38, 24, 24, 16, 3).fill(0x263238, 1.4, 0.5);  // the cap
    k.rect(42, 36, 16, 8, 1).fill(0xCFD8DC, 1.2, 0.6);   // the neck
    k.path("M 24 52 Q 24 42 36 42 H 64 Q 76 42 76 52 V 82 Q 76 90 68 90 H 32 Q 24 90 24 82 Z")
        .fill(0x283593, 2, 0.6);
    k.rect(31, 56, 38, 24, 3).fill(0xFFF8E1, 1.2, 0.7);                 // the label
    k.path("M 50 60 Q 58 70 50 77 Q 42 70 50 60 Z").fill(0x1A237E, 0);  // an ink drop on it
    shine(k, 28, 47, 4, 30);
}

void plate(DrawingKit& k, double cy, double rx, double ry) {
    k.ellipse(50, cy, rx, ry).fill(0xFFFFFF, 1.8, 0.72);
    k.ellipse(50, cy - 1, rx * 0.72, ry * 0.66).fill(0xF5F5F5, 1, 0.85);
}

void jelly(DrawingKit& k) {
    // A red jelly turned out of its mould onto a plate, a cherry on top, wobbling.
    plate(k, 86, 44, 9);
    const char* shape =
        "M 18 84 Q 14 72 24 68 Q 19 58 28 54 Q 24 44 33 40 Q 31 30 42 30 H 58 Q 69 30 67 40 "
        "Q 76 44 72 54 Q 81 58 76 68 Q 86 72 82 84 Q 50 92 18 84 Z";
    k.path(shape).fill(0xE53935, 2, 0.6);
    k.path(shape);
    k.clip();
    for (double x : {38.0, 50.0, 62.0})
        k.path("M " + std::to_string(x) + " 28 Q " + std::to_string(x + (x - 50) * 0.3) + " 60 " +
               std::to_string(x + (x - 50) * 0.6) + " 92")
            .stroke(0xC62828, 2.2);
    k.unclip();
    k.ellipse(50, 31, 16, 3.5).fill(0xEF5350, 1.2, 0.7);
    shine(k, 27, 56, 4, 22);
    shine(k, 35, 36, 3, 12);
    k.emoji("🍒", 54, 18, 22);
    k.path("M 8 52 Q 3 62 8 72 M 92 52 Q 97 62 92 72").stroke(0x90A4AE, 2);
}

void omelette(DrawingKit& k) {
    // A folded omelette with herbs, on a plate.
    plate(k, 62, 47, 26);
    k.path("M 14 64 Q 24 26 60 26 Q 90 28 86 58 Q 70 72 40 72 Q 22 72 14 64 Z").fill(0xFFCA28, 1.8, 0.6);
    k.path("M 18 62 Q 50 48 84 58").stroke(0xF9A825, 2);
    for (auto [x, y] : {std::pair{36.0, 40.0}, {56.0, 34.0}, {70.0, 44.0}, {46.0, 54.0}, {28.0, 56.0}})
        k.ellipse(x, y, 4, 2.5).fillAlpha(0xE6A200, 0.8);
    for (auto [x, y] : {std::pair{42.0, 42.0}, {62.0, 40.0}, {52.0, 46.0}, {34.0, 50.0}, {72.0, 52.0}})
        k.rect(x, y, 3.4, 1.6, 0.8).fill(0x43A047, 0);
}

void tea(DrawingKit& k) {
    // A cup of tea on its saucer, steaming, the tea bag's label over the side.
    k.path("M 40 20 Q 34 12 40 6 M 52 20 Q 46 12 52 4 M 64 20 Q 58 12 64 6").stroke(0xB0BEC5, 2.4);
    k.ellipse(50, 84, 44, 9).fill(0xFFFFFF, 1.8, 0.7);
    k.path("M 74 42 C 94 40, 94 66, 70 66").stroke(0x1E88E5, 8);
    k.path("M 74 42 C 94 40, 94 66, 70 66").stroke(0xFFFFFF, 4);
    k.path("M 18 32 H 82 Q 82 78 50 82 Q 18 78 18 32 Z").fill(0xFFFFFF, 2, 0.7);
    k.path("M 20 46 H 80 Q 79 52 77 56 H 23 Q 21 52 20 46 Z").fill(0x1E88E5, 0);
    k.ellipse(50, 32, 32, 6).fill(0xFFFFFF, 1.8, 0.7);
    k.ellipse(50, 32.5, 28, 4.5).fill(0xA0522D, 0);
    k.path("M 30 32 Q 26 40 28 48").stroke(0xEEEEEE, 1);
    k.rect(22, 44, 9, 10, 1).fill(0xFFEB3B, 1.2, 0.6);
    shine(k, 26, 58, 4, 12);
}

void vase(DrawingKit& k) {
    // Flowers standing in a round-bellied vase.
    k.emoji("🌷", 34, 20, 30);
    k.emoji("🌼", 66, 22, 26);
    k.emoji("🌷", 50, 12, 26);
    k.path("M 38 36 L 44 52 M 62 36 L 56 52 M 50 26 V 52").stroke(0x388E3C, 2.5);
    k.path("M 38 46 H 62 Q 58 54 64 62 Q 80 76 68 90 Q 50 96 32 90 Q 20 76 36 62 Q 42 54 38 46 Z")
        .fill(0x1E88E5, 2, 0.6);
    k.path("M 27 74 Q 50 80 73 74").stroke(0xFFEB3B, 2.6);
    k.ellipse(50, 46, 12, 3).fill(0x1565C0, 1.2, 0.7);
    shine(k, 32, 66, 4, 16);
}

void net(DrawingKit& k) {
    // A net on a long handle, for catching butterflies or fish.
    k.path("M 16 94 L 50 48").stroke(0x8D6E63, 6);
    k.path("M 16 94 L 50 48").stroke(0xBC8F6A, 3);
    const char* bag = "M 46 38 Q 52 80 80 88 Q 92 70 88 30 Z";
    k.path(bag).fillAlpha(0xFFFFFF, 0.7);
    k.path(bag);
    k.clip();
    for (double d = -60; d < 100; d += 7) {
        k.path("M " + std::to_string(d) + " 0 l 100 100").stroke(0x78909C, 0.9);
        k.path("M " + std::to_string(d + 100) + " 0 l -100 100").stroke(0x78909C, 0.9);
    }
    k.unclip();
    k.path(bag).stroke(0x78909C, 1.4);
    k.ellipse(67, 34, 21, 9).stroke(0x455A64, 3.4);
}


std::string starPath(double cx, double cy, double r, double inner = 0.45) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
        d += (i ? " L " : "M ") + std::to_string(cx + std::cos(a) * rr) + " " + std::to_string(cy + std::sin(a) * rr);
    }
    return d + " Z";
}

// The face-down side of a pairs card: a deep blue card with a white rim and a starry pattern round one big
// gold star, the same either way round.
void cardBack(DrawingKit& k) {
    k.rect(4, 4, 92, 92, 14).fill(0x2F5FD0, 2.4, 0.6);
    k.rect(10, 10, 80, 80, 10).fill(0x4A7DF0, 0);
    k.rect(10, 10, 80, 80, 10).stroke(WHITE, 3);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            if ((row == 1 || row == 2) && (col == 1 || col == 2)) continue;
            k.path(starPath(21 + col * 19.3, 21 + row * 19.3, 4.6)).fillAlpha(0xBFD4FF, 0.85);
        }
    k.path(starPath(50, 52, 22)).fill(0xFFC928, 2, 0.7);
    shine(k, 43, 40, 5, 9);
}

// The face-up side before the pair is found: a sunny card with a speaker's sound waves either side of a
// dot, as the card speaks while it shows.
void cardFront(DrawingKit& k) {
    k.rect(4, 4, 92, 92, 14).fill(0xFFF4C2, 2.4, 0.75);
    k.rect(10, 10, 80, 80, 10).stroke(0xFFB300, 3);
    k.circle(50, 50, 9).fill(0xFF7A1A, 1.6, 0.7);
    for (int i = 1; i <= 3; ++i) {
        const double r = 9 + i * 9;
        const std::string rs = std::to_string(r);
        k.path("M " + std::to_string(50 + r * 0.62) + " " + std::to_string(50 - r * 0.78) + " Q " +
               std::to_string(50 + r * 1.28) + " 50 " + std::to_string(50 + r * 0.62) + " " +
               std::to_string(50 + r * 0.78))
            .stroke(0xFF7A1A, 4.2);
        k.path("M " + std::to_string(50 - r * 0.62) + " " + std::to_string(50 - r * 0.78) + " Q " +
               std::to_string(50 - r * 1.28) + " 50 " + std::to_string(50 - r * 0.62) + " " +
               std::to_string(50 + r * 0.78))
            .stroke(0xFF7A1A, 4.2);
    }
}

}  // namespace

const std::vector<PictureDrawings::Entry>& PictureDrawings::things() {
    static const std::vector<Entry> table = {
        {"glass", glass}, {"igloo", igloo}, {"ink", ink},           {"jam", jam},       {"jelly", jelly},
        {"milk", milk},   {"net", net},     {"omelette", omelette}, {"quilt", quilt},   {"quiz", quiz},
        {"tea", tea},     {"vase", vase},   {"well", well},         {"yellow", yellow}, {"yogurt", yogurt},
        {"yoyo", yoyo},   {"zip", zip},     {"cardBack", cardBack}, {"cardFront", cardFront},
    };
    return table;
}

}  // namespace assetgen
