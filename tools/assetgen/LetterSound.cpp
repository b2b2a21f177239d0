#include "assetgen/LetterSound.hpp"

#include "assetgen/Speech.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

constexpr int kRate = Pcm::kRate;
constexpr std::size_t kFrame = kRate / 100;  // 10 ms

const std::set<std::string> kStops = {"b", "d", "g", "k", "p", "t"};
const std::set<std::string> kVoicedStops = {"b", "d", "g"};
const std::set<std::string> kHeld = {"l", "m", "n", "r"};
const std::set<std::string> kGlides = {"y"};
// The word each short vowel is taught with: the vowel is cut from it, so it keeps that word's colour (i from
// "igloo": before the "ng" of "ink" the vowel is nasal and heard as the e of "egg").
const std::map<std::string, std::string> kVowelWords = {
    {"ae", "ae n t"}, {"eh", "eh g"}, {"ih", "ih g l"}, {"aa", "aa k t"}, {"ah", "ah p"}};

std::vector<double> frameRms(const Pcm& pcm) {
    std::vector<double> out;
    for (std::size_t i = 0; i + kFrame <= pcm.samples.size(); i += kFrame)
        out.push_back(pcm.rms(i, i + kFrame));
    return out;
}

// The frames [first, last) around the loudest one in [from, to) that stay within `dropDb` of it.
std::pair<std::size_t, std::size_t> audible(const std::vector<double>& rms, std::size_t from, std::size_t to,
                                            double dropDb) {
    to = std::min(to, rms.size());
    if (from >= to) return {0, 0};
    std::size_t top = from;
    for (std::size_t i = from; i < to; ++i)
        if (rms[i] > rms[top]) top = i;
    const double floor = rms[top] * std::pow(10.0, -dropDb / 20.0);
    std::size_t a = top, b = top + 1;
    while (a > from && rms[a - 1] >= floor) --a;
    while (b < to && rms[b] >= floor) ++b;
    return {a, b};
}

Pcm slice(const Pcm& pcm, std::size_t begin, std::size_t end) {
    end = std::min(end, pcm.samples.size());
    Pcm out;
    if (begin < end) out.samples.assign(pcm.samples.begin() + long(begin), pcm.samples.begin() + long(end));
    return out;
}

// The period (samples) of a voiced stretch, by autocorrelation over 70 to 400 Hz.
std::size_t periodOf(const Pcm& core) {
    const auto& x = core.samples;
    const std::size_t lo = kRate / 400, hi = kRate / 70;
    std::size_t best = 0;
    double bestScore = 0;
    for (std::size_t lag = lo; lag <= hi && lag * 2 < x.size(); ++lag) {
        double num = 0, e0 = 0, e1 = 0;
        for (std::size_t i = 0; i + lag < x.size(); ++i) {
            num += double(x[i]) * x[i + lag];
            e0 += double(x[i]) * x[i];
            e1 += double(x[i + lag]) * x[i + lag];
        }
        const double score = num / std::sqrt(std::max(e0 * e1, 1e-12));
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return bestScore > 0.5 ? best : 0;
}

// A voiced stretch held as long as asked: whole periods of its steadiest part, laid end to end with a
// period's cross-fade, so the pitch and the level stay as they were and the voicing never stops.
Pcm holdVoiced(const Pcm& core, std::size_t period, double seconds) {
    std::size_t start = 0;
    while (start + 1 < core.samples.size() && !(core.samples[start] <= 0 && core.samples[start + 1] > 0))
        ++start;
    const std::size_t periods = std::max<std::size_t>(2, (core.samples.size() - start) / period);
    const std::size_t len = std::min(periods * period, core.samples.size() - start);
    Pcm chunk = slice(core, start, start + len);
    // Each period brought to the chunk's mean level (gains eased from one period's middle to the next), so
    // the repeats carry no ripple of the voice's own swell.
    const std::size_t count = len / period;
    std::vector<double> gains(count);
    const double mean = chunk.rms(0, len);
    for (std::size_t k = 0; k < count; ++k)
        gains[k] = mean / std::max(chunk.rms(k * period, (k + 1) * period), 1e-9);
    for (std::size_t i = 0; i < len; ++i) {
        const double at = double(i) / double(period) - 0.5;
        const std::size_t k = std::min<std::size_t>(count - 1, std::size_t(std::max(0.0, at)));
        const std::size_t k2 = std::min(count - 1, k + 1);
        const double t = std::clamp(at - double(k), 0.0, 1.0);
        chunk.samples[i] = float(chunk.samples[i] * (gains[k] * (1 - t) + gains[k2] * t));
    }
    const std::size_t total = Pcm::frames(seconds);
    Pcm out(total);
    const std::size_t step = len - period;
    for (std::size_t at = 0; at < total; at += step) {
        for (std::size_t i = 0; i < len && at + i < total; ++i) {
            double w = 1.0;
            if (at > 0 && i < period) w = double(i) / period;
            if (i >= len - period) w = std::min(w, double(len - i) / period);
            out.samples[at + i] += float(w * chunk.samples[i]);
        }
    }
    return out;
}

double phoneEnd(const Speech::Timed& t, std::size_t index) {
    std::size_t seen = 0;
    for (const auto& s : t.segments)
        if (s.phone != "pau" && seen++ == index) return s.end;
    return t.audio.seconds();
}

// The steady middle of a phone said on its own (or, for a vowel, in its word), held for `seconds`.
Pcm held(const std::string& phone, double seconds, double f0Shift) {
    const auto word = kVowelWords.find(phone);
    const auto timed =
        Speech::instance().timedPhones(word != kVowelWords.end() ? word->second : phone, 2.0, f0Shift);
    const auto rms = frameRms(timed.audio);
    // Where the phone is heard: for a vowel up to its own segment's end (the consonant after it is not
    // wanted), the rest the whole wave; the segment times only bound the search.
    std::size_t to = rms.size();
    if (word != kVowelWords.end()) to = std::size_t(phoneEnd(timed, 0) * 100) + 3;
    const auto [a, b] = audible(rms, 0, to, 12);
    if (b <= a + 2)
        throw std::runtime_error("letter sound: the voice said nothing heard for '" + phone + "'");
    // The steadiest part: the middle half of what is heard, at most 120 ms of it.
    const std::size_t n = b - a;
    const std::size_t mid = a + n / 2;
    const std::size_t half = std::clamp<std::size_t>(n / 4, 2, 6);
    Pcm core = slice(timed.audio, (mid - half) * kFrame, (mid + half) * kFrame);
    const std::size_t period = periodOf(core);
    if (period == 0) throw std::runtime_error("letter sound: '" + phone + "' is not voiced where it is held");
    Pcm out = holdVoiced(core, period, seconds);
    out.fadeIn(0.025);
    out.fadeOut(0.07);
    return out;
}

// --- a small source-filter kit: the voice's own spectra, driven by a clean source

// Deterministic white noise in [-1, 1).
class Noise {
public:
    explicit Noise(unsigned seed) : _state(seed) {}
    float next() {
        _state = _state * 1664525u + 1013904223u;
        return float(double(_state >> 8) / double(1u << 23) - 1.0);
    }

private:
    unsigned _state;
};

// Linear-prediction coefficients (a[0] = 1) of [begin, end) under a Hann window: the shape of the sound
// there.
std::vector<double> lpc(const Pcm& pcm, std::size_t begin, std::size_t end, int order) {
    end = std::min(end, pcm.samples.size());
    const std::size_t n = end > begin ? end - begin : 0;
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = pcm.samples[begin + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n)));
    std::vector<double> r(std::size_t(order) + 1, 0.0);
    for (int k = 0; k <= order; ++k)
        for (std::size_t i = std::size_t(k); i < n; ++i) r[std::size_t(k)] += x[i] * x[i - std::size_t(k)];
    r[0] = r[0] * (1.0 + 1e-6) + 1e-12;  // a little white floor keeps the filter stable
    std::vector<double> a(std::size_t(order) + 1, 0.0), tmp;
    a[0] = 1.0;
    double err = r[0];
    for (int i = 1; i <= order; ++i) {
        double acc = r[std::size_t(i)];
        for (int j = 1; j < i; ++j) acc += a[std::size_t(j)] * r[std::size_t(i - j)];
        const double k = -acc / err;
        tmp = a;
        for (int j = 1; j < i; ++j) a[std::size_t(j)] = tmp[std::size_t(j)] + k * tmp[std::size_t(i - j)];
        a[std::size_t(i)] = k;
        err *= (1.0 - k * k);
        if (err <= 0) break;
    }
    return a;
}

// `source` through the all-pole filter 1/A(z).
Pcm allPole(const std::vector<float>& source, const std::vector<double>& a) {
    Pcm out(source.size());
    std::vector<double> y(a.size(), 0.0);  // ring of past outputs
    for (std::size_t i = 0; i < source.size(); ++i) {
        double v = source[i];
        for (std::size_t k = 1; k < a.size(); ++k) v -= a[k] * y[(i + y.size() - k) % y.size()];
        y[i % y.size()] = v;
        out.samples[i] = float(v);
    }
    return out;
}

// Two-pole Butterworth high- or low-pass, run twice.
void butter(Pcm& pcm, double hz, bool high) {
    const double w = std::tan(std::numbers::pi * hz / kRate), q = std::sqrt(0.5);
    const double n = 1.0 / (1.0 + w / q + w * w);
    const double b0 = high ? n : w * w * n, b1 = high ? -2 * b0 : 2 * b0, b2 = b0;
    const double a1 = 2 * (w * w - 1) * n, a2 = (1 - w / q + w * w) * n;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (auto& v : pcm.samples) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = float(y);
        }
    }
}

// Energy above 3 kHz against the whole over [begin, end), in dB.
double bandDb(const Pcm& pcm, std::size_t begin, std::size_t end) {
    Pcm high = pcm;
    butter(high, 3000.0, true);
    double e = 0, h = 0;
    for (std::size_t i = begin; i < std::min(end, pcm.samples.size()); ++i) {
        e += double(pcm.samples[i]) * pcm.samples[i];
        h += double(high.samples[i]) * high.samples[i];
    }
    return 10.0 * std::log10(std::max(h, 1e-20) / std::max(e, 1e-20));
}

// The voice's spectrum over the middle of phone `index` of what it said.
std::vector<double> shapeOf(const Speech::Timed& t, std::size_t index, int order) {
    std::size_t seen = 0;
    for (const auto& s : t.segments) {
        if (s.phone == "pau" || seen++ != index) continue;
        const double mid = (s.start + s.end) / 2, half = std::min(0.03, (s.end - s.start) / 3);
        return lpc(t.audio, Pcm::frames(mid - half), Pcm::frames(mid + half), order);
    }
    throw std::runtime_error("letter sound: no phone to take a shape from");
}

// A breath or hiss of `seconds`: clean noise through the voice's own spectrum, nothing below `lowHz`.
Pcm shapedNoise(const std::vector<double>& shape, double seconds, double lowHz, unsigned seed) {
    Noise noise(seed);
    const std::size_t warm = Pcm::frames(0.05);
    std::vector<float> src(Pcm::frames(seconds) + warm);
    for (auto& v : src) v = noise.next();
    Pcm out = allPole(src, shape);
    butter(out, lowHz, true);
    out.samples.erase(out.samples.begin(), out.samples.begin() + long(warm));
    return out;
}

// Noise held at an even level: each 10 ms brought to the mean level of the whole (over 30 ms, eased from one
// to the next), so a narrow hiss does not swell and fade as noise does.
void evenLevel(Pcm& pcm) {
    const std::size_t n = pcm.samples.size();
    if (n < 3 * kFrame) return;
    const double mean = pcm.rms(0, n);
    std::vector<double> gains;
    for (std::size_t at = 0; at + kFrame <= n; at += kFrame) {
        const std::size_t a = at >= kFrame ? at - kFrame : 0, b = std::min(n, at + 2 * kFrame);
        gains.push_back(mean / std::max(pcm.rms(a, b), 1e-9));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double at = double(i) / double(kFrame) - 0.5;
        const std::size_t k = std::min(gains.size() - 1, std::size_t(std::max(0.0, at)));
        const std::size_t k2 = std::min(gains.size() - 1, k + 1);
        const double t = std::clamp(at - double(k), 0.0, 1.0);
        pcm.samples[i] = float(pcm.samples[i] * (gains[k] * (1 - t) + gains[k2] * t));
    }
}

// The voiceless fricative each sound's hiss is shaped like, and the word whose start holds the sound.
const std::map<std::string, std::pair<std::string, std::string>> kFricatives = {
    {"f", {"f", "fish"}}, {"s", {"s", "sun"}}, {"sh", {"sh", "ship"}},  {"th", {"th", "thin"}},
    {"v", {"f", "van"}},  {"z", {"s", "zoo"}}, {"zh", {"sh", "genre"}}, {"dh", {"th", "that"}}};
// A held /v/ or /z/ is given a little more friction than in the word (within 6 dB of it), and /z/ keeps
// only the low voice bar of its hum: with only the word's friction, or the hum's formants, the listener
// test hears /v/ as /y/ and "Zzz" as "zee".
constexpr double kFrictionDb = 5.0;
constexpr double kVFrictionDb = 6.0;  // with a dB less, a /v/ said before its word is heard as /y/
constexpr double kZHumHz = 900.0;
// The stretch the course's words are said at (utterances.txt).
constexpr double kWordStretch = 1.25;
const std::set<std::string> kVoicedFricatives = {"v", "z", "zh", "dh"};

// The band level (dB above 3 kHz against the whole) of the fricative at the start of the voice's word: from
// the first frame heard (40 dB under the loudest) to the vowel, the first frame within 6 dB of the loudest.
// Measured on the audio, as a listener hears it, the same way the tests measure the installed word.
double wordOnsetBandDb(const std::string& word, double f0Shift) {
    const Pcm said = Speech::instance().text(word, kWordStretch, f0Shift);
    const auto rms = frameRms(said);
    const double top = *std::max_element(rms.begin(), rms.end());
    std::size_t a = 0;
    while (a < rms.size() && rms[a] < top * 0.01) ++a;
    std::size_t b = a;
    while (b < rms.size() && rms[b] < top * 0.5) ++b;
    return bandDb(said, a * kFrame, std::max(b, a + 2) * kFrame);
}

// A fricative held: the voiceless ones clean noise in the voice's own spectrum of the sound; the voiced
// ones the voice's own hum with that noise laid over it as loud, against the whole, as in the voice's word.
Pcm fricative(const std::string& phone, double seconds, double f0Shift) {
    const auto& [hissOf, word] = kFricatives.at(phone);
    const auto hissT = Speech::instance().timedPhones(hissOf + " ah", 1.6, f0Shift);
    Pcm hiss = shapedNoise(shapeOf(hissT, 0, 24), seconds, hissOf == "s" || hissOf == "sh" ? 1500.0 : 600.0,
                           unsigned(phone[0]) * 7919u);
    evenLevel(hiss);
    if (!kVoicedFricatives.count(phone)) {
        hiss.fadeIn(0.06);
        hiss.fadeOut(0.05);
        return hiss;
    }
    Pcm hum = held(phone, seconds, f0Shift);
    // The hum keeps only its voicing; the band above 3 kHz comes from the noise.
    butter(hum, phone == "z" ? kZHumHz : 2500.0, false);
    const double target = wordOnsetBandDb(word, f0Shift) + (phone == "v" ? kVFrictionDb : kFrictionDb);
    // Mixed at the level that puts the band where the word has it (a few trials: the parts overlap a little).
    const double humE = hum.rms(0, hum.samples.size()), hissE = hiss.rms(0, hiss.samples.size());
    double g = humE / std::max(hissE, 1e-9) * std::pow(10.0, target / 20.0);
    Pcm out;
    for (int i = 0; i < 6; ++i) {
        out = hum;
        out.mixAt(hiss, 0, g);
        const double got = bandDb(out, 0, out.samples.size());
        if (std::abs(got - target) < 0.3) break;
        g *= std::pow(10.0, (target - got) / 20.0 * 1.2);
    }
    out.fadeIn(0.04);
    out.fadeOut(0.07);
    return out;
}

// The first frame at or after `from` where the voice is voiced (a clear period over 30 ms), or the end.
std::size_t voicingOnset(const Pcm& pcm, std::size_t from) {
    const std::size_t win = Pcm::frames(0.03);
    for (std::size_t at = from; at + win <= pcm.samples.size(); at += kFrame) {
        Pcm w = slice(pcm, at, at + win);
        butter(w, 1000.0, false);
        Pcm whole = slice(pcm, at, at + win);
        if (w.rms(0, win) < 0.2 * whole.rms(0, win)) continue;
        if (periodOf(w)) return at;
    }
    return pcm.samples.size();
}

// How a voiceless stop breathes out after its burst, and how loud it is against the voice's words. The
// numbers are what the listener test hears as the stop: a longer or louder breath is heard as a vowel.
struct Release {
    bool noiseBurst;    // the voice's own burst (false) or a noise burst in the band of its place
    double burstLowHz;  // that band
    double burstHighHz;
    double breathSeconds;
    double breathLowHz;  // nothing of the breath below this
    double breathLevel;  // against the burst's level
};
const std::map<std::string, Release> kReleases = {
    {"p", {false, 0, 0, 0.09, 1500, 0.5}},
    {"t", {true, 3000, 9000, 0.06, 3000, 0.35}},
    {"k", {false, 0, 0, 0.06, 1500, 0.2}},
};
// A k before another sound (q = /kw/, x = /ks/) breathes out fuller, into that sound.
const Release kClusterRelease = {false, 0, 0, 0.09, 700, 0.5};
// And its burst peaks this far over the level of the sound after it: any quieter and /ks/ is heard as /s/.
constexpr double kClusterBurstDb = 8.0;

// A stop as a teacher says it: the voice's own burst, cut before any voicing; a voiceless one then
// breathes out (noise in the shape of a neutral vowel, fading), a voiced one keeps a short neutral release.
Pcm stop(const std::string& phone, double f0Shift, bool beforeSound) {
    const auto timed = Speech::instance().timedPhones(phone + " ah", 1.0, f0Shift);
    const auto rms = frameRms(timed.audio);
    double top = 0;
    for (double r : rms) top = std::max(top, r);
    // The burst: the first frame after the leading pause that rises to a tenth of the loudest.
    std::size_t onset = 0;
    while (onset < rms.size() && rms[onset] < top * 0.1) ++onset;
    const std::size_t begin = onset > 0 ? (onset - 1) * kFrame : 0;
    const bool voiced = kVoicedStops.count(phone) > 0;
    const std::size_t voicing = voicingOnset(timed.audio, begin + kFrame);
    std::size_t end = std::min(voicing, begin + Pcm::frames(0.04));
    if (voiced) end = std::min(voicing + Pcm::frames(beforeSound ? 0.01 : 0.05), begin + Pcm::frames(0.08));
    if (end <= begin + kFrame / 2) end = begin + kFrame;
    Pcm out = slice(timed.audio, begin, end);
    if (voiced) {
        out.fadeIn(0.002);
        out.fadeOut(0.025);
        return out;
    }
    const Release& r = beforeSound ? kClusterRelease : kReleases.at(phone);

    const double level = out.rms(0, out.samples.size());
    if (r.noiseBurst) {
        Noise noise(unsigned(phone[0]) * 31337u);
        Pcm burst(Pcm::frames(0.015));
        for (std::size_t i = 0; i < burst.samples.size(); ++i)
            burst.samples[i] = noise.next() * float(std::exp(-double(i) / double(Pcm::frames(0.006))));
        burst.padBack(0.01);
        butter(burst, r.burstLowHz, true);
        butter(burst, r.burstHighHz, false);
        burst.gain(level / std::max(burst.rms(0, burst.samples.size()), 1e-9));
        out = burst;
    }
    out.fadeIn(0.002);
    out.fadeOut(0.004);
    // The breath after a voiceless burst: the vowel's shape with no voice in it.
    Pcm breath =
        shapedNoise(shapeOf(timed, 1, 24), r.breathSeconds, r.breathLowHz, unsigned(phone[0]) * 104729u);
    breath.gain(level * r.breathLevel / std::max(breath.rms(0, breath.samples.size()), 1e-9));
    for (std::size_t i = 0; i < breath.samples.size(); ++i)
        breath.samples[i] *= float(std::exp(-double(i) / double(Pcm::frames(0.03))));
    breath.fadeIn(0.005);
    breath.fadeOut(0.02);
    const std::size_t at =
        out.samples.size() > Pcm::frames(0.005) ? out.samples.size() - Pcm::frames(0.005) : 0;
    out.mixAt(breath, at);
    return out;
}

// /w/: the lips rounded and opening, as the voice glides from it into a neutral vowel, cut early in the
// vowel.
Pcm glide(const std::string& phone, double seconds, double f0Shift) {
    const auto timed = Speech::instance().timedPhones(phone + " ah", 1.6, f0Shift);
    const auto rms = frameRms(timed.audio);
    const double top = *std::max_element(rms.begin(), rms.end());
    std::size_t a = 0;
    while (a < rms.size() && rms[a] < top * 0.05) ++a;
    const std::size_t end = Pcm::frames(phoneEnd(timed, 0) + 0.03);
    Pcm out = slice(timed.audio, a * kFrame, std::max(end, a * kFrame + Pcm::frames(seconds / 2)));
    out.fadeIn(0.02);
    out.fadeOut(0.05);
    return out;
}

// /h/: a held breath, the shape of a neutral vowel with no voice in it.
Pcm breath(double seconds, double f0Shift) {
    const auto timed = Speech::instance().timedPhones("hh ah", 1.6, f0Shift);
    // Only above 1.5 kHz: with the vowel's low formant in it, the breath is heard as a whispered vowel.
    Pcm out = shapedNoise(shapeOf(timed, 1, 24), seconds, 1500.0, 2718u);
    evenLevel(out);
    out.fadeIn(0.03);
    out.fadeOut(0.05);
    return out;
}

}  // namespace

double LetterSound::levelDb(const std::string& phones) {
    // As in speech: a weak hiss (f, th) about 20 dB under a vowel, a strong one (s, sh) about 15, a stop's
    // burst 15 to 20, nasals and liquids 5 to 15. Each figure sits in the middle of the levels at which the
    // listener test hears the sound as itself.
    static const std::map<std::string, double> kLevels = {
        {"f", -20},  {"th", -20}, {"s", -16}, {"sh", -14}, {"z", -5},  {"v", 2},     {"zh", -5},
        {"dh", -10}, {"m", -17},  {"n", -5},  {"ng", -10}, {"r", -17}, {"hh", -18},  {"p", -15},
        {"t", -20},  {"k", -15},  {"b", -10}, {"d", -20},  {"g", -21}, {"k w", -14}, {"k s", -8}};
    const auto it = kLevels.find(phones);
    return it == kLevels.end() ? 0.0 : it->second;
}

Pcm LetterSound::make(const std::string& phones, double f0Shift, double pace) {
    std::istringstream in(phones);
    std::vector<std::string> list;
    for (std::string p; in >> p;) list.push_back(p);
    // Sounds held one after another ("Brrm", "Hmm") share the time one sound is held.
    const auto heldCount = std::max<std::ptrdiff_t>(
        1, std::count_if(list.begin(), list.end(), [](const std::string& p) { return !kStops.count(p); }));
    std::vector<Pcm> pieces;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& p = list[i];
        Pcm piece;
        // After a stop (the k of q and x) the next sound is held as long as on its own: held shorter, the
        // /s/ of /ks/ is heard as all there is.
        const double scale = std::min(pace, 1.0) / double(heldCount);
        if (kStops.count(p))
            piece = stop(p, f0Shift, i + 1 < list.size());
        else if (kFricatives.count(p))
            piece = fricative(p, kHeldSeconds * scale, f0Shift);
        else if (p == "w")
            piece = glide(p, kGlideSeconds * scale, f0Shift);
        else if (p == "hh")
            piece = breath(kGlideSeconds * scale, f0Shift);
        else if (kHeld.count(p))
            piece = held(p, kHeldSeconds * scale, f0Shift);
        else if (kGlides.count(p))
            piece = held(p, kGlideSeconds * scale, f0Shift);
        else if (kVowelWords.count(p))
            piece = held(p, kVowelSeconds * std::min(pace, 1.0), f0Shift);
        else
            piece = Speech::instance().phones(p, 1.3,
                                              f0Shift);  // an affricate and the like, as the voice says it
        pieces.push_back(std::move(piece));
    }
    Pcm out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A stop before another sound (the k of q and x) is released as loud as that sound goes on, so it is
        // heard and not lost under it.
        if (kStops.count(list[i]) && !kVoicedStops.count(list[i]) && i + 1 < pieces.size()) {
            const auto burst = frameRms(pieces[i]);
            const double top = burst.empty() ? 0 : *std::max_element(burst.begin(), burst.end());
            if (top > 0)
                pieces[i].gain(pieces[i + 1].activeRms() / top * std::pow(10.0, kClusterBurstDb / 20.0));
        }
        out.append(pieces[i]);
    }
    return out;
}

}  // namespace assetgen
