#pragma once

#include "assetgen/Catalog.hpp"
#include "assetgen/SpeechRenderer.hpp"

#include <cairo.h>
#include <filesystem>

namespace assetgen {

// The intro video: the course letters drop one by one onto the stage colour, bounce, then wave, over a
// short jingle whose beats match their landings.
class IntroRenderer {
public:
    static void render(const IntroSpec& spec, const Catalog& catalog, const SpeechRenderer& speech,
                       const std::filesystem::path& mp4);
    static void drawFrame(const IntroSpec& spec, double t, cairo_t* cr);
    static Pcm soundtrack(const IntroSpec& spec, const Catalog& catalog, const SpeechRenderer& speech);
    static int frameCount(const IntroSpec& spec);
};

}  // namespace assetgen
