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
const std::set<std::string> kHeld = {"f", "l", "m", "n", "r", "s", "v", "z", "sh", "zh", "th", "dh"};
const std::set<std::string> kGlides = {"hh", "w", "y"};
const std::set<std::string> kNoisy = {"f", "s", "sh", "th", "hh"};
// The word each short vowel is taught with: the vowel is cut from it, so it keeps that word's colour.
const std::map<std::string, std::string> kVowelWords = {
    {"ae", "ae n t"}, {"eh", "eh g"}, {"ih", "ih ng k"}, {"aa", "aa k t"}, {"ah", "ah p"}};

std::vector<double> frameRms(const Pcm& pcm) {
    std::vector<double> out;
    for (std::size_t i = 0; i + kFrame <= pcm.samples.size(); i += kFrame) out.push_back(pcm.rms(i, i + kFrame));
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
    while (start + 1 < core.samples.size() && !(core.samples[start] <= 0 && core.samples[start + 1] > 0)) ++start;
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

// A noisy stretch held as long as asked: overlapping Hann windows taken from it at set places.
Pcm holdNoise(const Pcm& core, double seconds) {
    const std::size_t w = std::min<std::size_t>(kRate / 25, core.samples.size());
    const std::size_t hop = w / 2;
    const std::size_t total = Pcm::frames(seconds);
    Pcm out(total + w);
    unsigned state = 12345u;
    const double level = core.rms(0, core.samples.size());
    for (std::size_t at = 0; at < total; at += hop) {
        state = state * 1664525u + 1013904223u;
        const std::size_t from = core.samples.size() > w ? (state >> 8) % (core.samples.size() - w) : 0;
        // Every window at the core's level: noise held evenly.
        const double g = level / std::max(core.rms(from, from + w), 1e-9);
        for (std::size_t i = 0; i < w; ++i) {
            const double hann = std::sin(std::numbers::pi * double(i) / double(w));
            out.samples[at + i] += float(g * hann * core.samples[from + i]);
        }
    }
    out.samples.resize(total);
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
    const auto timed = Speech::instance().timedPhones(word != kVowelWords.end() ? word->second : phone, 2.0, f0Shift);
    const auto rms = frameRms(timed.audio);
    // Where the phone is heard: for a vowel up to its own segment's end (the consonant after it is not
    // wanted), the rest the whole wave; the segment times only bound the search.
    std::size_t to = rms.size();
    if (word != kVowelWords.end()) to = std::size_t(phoneEnd(timed, 0) * 100) + 3;
    const auto [a, b] = audible(rms, 0, to, 12);
    if (b <= a + 2) throw std::runtime_error("letter sound: the voice said nothing heard for '" + phone + "'");
    // The steadiest part: the middle half of what is heard, at most 120 ms of it.
    const std::size_t n = b - a;
    const std::size_t mid = a + n / 2;
    const std::size_t half = std::clamp<std::size_t>(n / 4, 2, 6);
    Pcm core = slice(timed.audio, (mid - half) * kFrame, (mid + half) * kFrame);
    const std::size_t period = kNoisy.count(phone) ? 0 : periodOf(core);
    Pcm out = period ? holdVoiced(core, period, seconds) : holdNoise(core, seconds);
    out.fadeIn(kNoisy.count(phone) ? 0.04 : 0.025);
    out.fadeOut(0.07);
    return out;
}

// A stop's burst with as little of the vowel after it as the voice allows.
Pcm stop(const std::string& phone, double f0Shift) {
    const auto timed = Speech::instance().timedPhones(phone + " ax", 1.0, f0Shift);
    const auto rms = frameRms(timed.audio);
    double top = 0;
    for (double r : rms) top = std::max(top, r);
    // The burst: the first frame after the leading pause that rises to a tenth of the loudest.
    std::size_t onset = 0;
    while (onset < rms.size() && rms[onset] < top * 0.1) ++onset;
    const std::size_t begin = onset > 0 ? (onset - 1) * kFrame : 0;
    const double keep = kVoicedStops.count(phone) ? 0.075 : 0.065;
    Pcm out = slice(timed.audio, begin, begin + Pcm::frames(keep) + kFrame);
    out.fadeIn(0.002);
    out.fadeOut(0.03);
    return out;
}

}  // namespace

Pcm LetterSound::make(const std::string& phones, double f0Shift, double pace) {
    std::istringstream in(phones);
    std::vector<std::string> list;
    for (std::string p; in >> p;) list.push_back(p);
    Pcm out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& p = list[i];
        Pcm piece;
        // After a stop (the k of q and x) the next sound is held a little less.
        const double scale = (i > 0 ? 0.7 : 1.0) * std::min(pace, 1.0);
        if (kStops.count(p))
            piece = stop(p, f0Shift);
        else if (kHeld.count(p))
            piece = held(p, kHeldSeconds * scale, f0Shift);
        else if (kGlides.count(p))
            piece = held(p, kGlideSeconds * scale, f0Shift);
        else if (kVowelWords.count(p))
            piece = held(p, kVowelSeconds * std::min(pace, 1.0), f0Shift);
        else
            piece = Speech::instance().phones(p, 1.3, f0Shift);  // an affricate and the like, as the voice says it
        out.append(piece);
    }
    return out;
}

}  // namespace assetgen
