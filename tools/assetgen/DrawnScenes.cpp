// Drawn word pictures that need a little scene: where something is, who someone is, a place.

#include "assetgen/PictureDrawings.hpp"

#include <string>
#include <tuple>
#include <utility>

namespace assetgen {

namespace {

void under(DrawingKit& k) {
    // A cat under a table, and an arrow bending down to it.
    k.ellipse(46, 91, 42, 4).fillAlpha(0x000000, 0.12);
    k.rect(8, 40, 6, 50, 2).fill(0x8D5A3B, 1.4, 0.65);
    k.rect(64, 40, 6, 50, 2).fill(0x8D5A3B, 1.4, 0.65);
    k.rect(2, 32, 74, 10, 3).fill(0xB07A52, 1.8, 0.6);
    k.rect(2, 32, 74, 3.5, 2).fillAlpha(0xFFFFFF, 0.3);
    k.emoji("🐈", 39, 69, 44);
    k.path("M 88 6 C 100 30, 98 60, 86 68").stroke(0xE53935, 5);
    k.path("M 92 62 L 78 74 L 84 56 Z").fill(0xE53935, 1.4, 0.7);
}

void pony(DrawingKit& k) {
    // A whole pony, not a horse's head: round body on short sturdy legs, a thick shaggy mane and forelock,
    // a long tail, and a red saddle cloth, facing left.
    constexpr std::uint32_t COAT = 0xD08C4E, MANE = 0x6D4028, HOOF = 0x4E342E;
    k.ellipse(52, 92, 36, 4).fillAlpha(0x000000, 0.12);
    k.path("M 76 50 Q 92 52 90 70 Q 89 80 94 86 Q 82 84 80 72 Q 78 62 74 58 Z").fill(MANE, 1.4, 0.7);  // tail
    for (double x : {38.0, 70.0}) k.rect(x, 64, 9, 24, 3).fill(0xB0713A, 1.4, 0.7);  // far legs
    for (double x : {28.0, 60.0}) {
        k.rect(x, 64, 10, 24, 3).fill(COAT, 1.4, 0.7);
        k.rect(x - 0.5, 84, 11, 6, 2).fill(HOOF, 0);
    }
    k.ellipse(52, 56, 30, 17).fill(COAT, 1.8, 0.65);  // body
    k.path("M 40 42 Q 52 38 64 42 L 66 60 Q 52 64 38 60 Z").fill(0xE53935, 1.4, 0.65);  // saddle cloth
    k.path("M 40 58 Q 52 62 66 58").stroke(0xFFEB3B, 2);
    k.path("M 22 56 Q 18 40 20 30 L 34 24 Q 40 38 40 50 Z").fill(COAT, 1.8, 0.65);  // neck
    k.path("M 22 20 Q 10 26 8 40 Q 8 48 14 48 Q 20 48 24 42 Q 30 32 32 24 Z").fill(COAT, 1.8, 0.65);  // head
    k.ellipse(11, 43, 5, 4).fill(0xE8B48A, 1, 0.7);  // muzzle
    k.circle(9.5, 42, 1.1).fill(HOOF, 0);
    k.path("M 22 20 L 24 9 L 29 19 Z").fill(COAT, 1.4, 0.65);  // ear
    // The shaggy mane down the neck, and the forelock over the eyes.
    k.path("M 26 16 Q 36 14 40 22 Q 46 28 44 40 Q 40 36 38 30 Q 36 36 34 28 Q 30 30 30 24 Q 26 26 26 16 Z")
        .fill(MANE, 1.4, 0.7);
    k.path("M 20 18 Q 26 16 28 22 Q 24 30 22 24 Q 19 30 17 26 Q 18 20 20 18 Z").fill(MANE, 1.4, 0.7);
    k.circle(18, 31, 2.2).fill(0x212121, 0);
    k.circle(18.8, 30.2, 0.8).fill(0xFFFFFF, 0);
}

void up(DrawingKit& k) {
    // The cat of "under" up on the same table, and the same red arrow rising: the two pictures are a pair.
    k.ellipse(46, 91, 42, 4).fillAlpha(0x000000, 0.12);
    k.rect(8, 58, 6, 32, 2).fill(0x8D5A3B, 1.4, 0.65);
    k.rect(64, 58, 6, 32, 2).fill(0x8D5A3B, 1.4, 0.65);
    k.rect(2, 50, 74, 10, 3).fill(0xB07A52, 1.8, 0.6);
    k.rect(2, 50, 74, 3.5, 2).fillAlpha(0xFFFFFF, 0.3);
    k.emoji("🐈", 39, 30, 44);
    k.path("M 88 86 C 100 62, 98 32, 88 16").stroke(0xE53935, 5);
    k.path("M 80 22 L 86 4 L 96 20 Z").fill(0xE53935, 1.4, 0.7);
}

void zoo(DrawingKit& k) {
    // Animals in their enclosure behind its bars, a giraffe's head over the top.
    k.rect(6, 40, 88, 52, 4).fill(0xC5E1A5, 0);
    k.emoji("🦒", 72, 42, 70);
    k.emoji("🦁", 30, 68, 36);
    k.emoji("🐘", 54, 76, 28);
    for (double x = 10; x <= 90; x += 13.3) k.rect(x - 1.3, 40, 2.6, 52, 1.3).fill(0x37474F, 0);
    k.rect(5, 38, 90, 5, 2).fill(0x455A64, 1.2, 0.6);
    k.rect(5, 89, 90, 5, 2).fill(0x455A64, 1.2, 0.6);
}

void queen(DrawingKit& k) {
    // A grown-up queen: robe with an ermine collar, a tall crown, her sceptre.
    k.path("M 14 100 C 14 76, 28 64, 50 64 C 72 64, 86 76, 86 100 Z").fill(0x8E24AA, 1.8, 0.6);
    k.emoji("👩", 50, 44, 44);
    k.path("M 28 66 Q 50 82 72 66 L 76 74 Q 50 94 24 74 Z").fill(0xFFFFFF, 1.4, 0.75);
    for (double x : {33.0, 42.0, 50.0, 58.0, 67.0})
        k.rect(x - 1, 73 + (x == 50 ? 6 : x < 40 || x > 60 ? 0 : 4), 2, 4, 1).fill(0x212121, 0);
    k.path("M 30 26 L 27 4 L 38 15 L 50 0 L 62 15 L 73 4 L 70 26 Z").fill(0xFFC107, 1.6, 0.6);
    k.rect(29, 21, 42, 7, 2).fill(0xFFB300, 1.4, 0.6);
    k.circle(50, 24.5, 2.6).fill(0xE53935, 0);
    k.circle(39, 24.5, 2).fill(0x1E88E5, 0);
    k.circle(61, 24.5, 2).fill(0x1E88E5, 0);
    for (auto [x, y] : {std::pair{27.0, 4.0}, {50.0, 0.5}, {73.0, 4.0}})
        k.circle(x, y + 1.5, 2.2).fill(0xFFE082, 1, 0.6);
    k.path("M 84 96 L 90 38").stroke(0xC49000, 3.4);
    k.circle(90.5, 34, 5).fill(0xFFC107, 1.4, 0.6);
    k.circle(90.5, 34, 1.8).fill(0xE53935, 0);
}

// An emoji mirrored left to right, so two of one kind face each other.
void mirrored(DrawingKit& k, const std::string& glyph, double cx, double cy, double size) {
    cairo_save(k.cr());
    cairo_translate(k.cr(), cx, cy);
    cairo_scale(k.cr(), -1, 1);
    k.emoji(glyph, 0, 0, size);
    cairo_restore(k.cr());
}

void birds(DrawingKit& k) {
    k.path("M 6 84 Q 50 76 94 84").stroke(0x8D6E63, 3.5);  // the branch they sit on
    k.emoji("🐦", 30, 56, 50);
    mirrored(k, "🐦", 72, 60, 42);
}

void kids(DrawingKit& k) {
    k.emoji("👧", 31, 52, 52);
    k.emoji("👦", 69, 52, 52);
}

void garden(DrawingKit& k) {
    // A lawn with a fence, a tree and flowers.
    k.path("M 2 74 Q 50 62 98 74 V 92 Q 50 98 2 92 Z").fill(0x7CB342, 1.4, 0.7);
    for (double x = 8; x < 96; x += 11)
        k.path("M " + std::to_string(x) + " 76 V 50 l 4 -5 l 4 5 V 74 Z").fill(0xFFFFFF, 1.2, 0.7);
    k.rect(4, 54, 92, 3.5, 1).fill(0xFFFFFF, 1, 0.7);
    k.rect(4, 66, 92, 3.5, 1).fill(0xFFFFFF, 1, 0.7);
    k.emoji("🌳", 22, 34, 46);
    k.emoji("🌷", 46, 76, 22);
    k.emoji("🌻", 66, 70, 26);
    k.emoji("🌼", 86, 80, 16);
    k.emoji("🌷", 14, 82, 16);
    k.emoji("🦋", 78, 26, 18);
}

void doll(DrawingKit& k) {
    // A rag doll: yarn hair in bunches, button eyes, a spotted dress, striped stockings.
    const std::uint32_t skin = 0xFFDDB8;
    for (double x : {41.0, 53.0}) {
        k.rect(x, 72, 6, 20, 3).fill(0xFFFFFF, 1.2, 0.7);
        for (double y = 75; y < 90; y += 5) k.rect(x, y, 6, 2.2).fill(0xE53935, 0);
        k.ellipse(x + 3, 93, 5, 3).fill(0x4E342E, 0);
    }
    k.path("M 38 52 L 24 66").stroke(0xC88F6A, 6.5);
    k.path("M 38 52 L 24 66").stroke(skin, 4.5);
    k.path("M 62 52 L 76 66").stroke(0xC88F6A, 6.5);
    k.path("M 62 52 L 76 66").stroke(skin, 4.5);
    k.path("M 50 42 L 28 78 Q 50 84 72 78 Z").fill(0xF06292, 1.6, 0.65);
    for (auto [x, y] :
         {std::pair{44.0, 58.0}, {56.0, 62.0}, {40.0, 72.0}, {52.0, 74.0}, {63.0, 72.0}, {49.0, 50.0}})
        k.circle(x, y, 1.8).fill(0xFFFFFF, 0);
    k.rect(40, 42, 20, 5, 2.5).fill(0xFFFFFF, 1.2, 0.7);
    k.circle(50, 28, 15).fill(skin, 1.6, 0.72);
    for (double x : {29.0, 71.0}) {
        k.circle(x, 24, 7).fill(0xFF7043, 1.4, 0.65);
        k.circle(x, 33, 5.5).fill(0xFF7043, 1.4, 0.65);
    }
    k.path("M 35 24 Q 36 10 50 11 Q 64 10 65 24 Q 58 16 50 18 Q 42 16 35 24 Z").fill(0xFF7043, 1.4, 0.65);
    k.circle(44, 28, 2.6).fill(0x212121, 0);
    k.circle(56, 28, 2.6).fill(0x212121, 0);
    k.circle(40, 33, 2.8).fillAlpha(0xF48FB1, 0.8);
    k.circle(60, 33, 2.8).fillAlpha(0xF48FB1, 0.8);
    k.path("M 44 35 Q 50 40 56 35").stroke(0xC62828, 1.6);
}

void monster(DrawingKit& k) {
    // A friendly monster: one big eye, little horns, a toothy grin.
    k.path("M 34 20 L 30 6 L 42 16 Z").fill(0xFFF59D, 1.4, 0.6);
    k.path("M 66 20 L 70 6 L 58 16 Z").fill(0xFFF59D, 1.4, 0.6);
    k.path("M 22 26 L 12 46 M 78 26 L 88 46").stroke(0x43A047, 6);
    k.path(
         "M 50 12 C 80 12, 86 40, 84 62 C 82 86, 70 94, 50 94 C 30 94, 18 86, 16 62 C 14 40, 20 12, 50 12 Z")
        .fill(0x66BB6A, 2, 0.6);
    for (auto [x, y, r] : {std::tuple{28.0, 70.0, 4.0}, {72.0, 74.0, 3.0}, {70.0, 28.0, 3.0}})
        k.circle(x, y, r).fill(0x43A047, 0);
    k.circle(50, 40, 15).fill(0xFFFFFF, 1.6, 0.6);
    k.circle(52, 42, 7).fill(0x5E35B1, 0);
    k.circle(53, 43, 3.5).fill(0x111111, 0);
    k.circle(49, 39, 2).fill(0xFFFFFF, 0);
    k.path("M 30 64 Q 50 84 70 64 Z").fill(0x8E2430, 1.4, 0.7);
    k.path("M 38 68 L 41 75 L 44 70 Z M 56 70 L 59 75 L 62 68 Z").fill(0xFFFFFF, 0);
    k.path("M 34 94 V 99 M 66 94 V 99").stroke(0x43A047, 6);
}

void magician(DrawingKit& k) {
    // A magician in cape, bow tie and top hat, waving a wand that sparkles.
    k.path("M 12 100 C 12 74, 28 64, 50 64 C 72 64, 88 74, 88 100 Z").fill(0x263238, 1.8, 0.5);
    k.path("M 30 100 C 32 80, 40 70, 50 70 C 60 70, 68 80, 70 100 Z").fill(0xC62828, 1.4, 0.6);
    k.path("M 40 72 H 60 L 56 100 H 44 Z").fill(0xFFFFFF, 1.2, 0.75);
    k.emoji("👨", 50, 49, 38);
    k.path("M 42 68 L 50 72 L 42 76 Z M 58 68 L 50 72 L 58 76 Z").fill(0x212121, 0);
    k.emoji("🎩", 50, 24, 34);
    k.path("M 74 84 L 90 50").stroke(0x212121, 4.5);
    k.path("M 87 56 L 90 50").stroke(0xFFFFFF, 4.5);
    k.emoji("✨", 88, 38, 18);
}

}  // namespace

const std::vector<PictureDrawings::Entry>& PictureDrawings::scenes() {
    static const std::vector<Entry> table = {
        {"birds", birds},     {"doll", doll},   {"garden", garden}, {"kids", kids}, {"magician", magician},
        {"monster", monster}, {"pony", pony},   {"queen", queen},   {"under", under}, {"up", up},
        {"zoo", zoo},
    };
    return table;
}

}  // namespace assetgen
