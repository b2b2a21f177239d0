// The generated karaoke recordings keep time with the content that lights and moves with them: every
// read piece of a reading is heard from within one sampling interval (64 ms) of its start, every sung
// part of a song from within one interval of the song controller (32 ms). Onsets are measured in the
// installed files themselves, against the times the installed movies carry. The songs are sung: each
// part is heard on the note of the melody its script gives it.
#include "assets/AudioCheck.hpp"
#include "assets/installed/Installed.hpp"

#include "assetgen/Catalog.hpp"
#include "assetgen/MediaProbe.hpp"
#include "assetgen/Synth.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::Pcm;
using assets_test::AudioCheck;

const fs::path kCourse = fs::path(COURSE_DIR);

struct Timed {
    int start;
    std::string what;
};

nlohmann::json movie(int unit, const std::string& activity) {
    std::ifstream in(kCourse / "externalSWF" / ("{Unit " + std::to_string(unit) + "}") / activity /
                     "root.json");
    return nlohmann::json::parse(in);
}

void placeholdersOf(const nlohmann::json& node, const std::string& type, std::vector<nlohmann::json>& out) {
    if (node.is_object()) {
        if (node.value("kind", "") == "placeholder" && node.contains("setup") &&
            node["setup"].value("type", "") == type)
            out.push_back(node);
        for (const auto& [key, value] : node.items()) placeholdersOf(value, type, out);
    } else if (node.is_array()) {
        for (const auto& value : node) placeholdersOf(value, type, out);
    }
}

// The read pieces of a reading: text items with a letter in them (a mark lights but is not read).
std::vector<Timed> readPieces(int unit) {
    std::vector<nlohmann::json> found;
    placeholdersOf(movie(unit, "Lesson 2/Activity 1"), "KARAOKE_CONTROLLER", found);
    std::vector<Timed> out;
    if (found.size() != 1) return out;
    for (const auto& item : found[0]["setup"]["params"]["props"]) {
        if (item["$record"] != "KaraokeTextProps") continue;
        const std::string s = item["string"];
        if (std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; })) continue;
        out.push_back({item["startTime"], s});
    }
    return out;
}

std::vector<Timed> sungParts(int unit) {
    std::vector<nlohmann::json> found;
    placeholdersOf(movie(unit, "Lesson 1/Activity 3"), "KARAOKE_GUIDE", found);
    std::vector<Timed> out;
    for (const auto& line : found)
        for (const auto& pair : line["setup"]["params"]["times"]) out.push_back({pair[0], "part"});
    return out;
}

fs::path sound(int unit, const std::string& activity, const std::string& name) {
    return kCourse / "assets/sounds" / ("{Unit " + std::to_string(unit) + "}") / activity / name;
}

// The song with its tune taken out: the tune is made again exactly as the generator makes it, lined up
// with the decoded file and scaled to it over the intro, where nothing is sung, and subtracted.
Pcm voiceOf(const Pcm& song, const std::string& scriptId) {
    static const auto catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    const auto& script = catalog.scripts.at(scriptId);
    const Pcm tune =
        assetgen::Synth::render(catalog.tunes.at(script.tune), [](const auto&) { return Pcm(); });
    const auto& x = song.samples;
    const auto& t = tune.samples;
    auto backing = [&](std::ptrdiff_t i) { return i < 0 ? 0.0f : t[static_cast<std::size_t>(i) % t.size()]; };
    const std::size_t from = Pcm::frames(1.0), to = Pcm::frames(4.5);
    auto dot = [&](std::ptrdiff_t lag, std::size_t step) {
        double sum = 0;
        for (std::size_t i = from; i < to; i += step)
            sum += x[i] * backing(static_cast<std::ptrdiff_t>(i) - lag);
        return sum;
    };
    std::ptrdiff_t best = 0;
    double bestDot = -1e30;
    for (std::ptrdiff_t lag = -2048; lag <= 2048; lag += 4)
        if (double d = dot(lag, 3); d > bestDot) bestDot = d, best = lag;
    for (std::ptrdiff_t lag = best - 4; lag <= best + 4; ++lag)
        if (double d = dot(lag, 1); d > bestDot) bestDot = d, best = lag;
    double bb = 0;
    for (std::size_t i = from; i < to; ++i)
        bb += backing(static_cast<std::ptrdiff_t>(i) - best) * backing(static_cast<std::ptrdiff_t>(i) - best);
    const double scale = bb > 0 ? dot(best, 1) / bb : 0;
    Pcm voice(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        voice.samples[i] = x[i] - static_cast<float>(scale) * backing(static_cast<std::ptrdiff_t>(i) - best);
    return voice;
}

// The voice's pitch (Hz) in `ms` to `ms` + 46 ms, by the normalised difference of the signal with itself,
// between 140 and 600 Hz (the voice sings from g3 up); 0 where nothing periodic sounds.
double pitchAt(const Pcm& pcm, double ms) {
    const std::size_t n = 2048, from = Pcm::frames(ms / 1000.0);
    if (from + 2 * n > pcm.samples.size()) return 0;
    const float* x = pcm.samples.data() + from;
    const int minLag = static_cast<int>(Pcm::kRate / 600.0), maxLag = static_cast<int>(Pcm::kRate / 140.0);
    std::vector<double> d(static_cast<std::size_t>(maxLag) + 2, 0.0);
    double running = 0;
    int best = 0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double diff = x[i] - x[i + static_cast<std::size_t>(lag)];
            sum += diff * diff;
        }
        running += sum;
        d[static_cast<std::size_t>(lag)] = running > 0 ? sum * lag / running : 1;
    }
    // The deepest dip, then the first dip nearly as deep: a period's multiples dip as well, often a
    // little deeper where a backing is left in the signal.
    for (int lag = minLag; lag <= maxLag; ++lag)
        if (best == 0 || d[static_cast<std::size_t>(lag)] < d[static_cast<std::size_t>(best)]) best = lag;
    const double deepest = d[static_cast<std::size_t>(best)];
    for (int lag = minLag; lag < best; ++lag) {
        const double v = d[static_cast<std::size_t>(lag)];
        if (v <= deepest + 0.12 && v <= d[static_cast<std::size_t>(lag) - 1] &&
            v <= d[static_cast<std::size_t>(lag) + 1]) {
            best = lag;
            break;
        }
    }
    return deepest < 0.4 ? Pcm::kRate / best : 0;
}

class KaraokeTiming : public testing::TestWithParam<int> {
protected:
    void SetUp() override { assets_test::requireInstalledAssets(); }
};

// How many of the script's items have a pitch to measure in the installed song, and how many of those are
// heard within a semitone of their note; `off` lists the others.
struct Sung {
    int measured = 0, onNote = 0;
    std::string off;
};
Sung sungNotes(const std::string& scriptId, const fs::path& file) {
    static const auto catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    const auto& items = catalog.scripts.at(scriptId).items;
    const Pcm voice = voiceOf(assetgen::MediaProbe::decodeAudio(file), scriptId);
    Sung out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto& item = items[k];
        if (item.noteMidi <= 0) {
            out.off += " " + std::to_string(item.startMs) + " ms (spoken)";
            continue;
        }
        const double note = 440.0 * std::pow(2.0, (item.noteMidi - 69) / 12.0);
        // The middle of the part's vowels: a little after its start, before it is over.
        const int end = item.endMs.value_or(k + 1 < items.size() ? items[k + 1].startMs : item.startMs + 400);
        std::vector<double> cents;
        for (double at = item.startMs + 60.0; at + 46 <= end - 40.0; at += 23)
            if (const double f = pitchAt(voice, at); f > 0) cents.push_back(1200 * std::log2(f / note));
        if (cents.empty()) continue;
        ++out.measured;
        std::nth_element(cents.begin(), cents.begin() + static_cast<std::ptrdiff_t>(cents.size() / 2),
                         cents.end());
        const double median = cents[cents.size() / 2];
        if (std::abs(median) <= 100)
            ++out.onNote;
        else
            out.off += " " + std::to_string(item.startMs) + " ms (" +
                       std::to_string(static_cast<int>(median)) + " cents)";
    }
    return out;
}

TEST_P(KaraokeTiming, EverySungPartIsSungOnItsNote) {
    const int unit = GetParam();
    const Sung sung =
        sungNotes("songUnit" + std::to_string(unit), sound(unit, "Lesson 1/Activity 3", "song.mp3"));
    // A word without a held vowel ("six", "sss") gives no pitch to measure; nearly all do.
    EXPECT_GE(sung.measured, 26);
    EXPECT_GE(sung.onNote, sung.measured - 1) << "off their notes:" << sung.off;
}

TEST(KaraokeTiming, TheAlphabetSongIsSungOnItsMelody) {
    ASSERT_NO_FATAL_FAILURE(assets_test::requireInstalledAssets());
    const Sung sung = sungNotes("alphabetSong", kCourse / "assets/sounds/{Songs}/The Alphabet/song.mp3");
    EXPECT_GE(sung.measured, 40);  // of its 44 letters and words
    EXPECT_GE(sung.onNote, sung.measured - 2) << "off their notes:" << sung.off;
}

TEST_P(KaraokeTiming, EveryReadPieceIsHeardWithinOneSampleOfItsStart) {
    const int unit = GetParam();
    const auto pieces = readPieces(unit);
    ASSERT_FALSE(pieces.empty());
    const Pcm pcm = assetgen::MediaProbe::decodeAudio(sound(unit, "Lesson 2/Activity 1", "karaoke.mp3"));
    for (const auto& p : pieces) {
        const auto onset =
            AudioCheck::onsetMs(pcm, p.start - 64.0, p.start + 600.0, AudioCheck::kSpeechOnset);
        ASSERT_TRUE(onset) << "\"" << p.what << "\" at " << p.start << " ms is not heard";
        EXPECT_GT(*onset, p.start - 64.0)
            << "\"" << p.what << "\" at " << p.start << " ms: sound already playing";
        EXPECT_LE(*onset, p.start + 64.0)
            << "\"" << p.what << "\" at " << p.start << " ms heard from " << *onset;
    }
}

TEST_P(KaraokeTiming, EverySungPartStartsWithinOneSampleOfItsTime) {
    const int unit = GetParam();
    const auto parts = sungParts(unit);
    ASSERT_EQ(parts.size(), 30u);
    const Pcm pcm = assetgen::MediaProbe::decodeAudio(sound(unit, "Lesson 1/Activity 3", "song.mp3"));
    ASSERT_GT(pcm.seconds(), 43.5);
    const Pcm voice = voiceOf(pcm, "songUnit" + std::to_string(unit));
    // What is left of the tune where nothing is sung sets how quiet "nothing" is.
    const float rest = AudioCheck::peakBetween(voice, 1000.0, 5000.0);
    // The voice comes out quieter than on its own, under the tune and the limit that keeps both from
    // clipping; -68 dBFS still lies well above what is left of the tune.
    const float threshold = std::max(rest * 4.0f, 0.0004f);
    for (const auto& p : parts) {
        const auto onset = AudioCheck::onsetMs(voice, p.start - 32.0, p.start + 400.0, threshold);
        ASSERT_TRUE(onset) << "the part at " << p.start << " ms is not heard";
        EXPECT_GT(*onset, p.start - 32.0) << "the part at " << p.start << " ms: a voice already sounding";
        EXPECT_LE(*onset, p.start + 32.0) << "the part at " << p.start << " ms heard from " << *onset;
    }
}

INSTANTIATE_TEST_SUITE_P(Units, KaraokeTiming, testing::Range(1, 14));

}  // namespace
