#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/ExerciseTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::consts::Colors;
using vu::tamble::containers::exercises::TambleExercise;
using vu::tamble::containers::exercises::color::ColorButton;
using vu::tamble::containers::exercises::color::ColorExercise;
using vu::tamble::containers::exercises::multiplechoice::MChoiceExercise;
using vu::tamble::containers::exercises::tap::TapTap;
using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;
using Strings = std::vector<std::string>;

// Each scene's sounding clips in display order (an empty name: a clip without a sound) and the ones that
// keep the depth of their placeholder among the scene's artwork; the rest go on top.
struct Scene {
    int unit;
    Strings bubbles;  // PHBubble1 to PHBubble3
    Strings clips;    // the scene clips, in the alphabetical order of their symbols
    Strings keepDepth;
};
const Scene SCENES[] = {
    {1, {"bubbleNest", "bubbleNet", "bubbleNut"}, {"boy", "nest", "net", "nut"}, {}},
    {2, {"bubble2", "bubble3", "bubble1"}, {"boy1", "boy2", "octopus"}, {}},
    {3, {"bubblePen", "bubbleParrot", "bubblePanda"}, {"girl", "man", "panda", "parrot", "pen"}, {}},
    {4, {"bubble2", "bubble1", "bubble3"}, {"kids", "queen", "quilt", "teacher"}, {}},
    {5, {"bubble3", "bubble2", "bubble1"}, {"girl", "boy", "magician", "rabbit", "robot", "rocket"}, {}},
    {6, {"bubble1", "bubble2", "bubble3"}, {"sun", "snake", "star"}, {}},
    {7, {"bubble1", "bubble2", "bubble3"}, {"girl", "tent", "tiger", "tree"}, {"bubble1", "girl", "tent", "tiger", "tree"}},
    {8, {"bubble1", "bubble2", "bubble3"}, {"boy", "boy", "monster"}, {"bubble1", "boy", "monster"}},
    {9, {"bubble1", "bubble2", "bubble3"}, {"girl1", "girl2", "boy"}, {"bubble1", "bubble2", "girl2", "boy"}},
    {10, {"bubble1", "bubble2", "bubble3"}, {"boy", "", "watch", "well", "window"},
     {"bubble1", "boy", "", "watch", "well", "window"}},
    {11, {"bubble1", "bubble2", "bubble3"}, {"taxi", "ox", "box", "boy"}, {"bubble3", "boy"}},
    {12, {"bubble1", "bubble2", "bubble3"}, {"boy", "girl"}, {"bubble1", "boy", "girl"}},
    {13, {"bubble1", "bubble2", "bubble3"}, {"lion", "zebra", "boy", "woman", "elephant", "giraffe"},
     {"bubble1", "lion", "zebra", "boy", "woman", "elephant", "giraffe"}},
};

class Scenes : public ExerciseTest {
protected:
    static std::string folder(int unit) { return "{Unit " + std::to_string(unit) + "}/Lesson 1/Activity 2"; }
    void openScene(int unit) {
        if (!atHome) startAtHome();
        atHome = true;
        ASSERT_TRUE(driver->open(movie(folder(unit))));
        driver->settle();
        clips = driver->findAll<InteractiveAnimatingMC>();
        driver->clearSounds();
    }
    static std::string file(const std::string& name) { return name.empty() ? "" : name + ".mp3"; }
    void tapClip(const InteractiveAnimatingMC& clip) {
        driver->tap(clip);
        driver->advanceTicks(2);
    }
    template <class E>
    std::shared_ptr<E> exercise() const {
        auto found = driver->findAll<E>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Whether the mixer plays that file now: its last entry in the log is a start.
    bool sounding(const std::string& file) const {
        bool on = false;
        for (const auto& e : driver->soundLog())
            if (e.path.size() >= file.size() && e.path.compare(e.path.size() - file.size(), file.size(), file) == 0)
                on = e.kind == platform::Mixer::LogEntry::Kind::Started;
        return on;
    }

    std::vector<std::shared_ptr<InteractiveAnimatingMC>> clips;
    bool atHome = false;
};

// On every scene: the bubbles and clips stand still on frame 2 and play nothing by themselves; a tap plays
// the animation to its last frame, where it rests, and says the clip's own sound; the next tap sends the
// one before back to frame 2 and silences it. Clips placed at their own depth stay under the scene's
// artwork above them, the others go on top.
TEST_F(Scenes, EveryBubbleAndClipPlaysItsAnimationAndSaysItsSound) {
    for (const auto& scene : SCENES) {
        SCOPED_TRACE(folder(scene.unit));
        openScene(scene.unit);
        Strings expected;
        for (const auto& b : scene.bubbles) expected.push_back(file(b));
        for (const auto& c : scene.clips) expected.push_back(file(c));
        ASSERT_EQ(clips.size(), expected.size());
        Strings sounds;
        for (const auto& c : clips) sounds.push_back(c->sound());
        auto sorted = [](Strings s) {
            std::sort(s.begin(), s.end());
            return s;
        };
        EXPECT_EQ(sorted(sounds), sorted(expected));
        driver->advanceMs(2000);
        EXPECT_EQ(heard(), Strings{});

        std::shared_ptr<InteractiveAnimatingMC> before;
        for (const auto& clip : clips) {
            SCOPED_TRACE(clip->sound());
            EXPECT_EQ(clip->clip()->currentFrame(), 2);
            ASSERT_GE(clip->clip()->totalFrames(), 3);
            tapClip(*clip);
            EXPECT_TRUE(clip->isAnimating());
            if (before) {
                EXPECT_EQ(before->clip()->currentFrame(), 2);
                if (!before->sound().empty() && before->sound() != clip->sound()) {
                    EXPECT_FALSE(playing(before->sound()));
                }
            }
            if (!clip->sound().empty()) {
                EXPECT_TRUE(playing(clip->sound()));
            }
            driver->advanceMs(1500);
            EXPECT_EQ(clip->clip()->currentFrame(), clip->clip()->totalFrames());
            before = clip;
        }
        Strings said = heard();
        Strings sounded;
        for (const auto& c : clips)
            if (!c->sound().empty()) sounded.push_back(c->sound());
        EXPECT_EQ(said, sounded);

        // Depth: the clips at their own depth stay below the panel's title, which the page lays over the
        // scene; the others were put on top of the page as they were placed.
        auto exerciseObject = std::dynamic_pointer_cast<platform::DisplayObject>(exercise<TambleExercise>());
        ASSERT_TRUE(exerciseObject);
        const auto& kids = exerciseObject->parent()->children();
        const auto title = std::find_if(kids.begin(), kids.end(), [](const auto& k) {
                               return std::dynamic_pointer_cast<platform::TextField>(k) != nullptr;
                           }) - kids.begin();
        for (const auto& clip : clips) {
            const std::string& s = clip->sound();
            const std::string name = s.empty() ? s : s.substr(0, s.size() - 4);
            const bool deep = std::count(scene.keepDepth.begin(), scene.keepDepth.end(), name) > 0;
            const auto at = std::find(kids.begin(), kids.end(), clip) - kids.begin();
            EXPECT_EQ(at < title, deep) << name;
        }
    }
}

// A bubble's sentence cuts the one before it and a refresh silences the scene and puts every clip back;
// Unit 8's two clips of one sound start it again from the beginning; Unit 10's silent clip animates and
// leaves a feedback sound playing, which a sounding clip stops.
TEST_F(Scenes, BubblesCutEachOtherAndTheIrregularClipsBehaveAsTheirSoundsSay) {
    openScene(1);
    tapClip(*clips[0]);
    driver->advanceMs(300);
    tapClip(*clips[1]);
    EXPECT_FALSE(playing(clips[0]->sound()));
    EXPECT_TRUE(playing(clips[1]->sound()));
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    EXPECT_FALSE(playing(clips[1]->sound()));
    for (const auto& c : clips) EXPECT_EQ(c->clip()->currentFrame(), 2);

    openScene(8);
    std::vector<std::shared_ptr<InteractiveAnimatingMC>> boys;
    for (const auto& c : clips)
        if (c->sound() == "boy.mp3") boys.push_back(c);
    ASSERT_EQ(boys.size(), 2u);
    tapClip(*boys[0]);
    driver->advanceMs(400);
    tapClip(*boys[1]);
    EXPECT_EQ(boys[0]->clip()->currentFrame(), 2);
    EXPECT_TRUE(playing("boy.mp3"));
    EXPECT_LT(orvo::vellix::utils::AudioManager::getPositionOfSound("boy.mp3"), 200);
    EXPECT_EQ(heard(), (Strings{"boy.mp3", "boy.mp3"}));

    openScene(10);
    auto silent = std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c->sound().empty(); });
    ASSERT_NE(silent, clips.end());
    auto bubble = clips.front();
    tapClip(*bubble);
    driver->advanceMs(300);
    tapClip(**silent);
    EXPECT_EQ(bubble->clip()->currentFrame(), 2);
    EXPECT_FALSE(playing(bubble->sound()));
    EXPECT_TRUE((*silent)->isAnimating());
    auto colouring = exercise<ColorExercise>();
    ASSERT_TRUE(colouring);
    driver->tap(dynamic_cast<platform::DisplayObject&>(*colouring->getPalette()->colors()[0]));
    driver->tap(*colouring->colorables()[0]);
    driver->advanceTicks(2);
    EXPECT_TRUE(sounding("/correct.mp3"));
    tapClip(**silent);
    EXPECT_TRUE(sounding("/correct.mp3"));
    tapClip(*bubble);
    EXPECT_FALSE(sounding("/correct.mp3"));
}

// The colouring scenes: three crayons in the unit's colours; nothing before a colour is picked; an area
// takes the picked colour with "correct.mp3", again only for another colour; no tick, nothing judged.
TEST_F(Scenes, TheColouringScenesColourFreely) {
    struct Case {
        int unit;
        size_t areas;
        std::vector<uint32_t> crayons;
    };
    const Case cases[] = {
        {1, 3, {Colors::GREEN, Colors::BLUE, Colors::RED}},  {4, 2, {Colors::GREEN, Colors::BLUE, Colors::RED}},
        {7, 2, {Colors::GREEN, Colors::BLUE, Colors::RED}},  {8, 2, {Colors::GREEN, Colors::BLUE, Colors::RED}},
        {10, 3, {Colors::GREEN, Colors::BLUE, Colors::RED}}, {12, 3, {Colors::YELLOW, Colors::BLUE, Colors::RED}},
        {13, 1, {Colors::GREEN, Colors::BLUE, Colors::RED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(folder(c.unit));
        openScene(c.unit);
        auto e = exercise<ColorExercise>();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getSolutionButton(), nullptr);
        ASSERT_EQ(e->colorables().size(), c.areas);
        auto& buttons = e->getPalette()->colors();
        ASSERT_EQ(buttons.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<ColorButton&>(*buttons[i]).color(), c.crayons[i]);
        auto& area = *e->colorables().back();
        driver->tap(area);
        driver->advanceTicks(2);
        EXPECT_EQ(area.alpha(), 0);
        driver->tap(dynamic_cast<platform::DisplayObject&>(*buttons[0]));
        driver->tap(area);
        driver->advanceTicks(2);
        EXPECT_EQ(area.color(), c.crayons[0]);
        driver->tap(area);
        driver->tap(dynamic_cast<platform::DisplayObject&>(*buttons[2]));
        driver->tap(area);
        driver->advanceTicks(2);
        EXPECT_EQ(area.color(), c.crayons[2]);
        EXPECT_EQ(heard(), (Strings{"correct.mp3", "correct.mp3"}));
    }
}

// The choice scenes: row k's right choice is the table's; a wrong tap says "wrong", a right one "correct"
// and closes the row; the last row puts the tick down, and the tick up again clears every row.
TEST_F(Scenes, TheChoiceScenesAcceptTheirRightPictures) {
    const std::pair<int, std::vector<size_t>> cases[] = {{2, {1, 2, 2}}, {3, {2, 2, 1}}, {6, {2, 1, 2}}, {9, {2, 2, 1}}};
    for (const auto& [unit, right] : cases) {
        SCOPED_TRACE(folder(unit));
        openScene(unit);
        auto e = exercise<MChoiceExercise>();
        ASSERT_TRUE(e);
        ASSERT_EQ(e->rows().size(), 3u);
        for (size_t r = 0; r < 3; ++r) {
            auto& choices = e->rows()[r]->getChoices();
            ASSERT_EQ(choices.size(), 2u);
            driver->tap(*choices[2 - right[r]]);
            driver->advanceTicks(2);
            EXPECT_FALSE(e->rows()[r]->isSolved());
            driver->tap(*choices[right[r] - 1]);
            driver->advanceTicks(2);
            EXPECT_TRUE(e->rows()[r]->isSolved());
        }
        EXPECT_EQ(heard(), (Strings{"wrong.mp3", "correct.mp3", "wrong.mp3", "correct.mp3", "wrong.mp3", "correct.mp3"}));
        EXPECT_EQ(tickState(*e), ButtonState::DOWN);
        tapTick(*e);
        for (const auto& row : e->rows()) EXPECT_FALSE(row->isSolved());
    }
}

// The matching scenes: answers 1, 2, 3 go to slots 3, 2, 1; a wrong slot says "wrong" and keeps the
// answer selected; the tick fills the empty slots from the answers still in colour.
TEST_F(Scenes, TheMatchingScenesTakeEachPictureToItsWord) {
    for (int unit : {5, 11}) {
        SCOPED_TRACE(folder(unit));
        openScene(unit);
        auto e = exercise<TapTap>();
        ASSERT_TRUE(e);
        ASSERT_EQ(e->getAnswers().size(), 3u);
        ASSERT_EQ(e->slots().size(), 3u);
        driver->tap(*e->getAnswers()[0]);
        driver->tap(*e->slots()[0]);
        driver->advanceTicks(2);
        EXPECT_TRUE(e->getAnswers()[0]->isSelected());
        EXPECT_FALSE(e->slots()[0]->isSolved());
        driver->tap(*e->slots()[2]);
        driver->advanceMs(600);
        EXPECT_TRUE(e->slots()[2]->isSolved());
        EXPECT_EQ(heard(), (Strings{"wrong.mp3", "correct.mp3"}));
        tapTick(*e);
        driver->advanceMs(600);
        for (const auto& slot : e->slots()) EXPECT_TRUE(slot->isSolved());
        EXPECT_EQ(tickState(*e), ButtonState::DOWN);
    }
}

}  // namespace
}  // namespace course_test
