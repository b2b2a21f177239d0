// The rules the content compiler holds every page of the course to, beyond what each component checks.
#include <gtest/gtest.h>

#include <string>

#include "platform/movie/MovieParser.hpp"
#include "platform/movie/MovieValidator.hpp"
#include "vu/tamble/TambleFixture.hpp"

namespace {

// Checks how many problems the validator reports for a page that places several components which
// wait for the page audio player's start. `check` wraps the given placeholders in a one-page
// movie, then parses and validates it against the registry that the base fixture filled, so no
// clip is built and no audio plays. Several placeholders are passed as one string joined with ",
// ", because the text goes straight into a JSON array.
class PageRulesTest : public tamble_test::TambleFixture {
protected:
    // The problems of a one-page movie whose page places these placeholders.
    static std::vector<platform::MovieValidator::Problem> check(const std::string& placeholders) {
        const auto movie = platform::MovieParser::parse(
            R"({"frames": 2, "children": [{"kind": "clip", "frames": 2, "children": [)" + placeholders +
                "]}]}",
            "content/P/root.json", platform::ClassRegistry::instance());
        return platform::MovieValidator::validate(movie, platform::ClassRegistry::instance());
    }
};

TEST_F(PageRulesTest, APageHasOneFollowerOfThePageAudioPlayersStartAtMost) {
    const std::string song = R"({"kind": "placeholder", "setup": {"type": "SONG", "controller": true}})";
    const std::string reading =
        R"({"kind": "placeholder", "setup": {"type": "KARAOKE_CONTROLLER", "controller": true}})";
    const std::string waiting =
        R"({"kind": "placeholder", "setup": {"type": "MCHOICE_EXERCISE", "controller": true,
        "params": {"isAudioPlayerDependent": true}}})";
    // Differs from `waiting` in the flag alone, so a different count between the two comes from
    // that flag and not from the exercise type.
    const std::string notWaiting =
        R"({"kind": "placeholder", "setup": {"type": "MCHOICE_EXERCISE", "controller": true,
        "params": {"isAudioPlayerDependent": false}}})";
    // The container is a follower itself: with a waiting exercise inside there are two followers
    // and one problem, with this one inside there is one follower and none.
    const std::string container = R"({"kind": "placeholder", "setup": {"type": "AUDIO_DEPENDENT_CONTAINER",
        "controller": true}, "children": [)" +
                                  notWaiting + "]}";
    struct Case {
        const char* what;
        std::string page;
        // Each follower after the first is one problem, so three followers give 2.
        size_t problems;
    };
    for (const Case& c :
         {Case{"one song", song, 0},
          Case{"an exercise that does not wait, beside a reading", reading + ", " + notWaiting, 0},
          Case{"a song and a reading", song + ", " + reading, 1},
          Case{"a waiting exercise beside a song", waiting + ", " + song, 1},
          Case{"a container with a waiting exercise inside",
               R"({"kind": "placeholder", "setup": {"type": "AUDIO_DEPENDENT_CONTAINER",
                                  "controller": true}, "children": [)" +
                   waiting + "]}",
               1},
          Case{"a container whose exercise does not wait", container, 0},
          Case{"three followers", song + ", " + reading + ", " + waiting, 2}}) {
        const auto problems = check(c.page);
        EXPECT_EQ(problems.size(), c.problems) << c.what;
        // The count alone could be met by some other complaint about the page, so every problem
        // must also be about this rule.
        for (const auto& p : problems)
            EXPECT_NE(p.describe().find("follows the page audio player"), std::string::npos) << p.describe();
    }
}

}  // namespace
