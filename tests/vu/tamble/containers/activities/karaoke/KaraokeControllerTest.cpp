/*
 * Drives a karaoke controller on a small page and checks which characters turn blue and which
 * pictures grow as the track moves on. SetUp shows a page whose placeholder becomes the
 * controller, with ITEMS as its timed props. A test then either plays the fake player, whose
 * events start the sampling of its position, or calls updateWithTime on the texts and images
 * directly, which needs no player. Results are read back from the text field's formats and the
 * pictures' scale. A controller on a second page does not hear the player, since the first one
 * holds its events.
 */
#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/containers/activities/KaraokeFixture.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeImageProps.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeTextProps.hpp"

namespace {

using vu::tamble::containers::activities::karaoke::KaraokeController;
using vu::tamble::containers::activities::karaoke::misc::KaraokeImageProps;
using vu::tamble::containers::activities::karaoke::misc::KaraokeTextProps;

// 35 characters long, a length the expected masks repeat. "cat" stands at 13 to 15 and the two
// question marks at 16 and 34.
constexpr const char* TEXT = "Where is the cat? Where is the hat?";

// `s` goes into the JSON unescaped, so it must hold no quotes or backslashes. `occurence` counts
// from 1: "?" with 2 means the mark at 34.
std::string text(int start, int end, const std::string& s, int occurence = 1) {
    return R"({"$record": "KaraokeTextProps", "startTime": )" + std::to_string(start) +
           ", \"endTime\": " + std::to_string(end) + ", \"string\": \"" + s +
           "\", \"occurence\": " + std::to_string(occurence) + "}";
}
// `number` counts from 1 as in content, while `scaleOf` counts from 0: picture(2000, 2400, 1)
// grows scaleOf(0).
std::string picture(int start, int end, int number) {
    return R"({"$record": "KaraokeImageProps", "startTime": )" + std::to_string(start) +
           ", \"endTime\": " + std::to_string(end) + ", \"imageIndex\": " + std::to_string(number) + "}";
}

// The reading: a stand-alone picture, a paired one, a mark 30 ms after its phrase, a piece not in the text.
const std::string ITEMS = "[" + text(1000, 1500, "Where is the") + ", " + text(1530, 1700, "?", 2) + ", " +
                          picture(2000, 2400, 1) + ", " + picture(2600, 3000, 2) + ", " +
                          text(2600, 3000, "cat") + ", " + text(3200, 3300, "dog") + "]";

class KaraokeControllerTest : public karaoke_test::KaraokeFixture {
protected:
    void SetUp() override {
        // The square inside the nested clip and the second text field are there to be passed over:
        // neither may become a picture or the text that lights up.
        auto page =
            showPage(R"({"children": [{"kind": "placeholder", "x": 30, "y": 40, "setup": {
            "type": "KARAOKE_CONTROLLER", "controller": true, "params": {"props": )" +
                     ITEMS + R"(}}, "children": [
              {"kind": "clip", "children": [{"kind": "shape", "items": [{"rect": [0, 0, 10, 10], "fill": "#00FF00"}]}]},
              {"kind": "text", "text": ")" +
                     std::string(TEXT) + R"(", "width": 600, "height": 60, "size": 30, "color": "#333333"},
              {"kind": "shape", "x": 100, "y": 200, "items": [{"circle": [0, 0, 40], "fill": "#FE9F00"}]},
              {"kind": "text", "text": "ignored", "width": 100, "height": 30},
              {"kind": "shape", "x": 300, "y": 200, "items": [{"circle": [0, 0, 40], "fill": "#0091FB"}]}]}]})");
        controller = firstOf<KaraokeController>(*page);
        ASSERT_TRUE(controller);
        field = firstOf<platform::TextField>(*controller);
        ASSERT_TRUE(field);
    }

    // '^' under each blue character of the page text.
    std::string lit() const {
        std::string out;
        // Asks for one character at a time, so a range of mixed colours never has to be summed up
        // in one format.
        for (int i = 0; i < static_cast<int>(field->text().size()); ++i)
            out += field->getTextFormat(i, i + 1).color == 0x0033FFu ? '^' : '.';
        return out;
    }
    // Passing one mask as the base of another joins them: mask(34, 1, mask(0, 12)) marks the first
    // phrase and the last question mark. Replacing `length` characters by as many keeps the length
    // at 35.
    static std::string mask(int from, int length, std::string base = std::string(35, '.')) {
        base.replace(static_cast<size_t>(from), static_cast<size_t>(length), static_cast<size_t>(length),
                     '^');
        return base;
    }
    double scaleOf(size_t picture) const { return controller->images()->images().at(picture)->scaleX(); }
    // Plays from the start and moves on to `ms` of the track.
    void playTo(int ms) {
        // Samples come at intervals, so the last one may lie a little before `ms`. Times passed
        // here should be well inside an item's window, not at its edge.
        playFrom(0);
        run(ms);
    }

    std::shared_ptr<KaraokeController> controller;
    std::shared_ptr<platform::TextField> field;
};

TEST_F(KaraokeControllerTest, TakesTheFirstTextFieldAndThePlainShapesAsItsPictures) {
    // Both text fields are kept in the list; the first one is the field whose words light up.
    ASSERT_EQ(controller->texts()->texts().size(), 2u);
    EXPECT_EQ(controller->texts()->texts().front(), field);
    ASSERT_EQ(controller->images()->images().size(), 2u);
    // An x of 100 is the first circle, which shows that the nested square was not counted ahead of
    // it.
    EXPECT_DOUBLE_EQ(controller->images()->images()[0]->x(), 100);
    const auto& highlighted = controller->texts()->highlightedFormat();
    EXPECT_EQ(highlighted.color, 0x0033FFu);
    EXPECT_EQ(highlighted.size, 30.0);
    // Weight is left unset here, so that the highlight does not override the weight of a bold
    // text.
    EXPECT_FALSE(highlighted.bold.has_value());
}

TEST_F(KaraokeControllerTest, PlacesEachPieceAtItsAppearanceAndSkipsAMissingOne) {
    const auto& items = controller->texts()->props();
    // Four of the six items are texts. The missing "dog" keeps its place in the list with a start
    // of -1, so it is still there as the last entry.
    ASSERT_EQ(items.size(), 4u);
    auto range = [&](size_t i) {
        auto t = std::dynamic_pointer_cast<KaraokeTextProps>(items[i]);
        return std::make_pair(t->startIndex, t->endIndex);
    };
    // The end index is one past the last character: "Where is the" has 12 characters and gives 0
    // to 12.
    EXPECT_EQ(range(0), std::make_pair(0, 12));
    EXPECT_EQ(range(1), std::make_pair(34, 35));  // the second question mark
    EXPECT_EQ(range(2), std::make_pair(13, 16));
    EXPECT_EQ(range(3).first, -1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"dog\""), std::string::npos);
    controller->texts()->updateWithTime(3250);  // the missing piece's time colours nothing
    EXPECT_EQ(lit(), std::string(35, '.'));
}

TEST_F(KaraokeControllerTest, ItemBoundsBelongToTheItem) {
    struct Case {
        int time;
        int textItem;
        int pictureItem;
    };
    // Both bounds are inclusive: 1500 still belongs to the phrase and 1501 to nothing. The indices
    // count within each list, so at 3000 "cat" is text item 2 while its paired picture is picture
    // item 1.
    for (const Case& c : {Case{999, -1, -1}, Case{1000, 0, -1}, Case{1500, 0, -1}, Case{1501, -1, -1},
                          Case{2000, -1, 0}, Case{2400, -1, 0}, Case{2401, -1, -1}, Case{3000, 2, 1}}) {
        EXPECT_EQ(controller->texts()->updateWithTime(c.time), c.textItem) << c.time;
        EXPECT_EQ(controller->images()->updateWithTime(c.time), c.pictureItem) << c.time;
    }
}

TEST_F(KaraokeControllerTest, LightsPiecesWhilePlayingAndKeepsThemLitUntilASampleFindsNone) {
    playTo(1100);
    EXPECT_EQ(lit(), mask(0, 12));
    run(500);  // 1600: the mark after its phrase, which stays lit
    // The phrase ends at 1500 and the mark starts at 1530. The phrase is still lit because no
    // sample fell into that gap; a changed sampling interval or step could put one there and
    // darken it.
    EXPECT_EQ(lit(), mask(34, 1, mask(0, 12)));
    run(200);  // 1800: between items
    EXPECT_EQ(lit(), std::string(35, '.'));
    run(1100);  // 2900: the paired picture with its word
    EXPECT_EQ(lit(), mask(13, 3));
    EXPECT_GT(scaleOf(1), 1.2);
    EXPECT_NEAR(scaleOf(0), 1, 0.01);
}

TEST_F(KaraokeControllerTest, AStandAlonePictureGrowsInAPauseOfTheTextAndShrinksAfterIt) {
    playTo(2300);
    // Each sample starts the tween anew, so the picture comes close to its size without quite reaching it.
    EXPECT_NEAR(scaleOf(0), 1.5, 0.1);
    // This picture's window has not begun and no tween has touched it, so its scale is exactly 1.
    // A picture that has shrunk back is compared with a tolerance instead.
    EXPECT_DOUBLE_EQ(scaleOf(1), 1);
    run(650);  // 2950: its window is over, the next picture's has begun
    EXPECT_NEAR(scaleOf(0), 1, 0.01);
    EXPECT_GT(scaleOf(1), 1.2);
}

TEST_F(KaraokeControllerTest, PauseKeepsTheLookResumeFollowsAndStopClears) {
    playTo(1100);
    player->pauseAudio();
    // The position reaches 2100, where no text item applies, so a single sample here would have
    // darkened the phrase.
    run(1000);  // the position moves on, but nobody samples it
    EXPECT_EQ(lit(), mask(0, 12));
    player->position = 2200;
    player->playAudio();
    // Long enough for a sample, yet the position stays near 2330, before the picture's window
    // closes at 2400.
    run(130);
    EXPECT_EQ(lit(), std::string(35, '.'));
    EXPECT_GT(scaleOf(0), 1.2);
    player->stopAudio();
    // Moves the clock without the position, which gives the shrinking tween time to finish.
    host.advanceMs(500);
    EXPECT_NEAR(scaleOf(0), 1, 0.01);
    player->position = 1100;  // a stopped player is not sampled
    host.advanceMs(200);
    EXPECT_EQ(lit(), std::string(35, '.'));
}

TEST_F(KaraokeControllerTest, RefreshClearsAndStopsSampling) {
    playTo(1100);
    orvo::vellix::utils::RefreshManager::refreshRequest();
    EXPECT_EQ(lit(), std::string(35, '.'));
    // The position goes from 1100 to 1300, still inside the phrase's window, so a sampling that
    // had gone on would light it again.
    run(200);
    EXPECT_EQ(lit(), std::string(35, '.'));
}

TEST_F(KaraokeControllerTest, DestroyLeavesThePlayerFree) {
    controller->destroy();
    for (const char* type : {"startedPlaying", "paused", "stoppedPlaying"})
        EXPECT_FALSE(player->hasListenerRecord(type)) << type;
    // The test's own pointer keeps the field alive after the destroy, so its colours can still be
    // read.
    playTo(1100);
    EXPECT_EQ(lit(), std::string(35, '.'));
}

TEST_F(KaraokeControllerTest, IsNotToldOfAPlayerEventAnotherListenerHolds) {
    auto page = showPage(R"({"children": [{"kind": "placeholder", "setup": {"type": "KARAOKE_CONTROLLER",
        "controller": true, "params": {"props": [)" +
                         text(0, 5000, "cat") + R"(]}}, "children": [
        {"kind": "text", "text": "a cat", "width": 100, "height": 30}]}]})");
    auto second = firstOf<KaraokeController>(*page);
    ASSERT_TRUE(second);
    // The second controller's item covers 0 to 5000, so "cat" would be blue by now if it had heard
    // the start.
    playTo(300);  // "startedPlaying" reaches only the page's first controller
    auto secondField = firstOf<platform::TextField>(*second);
    EXPECT_NE(secondField->getTextFormat(2, 5).color, 0x0033FFu);
}

// A bold reading stays bold while its words light up and after they go out: the highlight sets the colour
// and leaves the weight, size and font the text has.
TEST_F(KaraokeControllerTest, ALitPieceOfABoldTextStaysBold) {
    auto page = showPage(R"({"children": [{"kind": "placeholder", "setup": {"type": "KARAOKE_CONTROLLER",
        "controller": true, "params": {"props": [)" +
                         text(0, 500, "cat") + R"(]}}, "children": [
        {"kind": "text", "text": "a cat", "width": 200, "height": 40, "size": 24, "bold": true, "color": "#174A78"}]}]})");
    auto bold = firstOf<KaraokeController>(*page);
    ASSERT_TRUE(bold);
    auto boldField = firstOf<platform::TextField>(*bold);
    const platform::TextFormat plain = boldField->getTextFormat();
    ASSERT_EQ(plain.bold, true);
    // Called directly because this second controller does not hear the player. 250 lies inside the
    // window of 0 to 500, and 900 below lies past it.
    bold->texts()->updateWithTime(250);
    platform::TextFormat lit = plain;
    lit.color = 0x0033FF;
    // Compares whole formats, so a highlight that changed the size, font or weight along with the
    // colour would fail here.
    EXPECT_EQ(boldField->getTextFormat(2, 5), lit);
    EXPECT_EQ(boldField->getTextFormat(0, 2), plain);
    bold->texts()->updateWithTime(900);
    EXPECT_EQ(boldField->getTextFormat(), plain);
}

// Pictures are counted from 1 in content; a number of 0 or below, however low, names no picture and grows
// none.
TEST_F(KaraokeControllerTest, PictureNumbersBelowOneNameNoPicture) {
    // The lowest int is included because taking 1 from it to get an index counted from 0 would
    // overflow.
    const int numbers[] = {0, -5, std::numeric_limits<int>::min()};
    std::string items;
    for (int number : numbers) items += (items.empty() ? "" : ", ") + picture(100, 900, number);
    controller->setProps(platform::MovieParser::parseValue("[" + items + "]", "props.json",
                                                           platform::ClassRegistry::instance()));
    // Such items stay in the list and are not dropped; their negative index is what keeps them
    // from reaching a picture.
    ASSERT_EQ(controller->props().size(), std::size(numbers));
    for (const auto& prop : controller->props()) {
        auto image = std::dynamic_pointer_cast<KaraokeImageProps>(prop);
        ASSERT_TRUE(image);
        EXPECT_LT(image->imageIndex, 0);
    }
    // 500 is inside the items' window of 100 to 900, so they do apply at this time and still leave
    // both scales at exactly 1.
    playTo(500);
    EXPECT_DOUBLE_EQ(scaleOf(0), 1);
    EXPECT_DOUBLE_EQ(scaleOf(1), 1);
}

}  // namespace
