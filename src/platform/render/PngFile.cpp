#include "platform/render/PngFile.hpp"

#include <cstring>
#include <fstream>

#include "platform/core/Error.hpp"
#include "platform/render/CairoHandles.hpp"

namespace platform {

std::shared_ptr<BitmapData> PngFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("cannot open image file \"" + path + "\"");
    // Look at the signature first: cairo would otherwise report every bad file as out of memory.
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the header chunk: its length (13), "IHDR", width and height (big-endian).
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() < 8 || std::memcmp(head, signature, sizeof signature) != 0)
        throw ArgumentError("image file \"" + path + "\" is not a PNG picture");
    if (in.gcount() != sizeof head || std::memcmp(head + 12, "IHDR", 4) != 0)
        throw ArgumentError("image file \"" + path + "\" is not a readable PNG picture");
    in.close();
    // The size is checked before decoding: a small file can claim a picture of gigabytes.
    auto bigEndian = [&](int at) {
        return int64_t(head[at]) << 24 | int64_t(head[at + 1]) << 16 | int64_t(head[at + 2]) << 8 |
               head[at + 3];
    };
    try {
        BitmapData::checkSize(bigEndian(16), bigEndian(20));
    } catch (const ArgumentError& e) {
        throw ArgumentError("image file \"" + path + "\": " + e.what());
    }

    SurfacePtr s(cairo_image_surface_create_from_png(path.c_str()));
    cairo_status_t status = cairo_surface_status(s.get());
    if (status == CAIRO_STATUS_FILE_NOT_FOUND || status == CAIRO_STATUS_READ_ERROR)
        throw IOError("cannot read image file \"" + path + "\"");
    if (status != CAIRO_STATUS_SUCCESS)
        throw ArgumentError("image file \"" + path + "\" is not a readable PNG picture");
    int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    auto bitmap = std::make_shared<BitmapData>(w, h);
    // Draw rather than copy, so every PNG colour type arrives as premultiplied ARGB32.
    SurfacePtr target = surfaceForBitmap(bitmap->data(), w, h);
    ContextPtr cr(cairo_create(target.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr.get(), s.get(), 0, 0);
    cairo_paint(cr.get());
    cr.reset();
    cairo_surface_flush(target.get());
    bitmap->touch();
    return bitmap;
}

void PngFile::write(const std::string& path, const uint32_t* pixels, int width, int height) {
    SurfacePtr s = surfaceForBitmap(pixels, width, height);
    if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw IOError("cannot write PNG file \"" + path + "\"");
}

}  // namespace platform
