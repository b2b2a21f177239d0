/*
 * Renders a score to samples by adding up separately made sounds. Synth::render steps through the
 * voices, drum hits and spoken cues, gets each sound from note(), drum() or the speech callback,
 * and adds it into one buffer whose length is fixed beforehand by the score. note() sums the sine
 * partials that shapeOf gives for the instrument, and drum() combines sines with seeded noise. The
 * level is set once, on the finished mix.
 */
#include "assetgen/Synth.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Equal temperament with note 69 at 440 Hz; twelve steps double it, so 81 is 880 Hz and 60 about
// 261.6 Hz.
double frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A tiny deterministic noise source, so renders repeat bit for bit.
class Noise {
public:
    // The arithmetic is unsigned and meant to wrap. The multiplier sets the starting states of
    // neighbouring seeds far apart, which matters because render() counts its seeds 1, 2, 3.
    explicit Noise(unsigned seed) : _state(seed * 2654435761u + 12345u) {}
    double next() {
        _state = _state * 1664525u + 1013904223u;
        // The upper 24 bits, 0 to 2^24 - 1, are scaled to the range from -1 up to just below 1.
        // The low bits of such a generator repeat soonest, so they are dropped.
        return static_cast<double>(_state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    unsigned _state;
};

// One sine of a note: `ratio` multiplies the note's frequency, and `amp` counts only relative to
// the other partials, since note() divides by their sum.
struct Partial {
    double ratio;
    double amp;
    double decay;  // seconds to 1/e; 0 = sustained
};

struct Shape {
    std::vector<Partial> partials;
    double attack;
    // Seconds after the written end until the note is down to about 2%: note() decays with a
    // quarter of this as its time constant, and e^-4 is 0.018.
    double release;
    double ring;  // how long the note may ring past its written end
    // Swing of the pitch as a share of it: 0.004 moves 440 Hz by up to 1.76 Hz either way; 0 is a
    // steady note.
    double vibrato;
};

Shape shapeOf(const std::string& instrument, double f) {
    if (instrument == "bell") {
        return {{{1.0, 1.0, 0.9}, {2.0, 0.35, 0.4}, {3.0, 0.18, 0.2}, {4.2, 0.12, 0.1}}, 0.003, 0.35, 1.2, 0};
    }
    if (instrument == "pluck") {
        std::vector<Partial> p;
        for (int k = 1; k <= 8; ++k) {
            // Higher partials are weaker and die sooner, so the sound starts bright and darkens:
            // the eighth has amplitude 0.125 and falls to 1/e in about 0.13 s, against 0.7 s for
            // the first.
            p.push_back({static_cast<double>(k), 1.0 / k, 0.7 / std::pow(k, 0.8)});
        }
        return {p, 0.002, 0.08, 0.6, 0};
    }
    if (instrument == "organ") {
        return {{{1.0, 0.6, 0}, {2.0, 0.3, 0}, {3.0, 0.12, 0}, {4.0, 0.08, 0}}, 0.03, 0.12, 0.2, 0};
    }
    if (instrument == "chip") {
        std::vector<Partial> p;
        // Odd partials at 1/k approach a square wave. At 1000 Hz only 1, 3, 5 and 7 are used,
        // because 9 times 1000 is not below 9000.
        for (int k = 1; k <= 13 && k * f < 9000.0; k += 2) {
            p.push_back({static_cast<double>(k), 1.0 / k, 0});
        }
        return {p, 0.004, 0.05, 0.08, 0};
    }
    if (instrument == "bass") {
        return {{{1.0, 1.0, 0.8}, {2.0, 0.3, 0.4}, {3.0, 0.1, 0.2}}, 0.005, 0.06, 0.15, 0};
    }
    if (instrument == "flute") {
        return {{{1.0, 1.0, 0}, {2.0, 0.12, 0}, {3.0, 0.04, 0}}, 0.05, 0.12, 0.2, 0.004};
    }
    if (instrument == "mallet") {
        return {{{1.0, 1.0, 0.45}, {4.0, 0.25, 0.06}, {10.0, 0.06, 0.02}}, 0.002, 0.15, 0.7, 0};
    }
    throw std::runtime_error("unknown instrument " + instrument);
}

}  // namespace

Pcm Synth::note(const std::string& instrument, int midi, double seconds, double velocity) {
    const double f = frequency(midi);
    const Shape shape = shapeOf(instrument, f);
    const double total = seconds + shape.ring;
    Pcm out(Pcm::frames(total));
    double norm = 0.0;
    for (const auto& p : shape.partials) {
        // Dividing by this sum keeps the partials together within -1 to 1, so a note never exceeds
        // `velocity`.
        norm += p.amp;
    }
    const double rate = Pcm::kRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = t < shape.attack ? t / shape.attack : 1.0;
        if (t > seconds) {
            env *= std::exp(-(t - seconds) / (shape.release / 4.0));
        }
        // Fade to true zero at the very end so no tail is cut with a step.
        const double left = total - t;
        if (left < 0.01) {
            env *= left / 0.01;
        }
        const double vib =
            shape.vibrato > 0.0 && t > 0.15 ? 1.0 + shape.vibrato * std::sin(kTwoPi * 5.0 * t) : 1.0;
        // The phase is summed step by step because vibrato changes the frequency; computing it
        // from t times the current frequency would make the wave jump.
        phase += kTwoPi * f * vib / rate;
        double y = 0.0;
        for (const auto& p : shape.partials) {
            // A partial at or above half the sample rate would fold back as a false lower tone.
            if (p.ratio * f * vib >= rate / 2.0) {
                continue;
            }
            const double decay = p.decay > 0.0 ? std::exp(-t / p.decay) : 1.0;
            y += p.amp * decay * std::sin(phase * p.ratio);
        }
        out.samples[i] = static_cast<float>(velocity * env * y / norm);
    }
    return out;
}

Pcm Synth::drum(char kind, unsigned seed) {
    Noise noise(seed);
    const double rate = Pcm::kRate;
    // Frame for all drums: `fn` gets the time, the current and previous noise values, and a phase
    // it may advance between calls. The ramps, 1 ms in and 5 ms out, prevent clicks at the edges.
    auto make = [&](double seconds, auto&& fn) {
        Pcm out(Pcm::frames(seconds));
        double prev = 0.0;
        double phase = 0.0;
        for (std::size_t i = 0; i < out.samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double n = noise.next();
            const double attack = std::min(1.0, t / 0.001);
            const double end = std::min(1.0, (seconds - t) / 0.005);
            out.samples[i] = static_cast<float>(attack * end * fn(t, n, prev, phase));
            prev = n;
        }
        return out;
    };
    switch (kind) {
        case 'k':
            return make(0.35, [](double t, double, double, double& phase) {
                // The pitch drops from 160 Hz towards 50 Hz; after 0.04 s it is at about 90 Hz.
                phase += kTwoPi * (50.0 + 110.0 * std::exp(-t / 0.04)) / Pcm::kRate;
                return 0.9 * std::exp(-t / 0.12) * std::sin(phase);
            });
        case 's':
            return make(0.25, [](double t, double n, double, double& phase) {
                phase += kTwoPi * 185.0 / Pcm::kRate;
                return 0.45 * n * std::exp(-t / 0.06) + 0.35 * std::exp(-t / 0.04) * std::sin(phase);
            });
        case 'h':
            return make(0.07, [](double t, double n, double prev, double&) {
                // The difference of neighbouring noise values weakens the low frequencies and
                // leaves a hiss; 'o' does the same with a decay five times as long.
                return 0.35 * (n - prev) * std::exp(-t / 0.018);
            });
        case 'o':
            return make(0.3, [](double t, double n, double prev, double&) {
                return 0.3 * (n - prev) * std::exp(-t / 0.09);
            });
        case 'c':
            return make(0.22, [](double t, double n, double prev, double&) {
                // fmod restarts the decay every 11 ms and the 33 ms limit ends it, which makes
                // three quick bursts at 0, 11 and 22 ms over a longer tail.
                const double bursts = std::exp(-std::fmod(t, 0.011) / 0.003) * (t < 0.033 ? 1.0 : 0.0);
                return 0.5 * (n - 0.5 * prev) * (bursts + std::exp(-t / 0.05) * 0.6);
            });
        case 'p':
            return make(0.12, [](double t, double n, double, double& phase) {
                phase += kTwoPi * (220.0 + 900.0 * std::exp(-t / 0.015)) / Pcm::kRate;
                return std::exp(-t / 0.03) * (0.6 * std::sin(phase) + 0.3 * n);
            });
        default:
            throw std::runtime_error(std::string("unknown drum ") + kind);
    }
}

Pcm Synth::render(const Score& score, const SpeechSource& speech) {
    const double spb = score.secondsPerBeat();
    const std::size_t length = Pcm::frames(score.seconds());
    // Summed in double with no limit, so loud passages may pass 1 here; the level is brought down
    // at the end.
    std::vector<double> mix(length, 0.0);
    auto add = [&](const Pcm& sound, double atSeconds, double gain) {
        const std::size_t at = Pcm::frames(atSeconds);
        for (std::size_t i = 0; i < sound.samples.size(); ++i) {
            std::size_t j = at + i;
            if (j >= length) {
                if (!score.loop) {
                    break;
                }
                // In a loop, what rings past the end is added at the start, where it would be
                // heard on the next round: in an 8 s loop, a 0.5 s sound at 7.9 s ends at 0.4 s.
                // Other tunes cut it at the end of the tail.
                j %= length;
            }
            mix[j] += gain * sound.samples[i];
        }
    };
    const double total = score.lengthBeats();
    for (const auto& voice : score.voices) {
        // Repeats the pattern until the bars are full, so voice.beats must be above 0 for the loop
        // to end. The small margin stops rounding in the summed offsets from starting an extra
        // pass. A 3-beat pattern in 8 beats starts at 0, 3 and 6, and its last pass may run over
        // the end.
        for (double offset = 0.0; offset < total - 1e-9; offset += voice.beats) {
            for (const auto& n : voice.notes) {
                // Keeps a chord about as loud as a single note: three notes get 0.577 each. The
                // minimum of 1 avoids dividing by zero on a rest, which then adds nothing.
                const double chordGain =
                    1.0 / std::sqrt(static_cast<double>(std::max<std::size_t>(1, n.midi.size())));
                for (int midi : n.midi) {
                    add(note(voice.instrument, midi, n.beats * spb, 1.0), (offset + n.beat) * spb,
                        voice.volume * chordGain);
                }
            }
        }
    }
    if (!score.hits.empty()) {
        // Each hit gets a new seed, so repeated hits differ slightly; counting from 1 in every
        // render makes the same score give the same drums.
        unsigned seed = 1;
        for (double offset = 0.0; offset < total - 1e-9; offset += score.drumBeats) {
            for (const auto& hit : score.hits) {
                add(drum(hit.drum, seed++), (offset + hit.beat) * spb, score.drumVolume);
            }
        }
    }
    for (const auto& say : score.says) {
        add(speech(say.segments), say.beat * spb, 1.0);
    }
    Pcm out(length);
    for (std::size_t i = 0; i < length; ++i) {
        out.samples[i] = static_cast<float>(mix[i]);
    }
    // A loop is not faded, as that would leave a dip at the seam where it starts again.
    if (!score.loop) {
        out.fadeOut(0.02);
    }
    // Comes last so that the score's level applies to the whole mix of voices, drums and speech,
    // leaving their balance as it was added.
    out.normalise(score.levelDb, -1.0);
    return out;
}

}  // namespace assetgen
