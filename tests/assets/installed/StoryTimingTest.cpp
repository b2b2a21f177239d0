// The stories' narrations keep time with their bubbles: every word and picture that lights up is heard
// from within one sampling interval (64 ms) of its start, in the installed recordings, against the times
// the installed story movies carry.
#include "assets/AudioCheck.hpp"
#include "assets/installed/Installed.hpp"

#include "assetgen/MediaProbe.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::Pcm;
using assets_test::AudioCheck;

const fs::path kCourse = fs::path(COURSE_DIR);

std::string folder(int story) {
    return "{Storytime}/Storytime " + std::to_string(story) + "/Activity 1";
}

void bubblesIn(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
    if (node.is_object()) {
        if (node.value("kind", "") == "placeholder" && node.contains("setup") &&
            node["setup"].value("type", "") == "STORY_BUBBLE")
            out.push_back(node["setup"]["params"]);
        for (const auto& [key, value] : node.items()) bubblesIn(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) bubblesIn(value, out);
    }
}

struct Piece {
    int start, end;
    std::string what;
};

// What is said of a bubble: its words (a mark lights with its picture and is not said) and its pictures,
// in time order.
std::vector<Piece> pieces(const nlohmann::json& params) {
    std::vector<Piece> out;
    for (const auto& item : params["props"]) {
        const int start = item["startTime"], end = item["endTime"];
        if (item["$record"] == "KaraokeImageProps") {
            out.push_back({start, end, "picture " + std::to_string(int(item["imageIndex"]))});
            continue;
        }
        const std::string s = item["string"];
        if (std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; }))
            out.push_back({start, end, s});
    }
    std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.start < b.start; });
    return out;
}

class StoryTiming : public testing::TestWithParam<int> {
protected:
    void SetUp() override { assets_test::requireInstalledAssets(); }
};

TEST_P(StoryTiming, EveryLitPieceIsHeardWithinOneSampleOfItsStart) {
    const int story = GetParam();
    std::ifstream in(kCourse / "externalSWF" / folder(story) / "root.json");
    ASSERT_TRUE(in) << folder(story);
    std::vector<nlohmann::json> bubbles;
    bubblesIn(nlohmann::json::parse(in), bubbles);
    ASSERT_EQ(bubbles.size(), story == 3 ? 8u : 7u);
    for (const auto& bubble : bubbles) {
        const std::string audio = bubble["audio"];
        SCOPED_TRACE(audio);
        const Pcm pcm = assetgen::MediaProbe::decodeAudio(kCourse / "assets/sounds" / folder(story) / audio);
        const auto said = pieces(bubble);
        ASSERT_FALSE(said.empty());
        // The narration lasts at least as long as its last item.
        EXPECT_GE(pcm.seconds() * 1000.0,
                  double(std::max_element(said.begin(), said.end(), [](auto& a, auto& b) {
                             return a.end < b.end;
                         })->end));
        for (size_t k = 0; k < said.size(); ++k) {
            const Piece& p = said[k];
            // A piece too short to be said by itself (the 40 ms "A") runs on into the one after it.
            if (k > 0 && p.start - said[k - 1].start < 100) continue;
            // The piece before may run on until 30 ms before this one starts; the first has a quiet lead-in.
            const double quietFrom = k > 0 ? p.start - 25.0 : p.start - 64.0;
            const auto onset = AudioCheck::onsetMs(pcm, quietFrom, p.start + 600.0, AudioCheck::kSpeechOnset);
            ASSERT_TRUE(onset) << "\"" << p.what << "\" at " << p.start << " ms is not heard";
            EXPECT_GT(*onset, quietFrom)
                << "\"" << p.what << "\" at " << p.start << " ms: sound already playing";
            EXPECT_LE(*onset, p.start + 64.0)
                << "\"" << p.what << "\" at " << p.start << " ms heard from " << *onset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryTiming, testing::Range(1, 4));

}  // namespace
