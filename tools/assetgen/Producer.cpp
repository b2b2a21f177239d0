/*
 * Makes the file for one planned product by handing it to the renderer for its kind, then has the
 * written file checked. The product's id leads back to its entry in the catalog, so the catalog
 * has to be the one the plan was built from. Sounds share one write-and-check step, while
 * pictures, guides and the video each have their own check.
 */
#include "assetgen/Producer.hpp"

#include "assetgen/Guide.hpp"
#include "assetgen/IntroRenderer.hpp"
#include "assetgen/MediaWriter.hpp"
#include "assetgen/PictureRenderer.hpp"
#include "assetgen/ScriptRenderer.hpp"
#include "assetgen/SpeechRenderer.hpp"
#include "assetgen/Synth.hpp"
#include "assetgen/Verifier.hpp"

namespace assetgen {

void Producer::make(const Product& p, const Catalog& catalog, const std::filesystem::path& file) {
    const SpeechRenderer speech(catalog);
    // The length of the rendered samples is what the written file is measured against, so the
    // check has to follow the write.
    auto sound = [&](const Pcm& pcm, int bitrate) {
        MediaWriter::writeMp3(file, pcm, bitrate);
        Verifier::audio(file, pcm.seconds(), kLengthTolerance, true);
    };
    switch (p.kind) {
        case Product::Kind::Speech:
            sound(speech.recording(catalog.utterances.at(p.id).segments), kSpeechBitrate);
            return;
        case Product::Kind::Tune:
            // Synth gets a callback for spoken parts, so it needs no access to the catalog's
            // recordings itself.
            sound(Synth::render(catalog.tunes.at(p.id),
                                [&](const std::vector<SpokenSegment>& s) { return speech.recording(s); }),
                  kTuneBitrate);
            return;
        case Product::Kind::Script:
        {
            const TimedScript& script = catalog.scripts.at(p.id);
            if (script.tune.empty()) {
                sound(ScriptRenderer::render(script, speech).audio, kSpeechBitrate);
                return;
            }
            // The backing is rendered in full first and has to outlive the render call below,
            // which takes its address. A script with a backing gets the tune bitrate.
            const Pcm backing = Synth::render(catalog.tunes.at(script.tune), [&](const std::vector<SpokenSegment>& s) {
                return speech.recording(s);
            });
            sound(ScriptRenderer::render(script, speech, &backing).audio, kTuneBitrate);
            return;
        }
        case Product::Kind::Picture:
            // Cards and drawings are made from the id, which is the word; emojis and letters are
            // made from the text. One size check after the inner switch serves all four styles.
            switch (p.style) {
                case Product::Style::Emoji:
                    PictureRenderer::emoji(p.text, p.size, file);
                    break;
                case Product::Style::Card:
                    PictureRenderer::card(p.id, p.size, file);
                    break;
                case Product::Style::Drawn:
                    PictureRenderer::drawn(p.id, p.size, file);
                    break;
                case Product::Style::Letter:
                    PictureRenderer::letter(p.text.at(0), p.colour, p.size, file);
                    break;
            }
            Verifier::picture(file, p.size);
            return;
        case Product::Kind::Guide:
            // Plan::build stored the guide's file name as the id, so that is what is compared.
            for (const auto& g : catalog.guides) {
                if (g.file == p.id) {
                    GuideRenderer::render(g, file);
                    GuideRenderer::verify(g, file);
                    return;
                }
            }
            throw std::runtime_error("no guide " + p.id);
        case Product::Kind::Video:
            // The intro is dereferenced without a test: Plan::build adds a Video product just when
            // the catalog has one.
            IntroRenderer::render(*catalog.intro, catalog, speech, file);
            Verifier::video(file, *catalog.intro, IntroRenderer::frameCount(*catalog.intro));
            return;
    }
}

}  // namespace assetgen
