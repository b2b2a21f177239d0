// The colouring rules the course's pages cannot show: the crayon's colour frames, the palette's set-up
// order and short colour lists, the free and the required-colour kinds (no unit page places them) and
// the solution's colours drawn from a palette of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieDescription.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithID.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/containers/exercises/color/ColorableObjectWithID.hpp"
#include "vu/tamble/library/Library.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace {

using orvo::enum_::states::ButtonState;
using orvo::vellix::utils::AppPropsManager;
using vu::tamble::consts::Colors;
using namespace vu::tamble::containers::exercises::color;

// Each test builds one page out of JSON text, taps its crayons and areas through a headless host
// and reads back the colours. The libraries' managers are process-wide, so the constructor resets
// them before it fills them and the destructor resets them again; otherwise one test's classes,
// props or sounds would leak into the next. Errors logged at any point after the sink is set,
// set-up included, collect in `errors`, where tests count them or look for a particular text.
class ColorExercises : public ::testing::Test {
protected:
    // The order matters. The registry must hold the classes before anything is created by name,
    // the sink goes in before the library loads so that load errors are kept, and the props object
    // is in place before a prop is set on it.
    ColorExercises() {
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        orvo::vellix::library::LibraryManager::reset();
        orvo::vellix::utils::RefreshManager::clear();
        orvo::vellix::utils::AudioManager::reset();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        vu::tamble::registerTambleClasses(r);
        previousSink = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
        AppPropsManager::reset();
        AppPropsManager::setPropsObject(std::make_shared<vu::tamble::props::TambleProps1b>());
        // Set after setPropsObject, since the reset just before leaves nothing of an earlier
        // test's props to rely on.
        AppPropsManager::setProp(orvo::vellix::consts::CommonProps::CURRENT_SWF_PATH,
                                 "externalSWF/{Colour}/root.json");
        // The library is named by a bare file name below, so the root has to point at the fixtures
        // folder first.
        platform::Installation::setRoot(std::string(COURSE_SOURCE_DIR) + "/tests/vu/tamble/fixtures/color");
        orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
        // Steps the host by 0 ms, which gives the load a turn before its result is checked while
        // the test clock stays where it was.
        host.advanceMs(0);
        // ADD_FAILURE because a fatal ASSERT cannot be used in a constructor; the test is marked
        // failed but still runs on.
        if (!orvo::vellix::library::LibraryManager::isLoaded())
            ADD_FAILURE() << "colour test library not loaded";
    }
    // Undoes the set-up from the top down: pages are destroyed while the audio, refresh and
    // library managers they may use still hold their state, and the sink goes back last. It must
    // go back here, as the sink's lambda captures `this` and writes to `errors`, which dies with
    // the fixture.
    ~ColorExercises() override {
        for (const auto& page : pages)
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(page)) clip->destroy();
        pages.clear();
        orvo::vellix::utils::AudioManager::reset();
        orvo::vellix::library::LibraryManager::reset();
        orvo::vellix::utils::RefreshManager::clear();
        AppPropsManager::reset();
        platform::Installation::reset();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
        platform::Log::setSink(previousSink);
    }

    // A page with one exercise of `type`: its palette first with `crayons` colour buttons, then `areas`
    // areas of `areaType` (100 by 100 squares side by side) and, with `tick`, a solution button.
    template <class Exercise>
    std::shared_ptr<Exercise> place(const std::string& type, const std::string& params, int crayons,
                                    const std::string& colours, int areas,
                                    const std::string& areaType = "COLORABLE_OBJECT", bool tick = true,
                                    bool swatches = false) {
        // The crayons become children of the palette's symbol and not of the exercise, so they are
        // gathered apart from `kids`. They stand 60 apart and are 44 wide, which leaves 16 between
        // neighbours and keeps a tap at one's centre off the next.
        std::string crayonKids;
        for (int i = 0; i < crayons; ++i)
            crayonKids +=
                std::string(i ? "," : "") +
                (swatches
                     ? R"({"kind": "placeholder", "symbol": "PHSwatch", "setup": {"type": "COLOR_BUTTON_WITH_CONTENT",
                    "controller": true, "params": {"sound": "colour)" +
                           std::to_string(i + 1) + R"(.mp3"}}, "x": )"
                     : R"({"kind": "placeholder", "symbol": "PHCrayon", "setup": {"type": "COLOR_BUTTON"}, "x": )") +
                std::to_string(60 + 60 * i) + R"(, "y": 600})";
        // `colours` is pasted in as it stands, so it has to be a complete JSON array; its length
        // need not match `crayons`, and several tests rely on that.
        std::string kids =
            R"({"kind": "placeholder", "symbol": "PHPalette", "setup": {"type": "COLOR_PALETTE",
            "controller": true, "params": {"colorsOrder": )" +
            colours + "}}}";
        // The palette is already in `kids`, so each area can begin with a comma. Area i starts at
        // x = 40 + 120 * i: 40, 160 and 280 for three areas, with a gap of 20 between squares.
        for (int i = 0; i < areas; ++i)
            kids += R"(, {"kind": "placeholder", "symbol": "PHArea", "setup": {"type": ")" + areaType +
                    R"(", "controller": true, "params": {"sound": "a)" + std::to_string(i + 1) +
                    R"(.mp3"}}, "x": )" + std::to_string(40 + 120 * i) + R"(, "y": 200})";
        // Without a tick the exercise gets no solution button, so only tests that leave `tick` on
        // may call getSolutionButton() and tap the result.
        if (tick)
            kids += R"(, {"kind": "placeholder", "symbol": "PHTick", "setup": {"type": "SOLUTION_BUTTON"},
                "x": 900, "y": 600})";
        // A placed symbol holds its children in the symbol table.
        const std::string json = R"({"symbols": {
            "PHCrayon": {"bounds": [-22, -50, 44, 100]}, "PHTick": {"bounds": [-40, -40, 80, 80]},
            "PHSwatch": {"children": [{"kind": "shape", "items": [{"circle": [0, 0, 24], "fill": "#FE1200"}]}]},
            "PHArea": {"children": [{"kind": "shape", "items": [{"rect": [0, 0, 100, 100], "fill": "#808080"}]}]},
            "PHPalette": {"children": [)" +
                                 crayonKids + R"(]}, "PHExercise": {"children": [)" + kids + R"(]}},
            "children": [{"kind": "placeholder", "symbol": "PHExercise", "setup": {"type": ")" +
                                 type + R"(", "controller": true, "params": )" + params + "}}]}";
        // The class registry is handed to the parser, so the types named in the page must be
        // registered by then, as the constructor sees to.
        movies.push_back(std::make_unique<platform::MovieDescription>(
            platform::MovieParser::parse(json, "colour-page.json", platform::ClassRegistry::instance())));
        auto page = platform::Instantiator::document(*movies.back());
        host.stage().addChild(page);
        // The exercise is looked for only after the queued frame scripts have run and 100 ms have
        // passed, since the page's description holds just a placeholder where the exercise will
        // stand.
        platform::FrameScriptQueue::drainAll();
        host.advanceMs(100);
        pages.push_back(page);
        // Returns the first child that casts to `Exercise`. A wrong type name or class gives a
        // recorded failure and null, so callers check the result with ASSERT_TRUE before they use
        // it.
        for (const auto& child : page->children())
            if (auto exercise = std::dynamic_pointer_cast<Exercise>(child)) return exercise;
        ADD_FAILURE() << "no exercise placed";
        return nullptr;
    }

    // For any colour button, swatches included, because it asks only for a display object. An
    // index past the palette's buttons throws from at() and ends the test as a failure, not as a
    // stray read.
    static platform::DisplayObject& button(const ColorExercise& e, size_t i) {
        return dynamic_cast<platform::DisplayObject&>(*e.getPalette()->colors().at(i));
    }
    // For crayons only: the cast throws std::bad_cast if the button is not a ColorButton.
    ColorButton& crayon(const ColorExercise& e, size_t i) {
        return dynamic_cast<ColorButton&>(*e.getPalette()->colors().at(i));
    }
    // Taps the stage at the object's centre and gives the host 50 ms to carry out what follows, so
    // callers can check the result on the next line.
    void tap(const platform::DisplayObject& object) {
        host.tap(platform::HeadlessHost::centreOnStage(object));
        host.advanceMs(50);
    }
    // Picks, then paints, with both indices counted from 0. The pick goes through crayon(), so
    // tests with swatches tap button() and the area themselves.
    void colour(const ColorExercise& e, size_t crayonIndex, size_t area) {
        tap(crayon(e, crayonIndex));
        tap(*e.colorables().at(area));
    }
    // Colours in the order of the areas, 0 standing for an area not coloured.
    static std::vector<uint32_t> coloursOf(const ColorExercise& e) {
        std::vector<uint32_t> c;
        for (const auto& area : e.colorables()) c.push_back(area->color());
        return c;
    }

    platform::HeadlessHost host;
    // Held by pointer so that a parsed description keeps its address when the vector grows;
    // declared before `pages`, so it also outlives them.
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
    std::vector<std::shared_ptr<platform::TimelineClip>> pages;
    std::vector<std::string> errors;
    platform::Log::Sink previousSink;
};

// The same order as Colors::ALL, which the frame test relies on. A palette of three crayons takes
// the first three, so in the tests below crayon 0 is green, 1 yellow and 2 red.
const char* ALL_SIX = R"([{"$const": "Colors.GREEN"}, {"$const": "Colors.YELLOW"}, {"$const": "Colors.RED"},
    {"$const": "Colors.BLUE"}, {"$const": "Colors.ORANGE"}, {"$const": "Colors.PINK"}])";

// Frames count from 1 and colours from 0: crayon 2 is red, Colors::ALL[2], and shows frame 3.
TEST_F(ColorExercises, EachCrayonShowsTheFrameOfItsColour) {
    auto e = place<ColorExercise>("COLOR_EXERCISE", "{}", 6, ALL_SIX, 1, "COLORABLE_OBJECT", false);
    ASSERT_TRUE(e);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(crayon(*e, i).color(), Colors::ALL[i]);
        EXPECT_EQ(crayon(*e, i).currentFrame(), int(i) + 1);
        EXPECT_EQ(crayon(*e, i).totalFrames(), 6);
    }
    // A colour of no frame keeps the frame shown and says so.
    errors.clear();
    // `errors` was emptied just before, so the single entry expected below can only come from this
    // call.
    crayon(*e, 2).setColor(0x123456);
    EXPECT_EQ(crayon(*e, 2).currentFrame(), 3);
    EXPECT_EQ(errors.size(), 1u);
}

// The palette arms its buttons only once they are all placed, whenever the exercise asks for it.
TEST_F(ColorExercises, APaletteAskedToArmBeforeItsButtonsArmsThemOnceTheyArePlaced) {
    // Built by hand without a page, because the order of calls is the point here: activate() comes
    // while the palette has no buttons yet.
    auto& r = platform::ClassRegistry::instance();
    auto palette =
        std::dynamic_pointer_cast<ColorPalette>(r.create(vu::tamble::library::Library::COLOR_PALETTE));
    ASSERT_TRUE(palette);
    palette->colorsOrder = {Colors::RED, Colors::BLUE};
    palette->activate();
    std::vector<std::shared_ptr<platform::DisplayObject>> buttons;
    for (int i = 0; i < 2; ++i) {
        buttons.push_back(std::dynamic_pointer_cast<platform::DisplayObject>(
            r.create(vu::tamble::library::Library::COLOR_BUTTON)));
        ASSERT_TRUE(buttons.back());
        // Rules out a button that is armed from birth, which would make the check after
        // addChildren() meaningless.
        EXPECT_FALSE(std::dynamic_pointer_cast<ColorButton>(buttons.back())->isActivated());
    }
    // Both buttons arrive in one call; with that the pending activate() takes effect and colours
    // go out by position, red to the first and blue to the second.
    palette->addChildren(buttons);
    ASSERT_EQ(palette->colors().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto button = std::dynamic_pointer_cast<ColorButton>(buttons[i]);
        EXPECT_TRUE(button->isActivated());
        EXPECT_EQ(button->color(), palette->colorsOrder[i]);
    }
}

// Three buttons share two colours, so buttons 0 and 1 are armed and button 2 stays off.
TEST_F(ColorExercises, APaletteWithTooFewColoursLeavesTheOtherButtonsOffAndSaysSoOnce) {
    auto e = place<ColorExercise>("COLOR_EXERCISE", "{}", 3,
                                  R"([{"$const": "Colors.RED"}, {"$const": "Colors.BLUE"}])", 1,
                                  "COLORABLE_OBJECT", false);
    ASSERT_TRUE(e);
    EXPECT_TRUE(crayon(*e, 1).isActivated());
    EXPECT_FALSE(crayon(*e, 2).isActivated());
    // A second activate() meets the same short list and must not log it again. The count looks
    // only at messages naming colorsOrder, so other errors cannot upset it.
    e->getPalette()->activate();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& s) { return s.find("colorsOrder") != std::string::npos; }),
              1);
    // A tap on the unarmed button picks nothing, and 0 is the palette's value for no colour
    // picked.
    tap(crayon(*e, 2));
    EXPECT_EQ(e->getPalette()->selectedColor(), 0u);
}

// Swatches drawn by the content: each names its colour when picked and glows until another is picked.
TEST_F(ColorExercises, ASwatchSaysItsColourWhenPickedAndGlowsUntilAnotherIsPicked) {
    using orvo::vellix::utils::AudioManager;
    auto e = place<ColorExercise>("COLOR_EXERCISE", "{}", 2,
                                  R"([{"$const": "Colors.RED"}, {"$const": "Colors.BLUE"}])", 1,
                                  "COLORABLE_OBJECT", false, true);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->getPalette()->colors().size(), 2u);
    // The glow is read from the button's filters: a picked swatch has at least one, the others
    // none.
    tap(button(*e, 0));
    EXPECT_EQ(e->getPalette()->selectedColor(), Colors::RED);
    EXPECT_FALSE(button(*e, 0).filters().empty());
    EXPECT_TRUE(AudioManager::getSound("colour1.mp3"));
    tap(button(*e, 1));
    EXPECT_EQ(e->getPalette()->selectedColor(), Colors::BLUE);
    EXPECT_TRUE(button(*e, 0).filters().empty());
    EXPECT_FALSE(button(*e, 1).filters().empty());
    tap(*e->colorables()[0]);
    EXPECT_EQ(e->colorables()[0]->color(), Colors::BLUE);
    // A refresh drops the glow together with the pick; if only one went, the page would show a
    // colour that is not in hand. The tap after it shows that the swatches still work.
    orvo::vellix::utils::RefreshManager::refreshRequest();
    EXPECT_TRUE(button(*e, 1).filters().empty());
    EXPECT_EQ(e->getPalette()->selectedColor(), 0u);
    tap(button(*e, 1));
    EXPECT_EQ(e->getPalette()->selectedColor(), Colors::BLUE);
}

TEST_F(ColorExercises, FreeColouringTakesEveryColourAndNeverLocks) {
    auto e = place<ColorExercise>("COLOR_EXERCISE", "{}", 3, ALL_SIX, 2, "COLORABLE_OBJECT", false);
    ASSERT_TRUE(e);
    tap(*e->colorables()[0]);  // nothing picked yet
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(e->colorables()[0]->alpha(), 0);
    // Area 0 is painted green and later red, area 1 yellow, so the red below proves that an
    // already coloured area can be painted over.
    colour(*e, 0, 0);
    colour(*e, 1, 1);
    colour(*e, 2, 0);
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::RED, Colors::YELLOW}));
    EXPECT_EQ(e->colorables()[0]->alpha(), 1);
    EXPECT_EQ(e->colorables()[0]->blendMode(), platform::BlendMode::Multiply);
    EXPECT_EQ(e->colorables()[0]->shape()->colorTransform(), platform::ColorTransform::solid(Colors::RED));
    // With every area coloured the page is still open: the kind never judges.
    EXPECT_TRUE(crayon(*e, 0).isActivated());
    orvo::vellix::utils::RefreshManager::refreshRequest();
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(e->getPalette()->selectedColor(), 0u);
    colour(*e, 1, 0);
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::YELLOW, 0}));
}

TEST_F(ColorExercises, RequiredColoursAreTheOnlyOnesTakenAndTheLastOneLocks) {
    // Required colours go by position, area 0 yellow and area 1 green, whereas the crayons run
    // green, yellow, red. Crayon 1 therefore suits area 0 and crayon 0 suits area 1.
    auto e = place<ColorExerciseWithID>(
        "COLOR_EXERCISE_WITH_ID",
        R"({"colorIDs": [{"$const": "Colors.YELLOW"}, {"$const": "Colors.GREEN"}]})", 3, ALL_SIX, 2,
        "COLORABLE_OBJECT_WITH_ID");
    ASSERT_TRUE(e);
    auto tick = e->getSolutionButton();
    colour(*e, 2, 0);  // red on the yellow one
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{0, 0}));
    colour(*e, 1, 0);
    colour(*e, 2, 0);  // once coloured, every other colour is refused
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::YELLOW, 0}));
    EXPECT_EQ(tick->state(), ButtonState::UP);
    // The last missing colour completes the page: the solution button goes down by itself, and
    // crayons and areas are switched off.
    colour(*e, 0, 1);
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::YELLOW, Colors::GREEN}));
    EXPECT_EQ(tick->state(), ButtonState::DOWN);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(crayon(*e, i).isActivated());
    EXPECT_FALSE(e->colorables()[0]->isActivated());

    tap(*tick);  // up: cleared and open again
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(tick->state(), ButtonState::UP);
    tap(*tick);  // down: every area in its colour
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::YELLOW, Colors::GREEN}));
    EXPECT_FALSE(crayon(*e, 0).isActivated());
}

TEST_F(ColorExercises, AnAreaWithoutARequiredColourTakesNoneAndTheShortListIsLogged) {
    // One required colour for two areas: area 0 wants red and area 1 has no entry. Red is tried on
    // area 1 first, while the page is still open, since filling area 0 might otherwise explain a
    // refusal.
    auto e =
        place<ColorExerciseWithID>("COLOR_EXERCISE_WITH_ID", R"({"colorIDs": [{"$const": "Colors.RED"}]})", 3,
                                   ALL_SIX, 2, "COLORABLE_OBJECT_WITH_ID");
    ASSERT_TRUE(e);
    EXPECT_FALSE(errors.empty());
    colour(*e, 2, 1);
    colour(*e, 2, 0);
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::RED, 0}));
}

TEST_F(ColorExercises, TheSolutionOfAOneColourPaletteColoursEveryNamedAreaInIt) {
    // The numbers in correctObjects count from 1, so 3 and 1 mean indices 2 and 0, in whatever
    // order they are listed. With pink alone in the palette the drawn colour is certain and can be
    // compared exactly.
    auto e =
        place<ColorExerciseWithSolution>("COLOR_EXERCISE_WITH_SOLUTION", R"({"correctObjects": [3, 1, 7]})",
                                         1, R"([{"$const": "Colors.PINK"}])", 3);
    ASSERT_TRUE(e);
    // Area 7 does not exist: said once at the set-up, skipped after.
    EXPECT_FALSE(errors.empty());
    tap(*e->getSolutionButton());
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{Colors::PINK, 0, Colors::PINK}));
    tap(*e->getSolutionButton());
    EXPECT_EQ(coloursOf(*e), (std::vector<uint32_t>{0, 0, 0}));
}

}  // namespace
