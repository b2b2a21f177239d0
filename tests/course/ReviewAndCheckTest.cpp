/*
 * Drives course pages with simulated taps and compares what they show and say with tables written
 * out here. Four parameterised suites share the Activity fixture: each opens a page by its folder,
 * collects the exercises on it by C++ type and walks them in the order of the table's entries. The
 * choice, matching and colouring suites make one wrong move, then the right ones, then hand a
 * predicate to clearThenSolve for two presses of the tick. The tracing suite looks at no tick and
 * ends with a refresh instead. Reading heard() also empties it, so a step that leaves sounds
 * unread changes what the next comparison sees.
 */
#include <gtest/gtest.h>

#include <map>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/AudioDependentContainer.hpp"
#include "vu/tamble/containers/activities/tracing/LettersTraceController.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithID.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

// Every review and extra check activity done as a child would: one wrong tap, then the right ones, each
// with what it says; the tick going down on the last one; a press clearing it and another showing the
// solution. The tables below are the activities' own data, so a page whose pieces stand in the wrong order
// fails here.
namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::consts::Colors;
using vu::tamble::containers::activities::tracing::LettersTraceController;
using vu::tamble::containers::exercises::TambleExercise;
using vu::tamble::containers::exercises::color::ColorExercise;
using vu::tamble::containers::exercises::color::ColorExerciseWithID;
using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;
using vu::tamble::containers::exercises::multiplechoice::MChoice;
using vu::tamble::containers::exercises::multiplechoice::MChoiceExercise;
using vu::tamble::containers::exercises::tap::TapTap;
using Strings = std::vector<std::string>;

// Adds no state of its own: the driver and the sound and tick helpers come from ExerciseTest. The
// parameterised suites derive from it, and one plain test further down uses it directly.
class Activity : public ExerciseTest {
protected:
    // Finds exercises by type, so a page with two kinds of activity can be tested by two suites:
    // Extra Check, Lesson 1, Activity 2 stands in both the matching and the tracing tables. The
    // sounds of opening the page are dropped before the caller starts. It returns a value, so it
    // can use only EXPECT here, as gtest's ASSERT macros need a void function; callers assert on
    // the number found instead.
    template <class Exercise>
    std::vector<std::shared_ptr<Exercise>> openActivity(const std::string& folder) {
        startAtHome();
        EXPECT_TRUE(driver->open(movie(folder)));
        driver->settle();
        driver->clearSounds();
        return driver->findAll<Exercise>();
    }
    void startPageAudio() {
        ASSERT_NO_FATAL_FAILURE(pressPagePlay());
        ASSERT_TRUE(playing("audio.mp3"));
        // Throws away the record of the page audio starting, so that later comparisons hold only
        // what the taps themselves cause.
        heard();
    }
    // Lets two ticks pass after the tap, so callers read frames and states once the page has had
    // time to react.
    void tapAndWait(const platform::DisplayObject& target) {
        driver->tap(target);
        driver->advanceTicks(2);
    }
    // Presses the tick twice after a finished exercise: cleared, then the solution.
    template <class Check>
    void clearThenSolve(const TambleExercise& exercise, Check solved) {
        // The exercise must be finished on entry, with its tick down. The predicate is called once
        // after each press and has to read the live objects each time, since the first call must
        // give false and the second true.
        tapTick(exercise);
        EXPECT_EQ(tickState(exercise), ButtonState::UP);
        EXPECT_FALSE(solved()) << "the press clears the child's answers";
        tapTick(exercise);
        EXPECT_EQ(tickState(exercise), ButtonState::DOWN);
        EXPECT_TRUE(solved()) << "the second press shows the solution";
    }
};

// --- multiple choice -----------------------------------------------------------------------------------

struct ChoicePage {
    const char* folder;
    // Choice numbers count from 1, and a row may need several: {1, 8} means that both the first
    // and the eighth choice have to be picked.
    std::vector<std::vector<int>> right;  // per row
    // One flat list across the rows, with one entry for each right pick. A list that is too short
    // makes at() throw during the test.
    Strings says;                          // the file each right pick says, in pick order; empty when mute
    // Also counted from 1, and it must not be among the right choices of the first row.
    int wrongInRowOne;
    bool listening;  // hidden until the page audio starts
};

// Example from Review 2, Activity 1: four rows of two right picks use eight sounds, so the third
// row's picks 4 and 6 are the fifth and sixth picks and say says[4] and says[5], both
// "tLetterSound.mp3". Being hidden at first and being mute are separate matters: the last page
// starts hidden, yet its picks speak.
const ChoicePage CHOICE_PAGES[] = {
    {"{Review}/Review 1/Activity 2", {{1}, {2}, {1}, {2}}, {"n.mp3", "o.mp3", "p.mp3", "q.mp3"}, 2, false},
    {"{Review}/Review 1/Activity 4", {{2}, {1}, {1}, {1}}, {}, 1, true},
    {"{Review}/Review 2/Activity 1",
     {{1, 8}, {1, 5}, {4, 6}, {1, 6}},
     {"rLetterSound.mp3", "rLetterSound.mp3", "sLetterSound.mp3", "sLetterSound.mp3", "tLetterSound.mp3",
      "tLetterSound.mp3", "uLetterSound.mp3", "uLetterSound.mp3"},
     2,
     false},
    {"{Review}/Review 2/Activity 4", {{2}, {1}, {3}, {1}, {2}}, {}, 3, true},
    {"{Review}/Review 3/Activity 2",
     {{2}, {2}, {1}, {2}, {1}},
     {"v.mp3", "w.mp3", "x.mp3", "y.mp3", "z.mp3"},
     1,
     false},
    {"{Review}/Review 3/Activity 3",
     {{1, 3}, {2, 3}, {1, 3}},
     {"vViolet.mp3", "vVan.mp3", "wWindow.mp3", "wWell.mp3", "zZebra.mp3", "zZip.mp3"},
     2,
     false},
    {"{Review}/Review 3/Activity 4", {{3}, {4}, {3}, {1}}, {}, 4, true},
    {"{Extra Check}/Lesson 2/Activity 1",
     {{3}, {2}, {3}, {2}, {2}, {3}},
     {"tTree.mp3", "yYogurt.mp3", "sSun.mp3", "rRing.mp3", "uUmbrella.mp3", "vViolin.mp3"},
     1,
     true},
};

// GetParam() returns the type named here, and the instantiation below the test feeds its table to
// this suite alone. The other suites pair a class with a table in the same way.
class ChoiceActivity : public Activity, public ::testing::WithParamInterface<ChoicePage> {};

TEST_P(ChoiceActivity, OneWrongPickThenTheRightOnesFinishItAndTheTickClearsAndSolves) {
    const ChoicePage& page = GetParam();
    auto found = openActivity<MChoiceExercise>(page.folder);
    ASSERT_EQ(found.size(), 1u);
    auto exercise = found.front();
    const auto rows = exercise->rows();
    ASSERT_EQ(rows.size(), page.right.size());
    const bool mute = page.says.empty();
    // Turns the table's count from 1 into an index from 0; a choice that the row does not have
    // makes at() throw rather than read past the end.
    auto choice = [&](size_t r, int k) { return rows.at(r)->getChoices().at(size_t(k - 1)); };

    if (page.listening) {
        EXPECT_FALSE(CourseDriver::isShown(*exercise)) << "hidden until the page audio starts";
        // Taps a right choice on purpose. The pages that start hidden have one right choice per
        // row, so a tap that got through would solve the row and show up in the next check.
        tapAndWait(*choice(0, page.right[0][0]));
        EXPECT_FALSE(rows[0]->isSolved()) << "no tap reaches a hidden exercise";
        startPageAudio();
        ASSERT_TRUE(CourseDriver::isShown(*exercise));
    }

    tapAndWait(*choice(0, page.wrongInRowOne));
    EXPECT_TRUE(choice(0, page.wrongInRowOne)->isGlowing());
    EXPECT_EQ(choice(0, page.wrongInRowOne)->content()->currentFrame(), 1) << "a wrong pick stays plain";
    // On mute pages the sound of the wrong pick is not checked here but stays in the record, and
    // the empty heard() after the last pick covers it together with the right picks.
    if (!mute) {
        listen();
        EXPECT_EQ(heard(), Strings{"wrong.mp3"});
    }

    // Runs on through all rows without a reset, because the sounds form one flat list.
    size_t said = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (int k : page.right[r]) {
            // Checked before every right pick, the last one included, so the tick can only have
            // gone down because of the final pick.
            EXPECT_EQ(tickState(*exercise), ButtonState::UP);
            tapAndWait(*choice(r, k));
            EXPECT_EQ(choice(r, k)->content()->currentFrame(), 2) << "row " << r + 1 << " choice " << k;
            if (mute) continue;
            listen();
            // The extra parentheses keep the preprocessor from splitting the braced list at its
            // comma into two macro arguments.
            EXPECT_EQ(heard(), (Strings{page.says.at(said++), "correct.mp3"})) << "row " << r + 1;
        }
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    // Every mute page in the table is also a listening one, so its page audio was started above
    // and can still be playing. A mute page without that start would fail here.
    if (mute) {
        EXPECT_TRUE(playing("audio.mp3")) << "silent picks never stop the page audio";
        EXPECT_TRUE(heard().empty());
    }

    // Shown: exactly the right choices marked, nothing pickable.
    clearThenSolve(*exercise, [&] {
        for (size_t r = 0; r < rows.size(); ++r)
            for (int k = 1; k <= int(rows[r]->getChoices().size()); ++k) {
                // Compares in both directions, so a wrong choice left marked fails just as a right
                // one left unmarked does. With {1, 8}, choices 1 and 8 must stand on frame 2 and 2
                // to 7 must not. After the first press the right choices are off frame 2, which
                // gives the false that clearThenSolve expects.
                const bool right =
                    std::find(page.right[r].begin(), page.right[r].end(), k) != page.right[r].end();
                if ((choice(r, k)->content()->currentFrame() == 2) != right || choice(r, k)->isActivated())
                    return false;
            }
        return true;
    });
    if (page.listening) {
        // The refresh stops the page audio but must not bring back the hidden state the page
        // opened with.
        driver->tapBarButton(ButtonBarButtons::REFRESH);
        driver->settle();
        EXPECT_FALSE(playing("audio.mp3"));
        EXPECT_TRUE(CourseDriver::isShown(*exercise)) << "once shown, it stays";
    }
}

// Tests are named Page0, Page1 and so on by their place in the table, since gtest allows only
// letters, digits and underscores in these names and the folders hold braces, spaces and slashes.
// A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Pages, ChoiceActivity, ::testing::ValuesIn(CHOICE_PAGES),
                         [](const auto& info) { return "Page" + std::to_string(info.index); });

// --- tap-to-match --------------------------------------------------------------------------------------

struct Match {
    int answer, slot;  // from 1, in display order
    Strings says;      // after the tap on the slot
};
struct TapExercise {
    // Indexed by answer, with one entry for each, or left empty as a whole.
    Strings answerSays;  // what each answer says when selected; empty: silent answers
    // Played in this order, which need not follow the slots. Each slot appears exactly once, as
    // the test compares the number of matches with the number of slots.
    std::vector<Match> matches;
    Match wrong;
    // True where one answer serves several slots, so it must stay usable until the last slot is
    // filled.
    bool multiUse;
};
struct TapPage {
    const char* folder;
    std::vector<TapExercise> exercises;
};

// A null file stands for a match with no word of its own, which leaves just "correct.mp3".
Strings withCorrect(const char* file) { return file ? Strings{file, "correct.mp3"} : Strings{"correct.mp3"}; }

// Example from Review 2, Activity 3: the match {5, 7} taps the fifth answer, then the seventh
// slot, and expects "tree.mp3", "tTree.mp3" and "correct.mp3" in that order. In Lesson 1, Activity
// 1 the answers are silent, so only what follows the tap on the slot is expected.
const TapPage TAP_PAGES[] = {
    {"{Review}/Review 1/Activity 3",
     {{{"n.mp3", "o.mp3", "p.mp3", "q.mp3", "q.mp3", "n.mp3", "o.mp3", "p.mp3"},
       {{4, 1, withCorrect("qQuestion.mp3")}, {1, 2, withCorrect("nNet.mp3")}, {2, 3, withCorrect("oOctopus.mp3")},
        {3, 4, withCorrect("pPen.mp3")}, {5, 5, withCorrect("qQuestion.mp3")}, {6, 6, withCorrect("nNet.mp3")},
        {7, 7, withCorrect("oOctopus.mp3")}, {8, 8, withCorrect("pPen.mp3")}},
       {5, 1, {"wrong.mp3"}},  // both q's, both questions: only the second q fits the second question
       false}}},
    {"{Review}/Review 2/Activity 3",
     {{{"robot.mp3", "snake.mp3", "tent.mp3", "umbrella.mp3", "tree.mp3", "ugly.mp3", "sun.mp3", "rocket.mp3"},
       {{1, 1, withCorrect("rRobot.mp3")}, {2, 2, withCorrect("sSnake.mp3")}, {3, 3, withCorrect("tTent.mp3")},
        {4, 4, withCorrect("uUmbrella.mp3")}, {5, 7, withCorrect("tTree.mp3")}, {6, 8, withCorrect("uUgly.mp3")},
        {7, 6, withCorrect("sSun.mp3")}, {8, 5, withCorrect("rRocket.mp3")}},
       {8, 1, {"wrong.mp3"}},
       false}}},
    {"{Extra Check}/Lesson 1/Activity 1",
     {{{},
       {{1, 1, withCorrect("nNut.mp3")}, {2, 2, withCorrect(nullptr)}, {1, 3, withCorrect("pPanda.mp3")},
        {1, 4, withCorrect("qQueen.mp3")}, {2, 5, withCorrect(nullptr)}, {2, 6, withCorrect(nullptr)},
        {1, 7, withCorrect("tTent.mp3")}},
       {2, 1, {"wrong.mp3"}},
       true},
      {{},
       {{2, 1, withCorrect(nullptr)}, {1, 2, withCorrect("vVase.mp3")}, {1, 3, withCorrect("wWindow.mp3")},
        {1, 4, withCorrect("xOx.mp3")}, {1, 5, withCorrect("yYoyo.mp3")}, {2, 6, withCorrect(nullptr)}},
       {1, 1, {"wrong.mp3"}},
       true}}},
    {"{Extra Check}/Lesson 1/Activity 2",
     {{{"parrot.mp3", "octopus.mp3", "ring.mp3", "sun.mp3", "question.mp3", "net.mp3", "queen.mp3", "pony.mp3",
        "seal.mp3", "robot.mp3", "nest.mp3", "omelette.mp3"},
       {{11, 1, withCorrect("nNest.mp3")}, {6, 2, withCorrect("nNet.mp3")}, {12, 3, withCorrect("oOmelette.mp3")},
        {2, 4, withCorrect("oOctopus.mp3")}, {1, 5, withCorrect("pParrot.mp3")}, {8, 6, withCorrect("pPony.mp3")},
        {7, 7, withCorrect("qQueen.mp3")}, {5, 8, withCorrect("qQuestion.mp3")}, {3, 9, withCorrect("rRing.mp3")},
        {10, 10, withCorrect("rRobot.mp3")}, {9, 11, withCorrect("sSeal.mp3")}, {4, 12, withCorrect("sSun.mp3")}},
       {2, 1, {"wrong.mp3"}},  // an o picture on an n box
       false}}},
};

class TapActivity : public Activity, public ::testing::WithParamInterface<TapPage> {};

TEST_P(TapActivity, OneWrongSlotThenTheRightOnesFinishItAndTheTickClearsAndSolves) {
    const TapPage& page = GetParam();
    auto exercises = openActivity<TapTap>(page.folder);
    ASSERT_EQ(exercises.size(), page.exercises.size());
    for (size_t e = 0; e < exercises.size(); ++e) {
        SCOPED_TRACE("exercise " + std::to_string(e + 1));
        const auto& ex = *exercises[e];
        const auto& data = page.exercises[e];
        const auto slots = ex.slots();
        ASSERT_EQ(slots.size(), data.matches.size());
        auto answerSays = [&](int a) {
            return data.answerSays.empty() ? Strings{} : Strings{data.answerSays.at(size_t(a - 1))};
        };
        // Plays one match, right or wrong, and compares its sounds in one go: first what the
        // answer says when selected, then what the slot brings. Whether the slot is solved is left
        // to the caller.
        auto place = [&](const Match& m) {
            tapAndWait(*ex.getAnswers().at(size_t(m.answer - 1)));
            tapAndWait(*slots.at(size_t(m.slot - 1)));
            listen();
            auto expected = answerSays(m.answer);
            expected.insert(expected.end(), m.says.begin(), m.says.end());
            EXPECT_EQ(heard(), expected) << "answer " << m.answer << " on slot " << m.slot;
        };

        place(data.wrong);
        EXPECT_FALSE(slots.at(size_t(data.wrong.slot - 1))->isSolved());
        EXPECT_TRUE(ex.getAnswers().at(size_t(data.wrong.answer - 1))->isSelected()) << "it stays selected";
        // A second tap on a selected answer deselects it, so the first right match starts with
        // nothing in hand. The heard() after it drops whatever this tap may have said.
        tapAndWait(*ex.getAnswers().at(size_t(data.wrong.answer - 1)));  // put it down again
        heard();

        for (const auto& m : data.matches) {
            EXPECT_EQ(tickState(ex), ButtonState::UP);
            place(m);
            EXPECT_TRUE(slots.at(size_t(m.slot - 1))->isSolved()) << "slot " << m.slot;
            // The last match is told apart by its address, which works only because the loop
            // variable is a reference; with a copy the check would also run after the last match,
            // when every answer is expected to be disabled.
            if (data.multiUse && &m != &data.matches.back()) {
                EXPECT_FALSE(ex.getAnswers().at(size_t(m.answer - 1))->isDisabled()) << "used again and again";
            }
        }
        EXPECT_EQ(tickState(ex), ButtonState::DOWN);
        for (const auto& a : ex.getAnswers()) EXPECT_TRUE(a->isDisabled()) << "every answer greys out";
        // Looks only at later exercises, as the earlier ones have already been finished by this
        // loop.
        for (size_t other = e + 1; other < exercises.size(); ++other)
            EXPECT_EQ(tickState(*exercises[other]), ButtonState::UP) << "the other exercise is untouched";

        clearThenSolve(ex, [&] {
            for (const auto& s : slots)
                if (!s->isSolved()) return false;
            return true;
        });
        // The last match emptied the record, so this covers both presses of the tick: neither
        // clearing nor solving may say anything.
        listen();
        EXPECT_TRUE(heard().empty()) << "the solution says nothing";
    }
}

// The letters and pictures page holds two exercises side by side: a selection belongs to its own.
TEST_F(Activity, ATickSelectedOnOneSideIsNothingToTheOtherSidesBoxes) {
    auto exercises = openActivity<TapTap>("{Extra Check}/Lesson 1/Activity 1");
    ASSERT_EQ(exercises.size(), 2u);
    const auto& left = *exercises[0];
    const auto& right = *exercises[1];
    tapAndWait(*left.getAnswers().front());
    ASSERT_TRUE(left.getAnswers().front()->isSelected());
    tapAndWait(*right.slots().at(1));  // v and vase: a tick belongs there, but not the left side's
    listen();
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(right.slots().at(1)->isSolved());
    EXPECT_TRUE(left.getAnswers().front()->isSelected()) << "the left side's tick is still in hand";
    // Answer 1 on slot 1 is the left exercise's own first match, so solving it proves that the
    // selection kept through the stray tap still works.
    tapAndWait(*left.slots().front());
    EXPECT_TRUE(left.slots().front()->isSolved());
}

INSTANTIATE_TEST_SUITE_P(Pages, TapActivity, ::testing::ValuesIn(TAP_PAGES),
                         [](const auto& info) { return "Page" + std::to_string(info.index); });

// --- colouring -----------------------------------------------------------------------------------------

struct Area {
    // On pages with required set this is the only colour accepted; on the others it is just one to
    // try, and the shown solution may use another.
    uint32_t colour;  // the colour it needs, or one it takes
    const char* says;
};
struct ColourExercise {
    std::vector<uint32_t> palette;
    Strings paletteSays;      // per palette button; empty: silent buttons
    std::vector<Area> areas;  // to colour, in display order
    size_t extraAreas;        // areas after them that must stay white
    // Only the colour is read. The expected sound is fixed as "wrong.mp3", so says is left null in
    // the tables.
    Area wrong;               // a tap on the first area (or the first extra one) with this colour
};
struct ColourPage {
    const char* folder;
    bool required;  // each area takes only its own colour
    std::vector<ColourExercise> exercises;
};

// Must stay above COLOUR_PAGES, which copies it while the file's globals are initialised in order
// of definition.
const ColourExercise REVIEW1_ROW = {
    {Colors::BLUE, Colors::ORANGE, Colors::PINK, Colors::GREEN},
    {},
    {{Colors::ORANGE, "nLetterSound.mp3"},
     {Colors::BLUE, "oLetterSound.mp3"},
     {Colors::GREEN, "pLetterSound.mp3"},
     {Colors::PINK, "qLetterSound.mp3"}},
    0,
    {Colors::BLUE, nullptr}};

// Same areas and sounds as the first row, with only the buttons in another order: blue is the
// first button there and the third here.
ColourExercise review1SecondRow() {
    auto row = REVIEW1_ROW;
    row.palette = {Colors::GREEN, Colors::PINK, Colors::BLUE, Colors::ORANGE};
    return row;
}

const ColourPage COLOUR_PAGES[] = {
    {"{Review}/Review 1/Activity 1", true, {REVIEW1_ROW, review1SecondRow()}},
    {"{Review}/Review 2/Activity 2",
     true,
     {{{Colors::BLUE, Colors::YELLOW, Colors::GREEN, Colors::RED},
       {"s.mp3", "u.mp3", "t.mp3", "r.mp3"},
       {{Colors::RED, "rRocket.mp3"},
        {Colors::YELLOW, "uUmbrella.mp3"},
        {Colors::YELLOW, "uUgly.mp3"},
        {Colors::BLUE, "sSun.mp3"},
        {Colors::RED, "rRabbit.mp3"},
        {Colors::GREEN, "tTiger.mp3"},
        {Colors::GREEN, "tTree.mp3"},
        {Colors::BLUE, "sStar.mp3"}},
       0,
       {Colors::GREEN, nullptr}}}},
    {"{Review}/Review 3/Activity 1",
     false,
     {{{Colors::ORANGE, Colors::YELLOW, Colors::RED, Colors::GREEN},
       {},
       {{Colors::ORANGE, "vV.mp3"}, {Colors::YELLOW, "wW.mp3"}, {Colors::RED, "yY.mp3"}, {Colors::GREEN, "zZ.mp3"}},
       1,
       {Colors::RED, nullptr}}}},
};

class ColourActivity : public Activity, public ::testing::WithParamInterface<ColourPage> {};

TEST_P(ColourActivity, AWrongTapIsRefusedThenTheRightColoursFinishItAndTheTickClearsAndSolves) {
    const ColourPage& page = GetParam();
    auto exercises = openActivity<ColorExercise>(page.folder);
    ASSERT_EQ(exercises.size(), page.exercises.size());
    for (size_t e = 0; e < exercises.size(); ++e) {
        SCOPED_TRACE("exercise " + std::to_string(e + 1));
        const auto& ex = *exercises[e];
        const auto& data = page.exercises[e];
        // Ties the table's flag to the object's real class: a page takes only set colours exactly
        // when its exercise is a ColorExerciseWithID.
        EXPECT_EQ(page.required, dynamic_cast<const ColorExerciseWithID*>(&ex) != nullptr);
        const auto& areas = ex.colorables();
        // Areas to colour come first and the extras after them: Review 3, Activity 1 has 4 + 1 =
        // 5, and its extra one is at index 4.
        ASSERT_EQ(areas.size(), data.areas.size() + data.extraAreas);
        const auto& buttons = ex.getPalette()->colors();
        ASSERT_EQ(buttons.size(), data.palette.size());
        // Fixes the order of the buttons, which pick() relies on when it uses a button's index to
        // look up its sound.
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->color(), data.palette[i]) << i;

        // Taps the button by colour rather than by place and returns what it should say, as the
        // start of the expected list. A missing colour is reported with ADD_FAILURE, which lets
        // the lambda still return a value, and the test goes on with an empty list.
        auto pick = [&](uint32_t colour) {
            for (size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i]->color() == colour) {
                    tapAndWait(dynamic_cast<platform::DisplayObject&>(*buttons[i]));
                    return data.paletteSays.empty() ? Strings{} : Strings{data.paletteSays[i]};
                }
            ADD_FAILURE() << "no button of colour " << std::hex << colour;
            return Strings{};
        };

        // With extra areas the mistake is the place: red is a proper colour on Review 3, Activity
        // 1, but not on its fifth area. Without them the mistake is the colour, such as blue on a
        // first area that needs orange.
        auto& wrongArea = *areas.at(data.extraAreas ? data.areas.size() : 0);
        auto expected = pick(data.wrong.colour);
        tapAndWait(wrongArea);
        listen();
        expected.push_back("wrong.mp3");
        EXPECT_EQ(heard(), expected);
        // Colour 0 means not coloured, here and in the predicate for the solution below.
        EXPECT_EQ(wrongArea.color(), 0u) << "the wrong colour is refused";

        for (size_t i = 0; i < data.areas.size(); ++i) {
            EXPECT_EQ(tickState(ex), ButtonState::UP);
            // The colour is picked again for each area, even when it is already in hand. The third
            // area of Review 2, Activity 2 is yellow like the second, so "u.mp3" is expected again
            // before "uUgly.mp3" and "correct.mp3".
            expected = pick(data.areas[i].colour);
            tapAndWait(*areas[i]);
            EXPECT_EQ(areas[i]->color(), data.areas[i].colour) << "area " << i + 1;
            listen();
            expected.insert(expected.end(), {data.areas[i].says, "correct.mp3"});
            EXPECT_EQ(heard(), expected) << "area " << i + 1;
        }
        EXPECT_EQ(tickState(ex), ButtonState::DOWN);
        for (size_t other = e + 1; other < exercises.size(); ++other)
            EXPECT_EQ(tickState(*exercises[other]), ButtonState::UP) << "the other exercise is untouched";

        clearThenSolve(ex, [&] {
            for (size_t i = 0; i < areas.size(); ++i) {
                const bool toColour = i < data.areas.size();
                if ((areas[i]->color() != 0) != toColour) return false;
                // Exact colours are compared only where the page demands them. Pages with required
                // set have no extra areas, so i stays inside data.areas.
                if (page.required && areas[i]->color() != data.areas[i].colour) return false;
            }
            return true;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ColourActivity, ::testing::ValuesIn(COLOUR_PAGES),
                         [](const auto& info) { return "Page" + std::to_string(info.index); });

// --- letters written when tapped --------------------------------------------------------------------------

struct TracePage {
    const char* folder;
    // One file for each trace, though a trace writes two letters.
    Strings letters;  // what each trace says when it starts, in display order; empty: silent traces
    size_t count;
    bool pageAudio;
};
// Both folders also stand in another suite's table, so these pages hold a second activity that
// this suite leaves alone.
const TracePage TRACE_PAGES[] = {
    {"{Extra Check}/Lesson 1/Activity 2", {"n.mp3", "o.mp3", "p.mp3", "q.mp3", "r.mp3", "s.mp3"}, 6, false},
    {"{Extra Check}/Lesson 2/Activity 1", {}, 6, true},
};

class TraceActivity : public Activity, public ::testing::WithParamInterface<TracePage> {
protected:
    static bool written(const LettersTraceController& t) {
        for (const auto& clip : t.letters())
            if (clip->currentFrame() != clip->totalFrames()) return false;
        // The check for an empty list is needed because the loop finds nothing wrong when there
        // are no letters.
        return !t.letters().empty() && !t.isAnimating;
    }
    // Asks for more than the first frame: the trace must also take taps, so after a refresh it can
    // be written again.
    static bool untouched(const LettersTraceController& t) {
        for (const auto& clip : t.letters())
            if (clip->currentFrame() != 1) return false;
        return t.isActivated();
    }
};

TEST_P(TraceActivity, EachTraceWritesItsLetterOnceSayingWhatItsPageGivesIt) {
    const TracePage& page = GetParam();
    auto traces = openActivity<LettersTraceController>(page.folder);
    ASSERT_EQ(traces.size(), page.count);
    // Started before the first trace, so that the loop can check that silent traces leave it
    // playing.
    if (page.pageAudio) startPageAudio();
    for (size_t k = 0; k < traces.size(); ++k) {
        SCOPED_TRACE("trace " + std::to_string(k + 1));
        EXPECT_EQ(traces[k]->letters().size(), 2u) << "the capital, then the small letter";
        EXPECT_TRUE(untouched(*traces[k]));
        tapAndWait(*traces[k]);
        EXPECT_TRUE(traces[k]->isAnimating);
        if (k > 0) {
            EXPECT_TRUE(written(*traces[k - 1])) << "the letter before finishes at once";
        }
        EXPECT_TRUE(driver->waitFor([&] { return written(*traces[k]); }, 10000)) << "it writes to the end";
        // Kept in a variable because reading empties the record and both branches need the result.
        // It is read once the writing has ended, so a second sound for the small letter would show
        // up too.
        const auto said = heard();
        if (page.letters.empty()) {
            EXPECT_TRUE(said.empty()) << "a trace without a sound is silent";
            EXPECT_TRUE(playing("audio.mp3")) << "and leaves the page audio playing";
        } else {
            EXPECT_EQ(said, Strings{page.letters[k]});
        }
        // The record was emptied just before, so any sound found now could only come from this
        // second tap.
        tapAndWait(*traces[k]);
        EXPECT_TRUE(heard().empty()) << "a written letter takes no taps";
    }
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->settle();
    for (const auto& t : traces) EXPECT_TRUE(untouched(*t)) << "refresh puts every letter back";
}

INSTANTIATE_TEST_SUITE_P(Pages, TraceActivity, ::testing::ValuesIn(TRACE_PAGES),
                         [](const auto& info) { return "Page" + std::to_string(info.index); });

}  // namespace
}  // namespace course_test
