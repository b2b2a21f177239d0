// Checks the generated assets in the built installation folder, as the course will read them.
#include "assets/AudioCheck.hpp"
#include "assets/installed/Installed.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/Catalog.hpp"
#include "assetgen/MediaProbe.hpp"
#include "assetgen/Plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::Pcm;
using assets_test::AudioCheck;

const fs::path kAssets = fs::path(COURSE_DIR) / "assets";

// Every word the shell, the games and the content show or say.
const std::vector<std::string> kWords = {
    "ant",    "apple",  "ball",       "bee",      "birds",    "box",          "boy",      "cat",
    "clock",  "dog",    "drum",       "egg",      "elephant", "fox",          "frog",     "giraffe",
    "girl",   "glass",  "hat",        "igloo",    "ink",      "jam",          "kids",     "kitten",
    "koala",  "lemon",  "lion",       "magician", "man",      "monster",      "moon",     "mouse",
    "nest",   "net",    "nose",       "nut",      "octopus",  "olive",        "omelette", "orange",
    "ox",     "panda",  "parrot",     "pen",      "pony",     "queen",        "question", "quilt",
    "quiz",   "rabbit", "ring",       "robot",    "rocket",   "rollerskates", "seal",     "six",
    "snake",  "star",   "sun",        "taxi",     "tea",      "teacher",      "tent",     "tiger",
    "tree",   "ugly",   "umbrella",   "under",    "up",       "van",          "vase",     "violet",
    "violin", "watch",  "watermelon", "well",     "window",   "woman",        "yacht",    "yellow",
    "yogurt", "yoyo",   "zebra",      "zero",     "zip",      "zoo"};

const std::vector<std::string> kEffects = {
    "correct",          "wrong",         "cheer",          "successAnimation", "audioPelmanismWrong",
    "puzzleMatchWrong", "balloonsWrong", "balloonsCorrect"};
const std::vector<std::string> kLoops = {"musicPelmanism",    "musicToyBox",   "musicPuzzleGame",
                                         "musicFrogLakeGame", "musicMazeGame", "musicBalloonsGame"};

struct SoundRow {
    std::string path;
    double minSeconds;
    double maxSeconds;
};

std::vector<SoundRow> requiredSounds() {
    std::vector<SoundRow> rows;
    for (const auto& e : kEffects) {
        rows.push_back({"sounds/" + e + ".mp3", 0.3, 4.0});
    }
    for (const auto& m : kLoops) {
        rows.push_back({"sounds/" + m + ".mp3", 20.0, 40.0});
    }
    for (const auto& w : kWords) {
        rows.push_back({assetgen::Plan::poolPath(w), 0.3, 2.5});
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string l(1, c);
        rows.push_back({assetgen::Plan::poolPath(l), 0.12, 1.0});
        rows.push_back({assetgen::Plan::poolPath(l + "Letter"), 0.2, 1.6});
        rows.push_back({assetgen::Plan::poolPath(l + "LetterSound"), 0.6, 2.8});
    }
    return rows;
}

std::vector<std::string> requiredPictures() {
    std::vector<std::string> paths;
    for (const auto& w : kWords) {
        paths.push_back("images/words/" + w + ".png");
        paths.push_back("images/words/128/" + w + ".png");
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        for (const std::string prefix : {"images/letters/", "images/letters/128/"}) {
            paths.push_back(prefix + "upper" + c + ".png");
            paths.push_back(prefix + "lower" + c + ".png");
        }
    }
    return paths;
}

double db(double linear) {
    return 20.0 * std::log10(std::max(linear, 1e-9));
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstalledAssets : public testing::Test {
protected:
    void SetUp() override { assets_test::requireInstalledAssets(); }

    // Decodes a sound and checks what every sound must be; empty when it cannot be read.
    static Pcm heard(const std::string& path) {
        const fs::path file = kAssets / path;
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << path << " is missing";
            return {};
        }
        Pcm pcm;
        try {
            pcm = assetgen::MediaProbe::decodeAudio(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << path << " does not decode: " << e.what();
            return {};
        }
        // A letter's sound ("n.mp3", wherever it is placed) is levelled as it is heard beside the vowels of a
        // word: a hiss or a burst up to 21 dB under the voice's -18 dBFS (-39, and a little for the encoding).
        const bool letterSound = fs::path(path).stem().string().size() == 1;
        EXPECT_GT(db(pcm.activeRms()), letterSound ? -42.0 : -30.0) << path << " is (nearly) silent";
        EXPECT_LT(pcm.peak(), 1.0f) << path << " clips";
        return pcm;
    }

    static void checkPicture(const std::string& path) {
        const fs::path file = kAssets / path;
        assetgen::SurfacePtr s(cairo_image_surface_create_from_png(file.string().c_str()));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
            ADD_FAILURE() << path << " is missing or not a PNG";
            return;
        }
        const int w = cairo_image_surface_get_width(s.get());
        const int h = cairo_image_surface_get_height(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        const unsigned char* data = cairo_image_surface_get_data(s.get());
        auto alpha = [&](int x, int y) {
            return reinterpret_cast<const std::uint32_t*>(data +
                                                          static_cast<std::ptrdiff_t>(y) * stride)[x] >>
                   24;
        };
        EXPECT_EQ(alpha(0, 0) + alpha(w - 1, 0) + alpha(0, h - 1) + alpha(w - 1, h - 1), 0u)
            << path << " has a corner that is not transparent";
        long drawn = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                drawn += alpha(x, y) > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, static_cast<long>(w) * h / 20) << path << " is (nearly) empty";
    }
};

TEST_F(InstalledAssets, RequiredSoundsDecodeWithPlausibleLengthAndAreHeard) {
    for (const auto& row : requiredSounds()) {
        const Pcm pcm = heard(row.path);
        if (!pcm.samples.empty()) {
            EXPECT_GE(pcm.seconds(), row.minSeconds) << row.path;
            EXPECT_LE(pcm.seconds(), row.maxSeconds) << row.path;
        }
    }
}

TEST_F(InstalledAssets, RequiredPicturesAreDrawnOnTransparentSquares) {
    for (const auto& path : requiredPictures()) {
        checkPicture(path);
    }
}

// Whatever the tables list beyond the required set is checked the same way.
TEST_F(InstalledAssets, EveryFileTheTablesListIsThereAndReadable) {
    const auto catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    const auto plan = assetgen::Plan::build(catalog);
    ASSERT_FALSE(plan.outputs.empty());
    for (const auto& out : plan.outputs) {
        const std::string ext = fs::path(out.path).extension().string();
        if (ext == ".mp3") {
            heard(out.path);
        } else if (ext == ".png" && plan.productOf(out).kind == assetgen::Product::Kind::Guide) {
            // A guide picture is a thin hidden path: readable, and clear where nothing is drawn.
            assetgen::SurfacePtr s(
                cairo_image_surface_create_from_png((kAssets / out.path).string().c_str()));
            EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << out.path;
        } else if (ext == ".png") {
            checkPicture(out.path);
        } else {
            EXPECT_TRUE(fs::is_regular_file(kAssets / out.path)) << out.path << " is missing";
        }
    }
}

TEST_F(InstalledAssets, TimedScriptsAreHeardAtTheirItemTimes) {
    const auto catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    for (const auto& p : catalog.placements) {
        const auto script = catalog.scripts.find(p.id);
        // A script with a tune under it is measured with the tune taken out (KaraokeTimingTest).
        if (script == catalog.scripts.end() || !script->second.tune.empty()) {
            continue;
        }
        const std::string path = assetgen::Plan::soundPath(p.folder, p.name);
        for (const auto& fault : AudioCheck::timingFaults(heard(path), script->second, 30.0)) {
            ADD_FAILURE() << path << ": " << fault;
        }
    }
}

TEST_F(InstalledAssets, LetterFilesFollowTheConvention) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string l(1, c);
        const Pcm sound = heard(assetgen::Plan::poolPath(l));
        const Pcm name = heard(assetgen::Plan::poolPath(l + "Letter"));
        const Pcm both = heard(assetgen::Plan::poolPath(l + "LetterSound"));
        EXPECT_NE(bytesOf(kAssets / assetgen::Plan::poolPath(l)),
                  bytesOf(kAssets / assetgen::Plan::poolPath(l + "Letter")))
            << "the sound of " << l << " is its name";
        // The name, a pause, then the sound: longer than both together, with a clear pause inside that
        // neither of them has.
        EXPECT_GT(both.seconds(), sound.seconds() + name.seconds() - 0.15) << l;
        EXPECT_GE(AudioCheck::longestInnerQuietMs(both, AudioCheck::kSpeechOnset), 150.0)
            << l << "LetterSound";
        EXPECT_LT(AudioCheck::longestInnerQuietMs(name, AudioCheck::kSpeechOnset), 150.0) << l << "Letter";
    }
}

// The letter sounds, measured on the files as a child hears them.
namespace sound {

// Level (dBFS) of each 10 ms frame, or of each `ms` frame.
std::vector<double> levels(const Pcm& pcm, int ms = 10) {
    std::vector<double> out;
    const std::size_t f = Pcm::kRate / 1000 * std::size_t(ms);
    for (std::size_t i = 0; i + f <= pcm.samples.size(); i += f) out.push_back(db(pcm.rms(i, i + f)));
    return out;
}

// The part below 900 Hz, where voicing lives (two-pole low-pass, run twice).
Pcm below900(const Pcm& pcm) {
    const double w = std::tan(3.14159265358979 * 900.0 / Pcm::kRate), q = std::sqrt(0.5);
    const double n = 1.0 / (1.0 + w / q + w * w);
    const double b0 = w * w * n, b1 = 2 * b0, a1 = 2 * (w * w - 1) * n, a2 = (1 - w / q + w * w) * n;
    Pcm out = pcm;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (auto& v : out.samples) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = static_cast<float>(y);
        }
    }
    return out;
}

// The frames [first, last) of the longest run within `withinDb` of the loudest frame.
std::pair<std::size_t, std::size_t> heldRun(const std::vector<double>& level, double withinDb) {
    const double top = *std::max_element(level.begin(), level.end());
    std::pair<std::size_t, std::size_t> best{0, 0};
    for (std::size_t i = 0; i < level.size();) {
        if (level[i] < top - withinDb) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < level.size() && level[j] >= top - withinDb) ++j;
        if (j - i > best.second - best.first) best = {i, j};
        i = j;
    }
    return best;
}

// Milliseconds from the first to the last frame within `dropDb` of the loudest.
double heardMs(const std::vector<double>& level, double dropDb) {
    const double top = *std::max_element(level.begin(), level.end());
    std::size_t first = level.size(), last = 0;
    for (std::size_t i = 0; i < level.size(); ++i)
        if (level[i] >= top - dropDb) first = std::min(first, i), last = i;
    return first <= last ? 10.0 * double(last - first + 1) : 0.0;
}

}  // namespace sound

// Continuants held about half a second at an even level, the voiced ones voiced to their end (their level
// below 900 Hz as even as the whole); h and y held as far as they go; w a glide; stops short.
TEST_F(InstalledAssets, LetterSoundsAreHeldOrShortAsTheyAreTaught) {
    struct Held {
        char letter;
        bool voiced;
        double minMs;
    };
    const Held held[] = {{'f', false, 420}, {'l', true, 420},  {'m', true, 420}, {'n', true, 420},
                         {'r', true, 420},  {'s', false, 420}, {'v', true, 420}, {'z', true, 420},
                         {'h', false, 260}, {'y', true, 260}};
    for (const auto& h : held) {
        SCOPED_TRACE(std::string(1, h.letter));
        const Pcm pcm = heard(assetgen::Plan::poolPath(std::string(1, h.letter)));
        if (pcm.samples.empty()) continue;
        // Over 30 ms, as the ear takes a level (noise flickers in shorter frames).
        const auto level = sound::levels(pcm, 30);
        // Held: a run of frames within 3 dB of the loudest lasts as long as the sound should.
        const auto [a, b] = sound::heldRun(level, 3.0);
        EXPECT_GE(30.0 * double(b - a), h.minMs);
        EXPECT_LE(30.0 * double(b - a), 700.0);
        if (!h.voiced) continue;
        // Voiced to the end: below 900 Hz the level stays within 4 dB over the whole held run.
        const auto low = sound::levels(sound::below900(pcm), 30);
        const auto [lo, hi] = std::minmax_element(low.begin() + long(a), low.begin() + long(b));
        EXPECT_LE(*hi - *lo, 4.0);
        // And that band carries the sound, not a hiss above it.
        EXPECT_GE(*lo, *std::max_element(level.begin() + long(a), level.begin() + long(b)) - 12.0);
    }
    {
        // w opens from rounded lips into the start of a vowel: longer than a stop, shorter than a held sound.
        const Pcm pcm = heard(assetgen::Plan::poolPath("w"));
        if (!pcm.samples.empty()) {
            const double ms = sound::heardMs(sound::levels(pcm), 20.0);
            EXPECT_GE(ms, 120.0) << "w";
            EXPECT_LE(ms, 450.0) << "w";
        }
    }
    for (char c : std::string("bdgkpt")) {
        SCOPED_TRACE(std::string(1, c));
        const Pcm pcm = heard(assetgen::Plan::poolPath(std::string(1, c)));
        if (pcm.samples.empty()) continue;
        const double ms = sound::heardMs(sound::levels(pcm), 30.0);
        EXPECT_GE(ms, 30.0);
        EXPECT_LE(ms, 140.0);
    }
}

TEST_F(InstalledAssets, MisspeltFileSaysTheRealWord) {
    EXPECT_EQ(bytesOf(kAssets / assetgen::Plan::poolPath("octapus")),
              bytesOf(kAssets / assetgen::Plan::poolPath("octopus")));
}

TEST_F(InstalledAssets, MusicLoopsJoinWithoutAClick) {
    for (const auto& m : kLoops) {
        const Pcm pcm = heard("sounds/" + m + ".mp3");
        if (pcm.samples.empty()) {
            continue;
        }
        const auto seam = AudioCheck::seam(pcm, 10.0);
        EXPECT_LE(seam.jump, 2.5f * seam.typicalNearby + 1e-4f)
            << m << ": the end steps by " << seam.jump << " to the start, the music beside it typically by "
            << seam.typicalNearby;
        // And the seam is inside the music, not a fade to silence.
        EXPECT_GT(AudioCheck::peakBetween(pcm, pcm.seconds() * 1000.0 - 50.0, pcm.seconds() * 1000.0), 0.003f)
            << m << " fades out at its end";
    }
}

TEST_F(InstalledAssets, MusicLoopsAreDistinct) {
    for (std::size_t i = 0; i < kLoops.size(); ++i) {
        for (std::size_t j = i + 1; j < kLoops.size(); ++j) {
            EXPECT_NE(bytesOf(kAssets / ("sounds/" + kLoops[i] + ".mp3")),
                      bytesOf(kAssets / ("sounds/" + kLoops[j] + ".mp3")))
                << kLoops[i] << " and " << kLoops[j];
        }
    }
}

// A letter has one colour everywhere: its pictures are filled with the colour of its row in letters.txt.
TEST_F(InstalledAssets, LetterPicturesAreFilledWithTheLettersColour) {
    const auto catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    ASSERT_EQ(catalog.letters.size(), 26u);
    for (const auto& row : catalog.letters) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(row.letter)));
        for (const std::string& name : {std::string("upper") + upper, std::string("lower") + upper}) {
            const fs::path file = kAssets / ("images/letters/" + name + ".png");
            assetgen::SurfacePtr s(cairo_image_surface_create_from_png(file.string().c_str()));
            ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << file;
            const int w = cairo_image_surface_get_width(s.get());
            const int h = cairo_image_surface_get_height(s.get());
            const int stride = cairo_image_surface_get_stride(s.get());
            const unsigned char* data = cairo_image_surface_get_data(s.get());
            std::map<std::uint32_t, long> opaque;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(
                        data + static_cast<std::ptrdiff_t>(y) * stride)[x];
                    if ((argb >> 24) == 0xFF) {
                        ++opaque[argb & 0xFFFFFF];
                    }
                }
            }
            ASSERT_FALSE(opaque.empty()) << name;
            const auto most =
                std::max_element(opaque.begin(), opaque.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_EQ(most->first, row.colour) << name << " is mostly " << std::hex << most->first;
        }
    }
}

TEST_F(InstalledAssets, IntroShowsTheLettersArrivingOnTheStageColourWithSound) {
    const fs::path file = kAssets / "videos/intro.mp4";
    ASSERT_TRUE(fs::is_regular_file(file));
    const auto video = assetgen::MediaProbe::decodeVideo(file, {0, 150});
    EXPECT_EQ(video.width, 1024);
    EXPECT_EQ(video.height, 768);
    EXPECT_GE(video.seconds, 6.0);
    EXPECT_LE(video.seconds, 10.0);
    ASSERT_GT(video.frames, 150);
    // Share of pixels far from the stage colour: none at the start, the letters at the end.
    auto inked = [](const std::vector<std::uint8_t>& rgb) {
        const int r = (COURSE_STAGE_COLOUR >> 16) & 0xFF, g = (COURSE_STAGE_COLOUR >> 8) & 0xFF,
                  b = COURSE_STAGE_COLOUR & 0xFF;
        long far = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            const int d = std::abs(rgb[i] - r) + std::abs(rgb[i + 1] - g) + std::abs(rgb[i + 2] - b);
            far += d > 120 ? 1 : 0;
        }
        return static_cast<double>(far) / static_cast<double>(rgb.size() / 3);
    };
    EXPECT_LT(inked(video.pictures[0]), 0.01) << "the intro does not start on the stage colour";
    EXPECT_GT(inked(video.pictures[1]), 0.04) << "no letters have arrived";
    const Pcm sound = heard("videos/intro.mp4");
    EXPECT_NEAR(sound.seconds(), video.seconds, 0.1);
}

}  // namespace
