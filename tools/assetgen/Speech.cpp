/*
 * Drives flite to turn text or phone strings into float samples at Pcm::kRate. text() and phones()
 * both end in synth(), which sets length and pitch, synthesises, cuts the outer pauses off and
 * resamples; timedPhones() keeps the whole wave and adds the time of each segment. One instance
 * holds the voice, and its mutex stays locked from the seeding to the end of the resampling.
 * Failures of the voice or the resampler leave as std::runtime_error.
 */
#include "assetgen/Speech.hpp"

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// How far a sung note's pitch may move about the note, as a share of it.
constexpr double kSungSpread = 0.015;

Pcm resample(const short* samples, int count, int rate) {
    SwrContext* raw = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, Pcm::kRate, &mono, AV_SAMPLE_FMT_S16, rate, 0,
                            nullptr) < 0 ||
        raw == nullptr) {
        throw std::runtime_error("speech: cannot set up the resampler");
    }
    // The deleter gets the pointer by value, so swr_free clears only the lambda's copy. From here
    // on the context is released on every way out, the throws below included.
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> swr(raw, [](SwrContext* s) { swr_free(&s); });
    // Options of the resampler take effect in swr_init, so this has to come before it.
    av_opt_set_int(swr.get(), "filter_size", 32, 0);
    if (swr_init(swr.get()) < 0) {
        throw std::runtime_error("speech: cannot start the resampler");
    }
    // swr_get_out_samples gives an upper bound for this input; the buffer starts at that size plus
    // some spare and is cut to what was really produced at the end.
    const int capacity = swr_get_out_samples(swr.get(), count) + 64;
    Pcm out(static_cast<std::size_t>(capacity));
    auto* outData = reinterpret_cast<uint8_t*>(out.samples.data());
    const auto* inData = reinterpret_cast<const uint8_t*>(samples);
    int produced = swr_convert(swr.get(), &outData, capacity, &inData, count);
    if (produced < 0) {
        throw std::runtime_error("speech: resampling failed");
    }
    uint8_t* tail = outData + static_cast<std::size_t>(produced) * sizeof(float);
    // A null input drains what the filter still holds back; without it the last moments of a word
    // would be missing. The drained samples go straight after the first batch, into the room left
    // over.
    const int flushed = swr_convert(swr.get(), &tail, capacity - produced, nullptr, 0);
    produced += flushed > 0 ? flushed : 0;
    out.samples.resize(static_cast<std::size_t>(produced));
    return out;
}

// The samples between the leading and the trailing pause, from the voice's own segment times. A level
// threshold would cut the quiet bursts of stops ("cat" loses its k and t); the voice knows where it spoke.
std::pair<int, int> spokenSpan(cst_utterance* utt, int rate, int count) {
    // Until a segment says otherwise, the span is the whole wave.
    double from = 0.0;
    double to = static_cast<double>(count) / rate;
    bool seenSpeech = false;
    for (cst_item* seg = relation_head(utt_relation(utt, "Segment")); seg != nullptr; seg = item_next(seg)) {
        const std::string name = item_feat_string(seg, "name");
        const double segEnd = item_feat_float(seg, "end");
        // Only pauses before the first phone move `from`. A pause between words stays inside,
        // because the next phone moves `to` past it. With ends pau 0.20, phone 0.50, pau 0.60,
        // phone 0.90, pau 1.10 the span is 0.20 to 0.90 s, or 0.18 to 0.93 s with the margins.
        if (name != "pau") {
            seenSpeech = true;
            to = segEnd;
        } else if (!seenSpeech) {
            from = segEnd;
        }
    }
    // A little margin: the segment edges are the voice's estimates.
    const int begin = std::clamp(static_cast<int>((from - 0.02) * rate), 0, count);
    const int end = std::clamp(static_cast<int>((to + 0.03) * rate), 0, count);
    // With no phone found, or an empty span, the whole wave is kept rather than nothing.
    return seenSpeech && end > begin ? std::pair{begin, end} : std::pair{0, count};
}

}  // namespace

Speech& Speech::instance() {
    // Built on the first call, also when several threads arrive at once. If the constructor
    // throws, the next call tries again.
    static Speech speech;
    return speech;
}

Speech::Speech() {
    flite_init();
    _voice = register_cmu_us_slt(nullptr);
    if (_voice == nullptr) {
        throw std::runtime_error("speech: the voice cannot be loaded");
    }
}

Pcm Speech::text(const std::string& text, double stretch, double f0Shift, double noteHz) {
    return synth(text, false, stretch, f0Shift, noteHz);
}

Pcm Speech::phones(const std::string& phones, double stretch, double f0Shift, double noteHz) {
    // The outer pauses give the first and last phone silence to start from and end in; spokenSpan
    // cuts them off again.
    return synth("pau " + phones + " pau", true, stretch, f0Shift, noteHz);
}

// Nothing is cut here, so the segment times fit the returned audio as they are.
Speech::Timed Speech::timedPhones(const std::string& phones, double stretch, double f0Shift) {
    std::lock_guard lock(_mutex);
    std::srand(1);
    const std::string input = "pau " + phones + " pau";
    std::unique_ptr<cst_utterance, void (*)(cst_utterance*)> utt(new_utterance(), delete_utterance);
    utt_set_input_text(utt.get(), input.c_str());
    utt_init(utt.get(), _voice);
    feat_set_float(utt->features, "duration_stretch", static_cast<float>(stretch));
    feat_set_float(utt->features, "f0_shift", static_cast<float>(f0Shift));
    cst_utterance* done = utt_synth_phones(utt.get());
    const cst_wave* wave = done == nullptr ? nullptr : utt_wave(done);
    if (wave == nullptr || wave->num_samples <= 0) {
        throw std::runtime_error("speech: the voice produced nothing for '" + input + "'");
    }
    // The wave belongs to the utterance, which goes away on return; resample fills a buffer of its
    // own, so the result outlives it.
    Timed out{resample(wave->samples, wave->num_samples, wave->sample_rate), {}};
    // The voice stores only where a segment ends, so each start is the end before it: ends of 0.20
    // and 0.31 make the second segment 0.20 to 0.31 s.
    double start = 0.0;
    for (cst_item* seg = relation_head(utt_relation(done, "Segment")); seg != nullptr; seg = item_next(seg)) {
        const double end = item_feat_float(seg, "end");
        out.segments.push_back({item_feat_string(seg, "name"), start, end});
        start = end;
    }
    return out;
}

Pcm Speech::synth(const std::string& input, bool phones, double stretch, double f0Shift, double noteHz) {
    std::lock_guard lock(_mutex);
    std::srand(1);
    std::unique_ptr<cst_utterance, void (*)(cst_utterance*)> utt(new_utterance(), delete_utterance);
    utt_set_input_text(utt.get(), input.c_str());
    // Copies the voice's own features into the utterance, so the settings below must follow it or
    // they would be overwritten.
    utt_init(utt.get(), _voice);
    feat_set_float(utt->features, "duration_stretch", static_cast<float>(stretch));
    if (noteHz > 0) {
        // The voice's pitch contour is scaled to this mean and spread: a narrow spread keeps it on the note,
        // with just enough movement left that it still sounds like a voice.
        feat_set_float(utt->features, "int_f0_target_mean", static_cast<float>(noteHz));
        // At 440 Hz the spread is 6.6 Hz.
        feat_set_float(utt->features, "int_f0_target_stddev", static_cast<float>(noteHz * kSungSpread));
        // A shift would move the pitch off the note, so f0Shift has no effect on sung input.
        feat_set_float(utt->features, "f0_shift", 1.0f);
    } else {
        feat_set_float(utt->features, "f0_shift", static_cast<float>(f0Shift));
    }
    cst_utterance* done = phones ? utt_synth_phones(utt.get()) : utt_synth(utt.get());
    const cst_wave* wave = done == nullptr ? nullptr : utt_wave(done);
    if (wave == nullptr || wave->num_samples <= 0) {
        throw std::runtime_error("speech: the voice produced nothing for '" + input + "'");
    }
    // The span counts frames at the voice's own rate, so the cut comes before the resampling.
    const auto [begin, end] = spokenSpan(done, wave->sample_rate, wave->num_samples);
    return resample(wave->samples + begin, end - begin, wave->sample_rate);
}

}  // namespace assetgen
