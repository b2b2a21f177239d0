#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

namespace course_test {
namespace {

using vu::tamble::containers::exercises::multiplechoice::MChoiceExercise;
using vu::tamble::containers::exercises::tap::TapTap;

// "{Short Lists}": a choice exercise of two rows with one settings entry, and a tap exercise of three
// answers and two slots with one entry each.
class ShortLists : public OnFixtures<ExerciseTest> {
protected:
    size_t traced(const std::string& part) const {
        return static_cast<size_t>(
            std::count_if(driver->trace().begin(), driver->trace().end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

TEST_F(ShortLists, TheChildrenPastAListsEndAreLeftOutAndTheFaultIsLoggedOnce) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Short Lists}")));
    driver->settle();
    EXPECT_EQ(traced("settings has 1 entries for 2 children"), 1u);
    EXPECT_EQ(traced("answersSettings has 1 entries for 3 children"), 1u);
    EXPECT_EQ(traced("slotsSettings has 1 entries for 2 children"), 1u);

    auto choices = driver->findAll<MChoiceExercise>();
    ASSERT_EQ(choices.size(), 1u);
    auto rows = driver->findAll<vu::tamble::containers::exercises::multiplechoice::MChoiceSentence>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(choices.front()->rows().size(), 1u);
    // The row without settings takes no picks; the row with them makes the whole exercise.
    driver->tap(*rows[1]->getChoices()[0]);
    driver->advanceTicks(1);
    EXPECT_FALSE(rows[1]->getChoices()[0]->isGlowing());
    driver->tap(*rows[0]->getChoices()[0]);
    driver->advanceTicks(1);
    EXPECT_TRUE(rows[0]->isSolved());
    EXPECT_EQ(tickState(*choices.front()), ButtonState::DOWN);

    auto taps = driver->findAll<TapTap>();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps.front()->getAnswers().size(), 1u);
    driver->tap(*taps.front()->getAnswers()[0]);
    driver->advanceTicks(1);
    driver->tap(*taps.front()->slots()[0]);
    driver->advanceTicks(1);
    EXPECT_TRUE(taps.front()->slots()[0]->isSolved());
    EXPECT_EQ(tickState(*taps.front()), ButtonState::DOWN) << "the slot without settings is left out";
    listen();
}

}  // namespace
}  // namespace course_test
