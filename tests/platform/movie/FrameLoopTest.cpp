#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "MovieTestSupport.hpp"
#include "platform/core/Log.hpp"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// Frame scripts that send their clip from frame to frame: a chain that ends settles where it ends; one
// that comes back for ever stops the clip with one logged error, however long the course then plays.
TEST_F(MovieTest, FrameLoop_ScriptsThatJumpBackAndForthSettleOrStopWithOneError) {
    struct Case {
        const char* what;
        int frames;
        std::string scripts;  // of the clip "loop"
        int settlesAt;        // 0: a loop, stopped with one error
    };
    std::string chain;  // each of 100 frames goes on to the next, the last stops
    for (int f = 1; f < 100; ++f)
        chain += "\"" + std::to_string(f) + R"(": {"gotoAndPlay": )" + std::to_string(f + 1) + "}, ";
    chain += R"("100": "stop")";
    const Case cases[] = {
        {"two frames playing each other", 2, R"("1": {"gotoAndPlay": 2}, "2": {"gotoAndPlay": 1})", 0},
        {"two frames stopping at each other", 2, R"("1": {"gotoAndStop": 2}, "2": {"gotoAndStop": 1})", 0},
        {"three frames in a cycle", 3,
         R"("1": {"gotoAndPlay": 2}, "2": {"gotoAndStop": 3}, "3": {"gotoAndPlay": 1})", 0},
        {"scripts of several go-tos each", 2,
         R"("1": [{"gotoAndPlay": 2}, {"gotoAndStop": 2}, {"gotoAndPlay": 2}],
            "2": [{"gotoAndPlay": 1}, {"gotoAndStop": 1}, {"gotoAndPlay": 1}])",
         0},
        {"a go-to that ends on a stopping frame", 3, R"("1": {"gotoAndPlay": 2}, "2": {"gotoAndStop": 3})",
         3},
        {"a chain through 100 frames", 100, chain, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        auto doc =
            show(R"({"symbols": {"Loop": {"frames": )" + std::to_string(c.frames) + R"(, "scripts": {)" +
                 c.scripts + R"(}}}, "children": [{"kind": "clip", "symbol": "Loop", "name": "loop"}]})");
        auto loop = std::dynamic_pointer_cast<TimelineClip>(doc->getChildByName("loop"));
        ASSERT_TRUE(loop);
        FrameScriptQueue::drainAll();
        runtime.scheduler().advanceTicks(30);
        Log::setSink(previous);

        EXPECT_FALSE(loop->isPlaying());
        if (c.settlesAt) {
            EXPECT_EQ(loop->currentFrame(), c.settlesAt);
            EXPECT_THAT(errors, ::testing::IsEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
            EXPECT_THAT(errors.front(),
                        HasSubstr("test.json: /symbols/Loop: clip \"loop\": frame scripts go from "
                                  "frame to frame without end; stopped at frame"));
        }
        stage->removeChildren();
    }
}

}  // namespace
}  // namespace platform::testing
