#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/ExerciseTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/containers/activities/tracing/LettersTraceController.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::activities::tracing::LettersTraceController;
using Strings = std::vector<std::string>;

// "{Writing}": two letters, each written by its controller in two clips (6 and 8 frames); the first says
// "tap.mp3" when it starts writing, the second writes in silence.
class Writing : public OnFixtures<ExerciseTest> {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        auto found = openSettled<LettersTraceController>("{Writing}");
        ASSERT_EQ(found.size(), 2u);
        sounded = found[0];
        silent = found[1];
    }
    static std::vector<int> frames(const LettersTraceController& c) {
        std::vector<int> f;
        for (const auto& clip : c.letters()) f.push_back(clip->currentFrame());
        return f;
    }
    using Frames = std::vector<int>;

    std::shared_ptr<LettersTraceController> sounded, silent;
};

TEST_F(Writing, ALetterWritesItsClipsInTurnAndThenRestsWritten) {
    EXPECT_EQ(frames(*sounded), (Frames{1, 1}));
    driver->tap(*sounded);
    driver->advanceTicks(3);
    EXPECT_TRUE(sounded->isAnimating);
    EXPECT_EQ(frames(*sounded)[1], 1);
    EXPECT_GT(frames(*sounded)[0], 1);
    // The first clip ends, then the second plays to its end.
    driver->advanceTicks(6);
    EXPECT_EQ(frames(*sounded)[0], 6);
    EXPECT_GT(frames(*sounded)[1], 1);
    driver->advanceTicks(10);
    EXPECT_EQ(frames(*sounded), (Frames{6, 8}));
    EXPECT_FALSE(sounded->isAnimating);
    EXPECT_EQ(heard(), Strings{"tap.mp3"});
    // Written: a tap does nothing, until a refresh makes it untouched and tappable again.
    driver->tap(*sounded);
    driver->advanceTicks(3);
    EXPECT_EQ(frames(*sounded), (Frames{6, 8}));
    EXPECT_EQ(heard(), Strings{});
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    EXPECT_EQ(frames(*sounded), (Frames{1, 1}));
    driver->tap(*sounded);
    driver->advanceTicks(3);
    EXPECT_TRUE(sounded->isAnimating);
}

// One controller writes at a time: starting the second finishes the first at once, a written letter stays
// written and takes no taps, an untouched one stays untouched; a controller without a sound writes in
// silence and leaves the other's sound alone.
TEST_F(Writing, StartingOneLetterFinishesTheOneBeingWritten) {
    driver->tap(*sounded);
    driver->advanceTicks(3);
    driver->tap(*silent);
    driver->advanceTicks(1);
    EXPECT_EQ(frames(*sounded), (Frames{6, 8}));
    EXPECT_FALSE(sounded->isAnimating);
    EXPECT_FALSE(sounded->isActivated());
    EXPECT_TRUE(silent->isAnimating);
    EXPECT_TRUE(playing("tap.mp3"));
    driver->advanceTicks(20);
    EXPECT_EQ(frames(*silent), (Frames{6, 8}));
    EXPECT_EQ(heard(), Strings{"tap.mp3"});

    // Both written: a refresh makes both untouched; starting one then leaves the other untouched.
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    driver->tap(*silent);
    driver->advanceTicks(2);
    EXPECT_EQ(frames(*sounded), (Frames{1, 1}));
    EXPECT_TRUE(sounded->isActivated());
    driver->tap(*sounded);
    driver->advanceTicks(1);
    EXPECT_EQ(frames(*silent), (Frames{6, 8}));
    EXPECT_TRUE(sounded->isAnimating);
}

}  // namespace
}  // namespace course_test
