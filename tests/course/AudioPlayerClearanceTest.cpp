/*
 * Opens each installed movie that names page audio, opens the page player, starts the sound and
 * checks that no tappable object of the movie lies under it. The folders come from a scan of the
 * installation, which gtest uses to make one test per folder. Within a test, every tappable object
 * is compared with the player's rectangle and then hit-tested at its middle. A separate test
 * checks the scan itself, since a page it missed would simply have no test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/CourseTest.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PointerEvent.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"

// The page player opens over the lower right of the page: on every page with page audio, with the player
// open and the sound playing (listening exercises show their answers only then), nothing a child taps may
// stand under it.
namespace course_test {
namespace {

namespace fs = std::filesystem;
using orvo::vellix::consts::ButtonBarButtons;
using platform::DisplayObject;

// The content folders ("{Unit 8}/Lesson 3/Activity 1") of the installed movies whose props name page audio.
std::vector<std::string> pageAudioMovies() {
    // Runs while gtest registers the tests, before any test body. The error code keeps a missing
    // folder from throwing there: the loop doesn't run and the list is empty.
    std::vector<std::string> found;
    const fs::path root = fs::path(CourseDriver::builtInstallation()) / "externalSWF";
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() != "root.json") continue;
        std::ifstream in(it->path());
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object, so the file is passed over.
        const auto movie = nlohmann::json::parse(in, nullptr, false);
        const auto props = movie.is_object() ? movie.value("symbols", nlohmann::json::object()).value(
                                                   "Props", nlohmann::json::object())
                                             : nlohmann::json();
        const auto script = props.is_object() ? props.value("script", nlohmann::json()) : nlohmann::json();
        if (!script.is_object() || !script.value("setProp", nlohmann::json::object()).contains("audio")) continue;
        found.push_back(fs::relative(it->path().parent_path(), root).generic_string());
    }
    // Directory order is unspecified; sorting keeps the tests in the same order from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// The object itself counts as within, as the walk starts there and not at its parent.
bool within(const std::shared_ptr<DisplayObject>& object, const DisplayObject& ancestor) {
    for (auto at = object; at; at = at->parent())
        if (at.get() == &ancestor) return true;
    return false;
}

// What a child can tap: shown, listening for presses, and reachable by input through every parent.
bool tappable(const DisplayObject& object) {
    using platform::PointerEvent;
    // Only listeners on the object itself count. One on a parent makes the parent the target.
    if (!object.hasEventListener(PointerEvent::MOUSE_DOWN) && !object.hasEventListener(PointerEvent::MOUSE_UP) &&
        !object.hasEventListener(PointerEvent::CLICK))
        return false;
    if (!object.pointerEnabled() || !CourseDriver::isShown(object)) return false;
    // Every parent must let input through to its children, so one closed container rules out all
    // that it holds.
    for (auto at = object.parent(); at; at = at->parent())
        if (!at->pointerEnabled() || !at->pointerChildren()) return false;
    return true;
}

class AudioPlayerClearance : public CourseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AudioPlayerClearance, NothingToTapStandsUnderTheOpenPlayer) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie(GetParam())));
    driver->settle();
    auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
    ASSERT_TRUE(bar);
    driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
    driver->settle();
    auto player = bar->getAudioPlayer();
    ASSERT_TRUE(player && CourseDriver::isShown(*player));
    driver->tap(*player->getPlayButton());
    // The rectangle is read only after this wait, once the player has had time to settle with the
    // sound started.
    driver->settle(500);
    ASSERT_TRUE(CourseDriver::isShown(*player));
    const platform::Rect panel = player->getBounds(nullptr);

    auto shown = std::dynamic_pointer_cast<DisplayObject>(driver->movie());
    ASSERT_TRUE(shown);
    int targets = 0;
    for (const auto& object : driver->all()) {
        // Leaves out the bar and the rest of the shell, and the movie's own root, whose bounds
        // take in the page as a whole.
        if (!within(object, *shown) || object.get() == shown.get() || !tappable(*object)) continue;
        const platform::Rect r = object->getBounds(nullptr);
        if (r.isNull || r.width <= 0 || r.height <= 0) continue;
        ++targets;
        const std::string what = object->qualifiedClassName() + " \"" + object->name() + "\"";
        const platform::Rect covered = r.intersected(panel);
        // Touching edges are allowed: a button that ends at x 700 beside a panel that starts at
        // 700 shares no width with it.
        EXPECT_TRUE(covered.isNull || covered.width <= 0 || covered.height <= 0)
            << what << " at [" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
            << "] stands under the player at [" << panel.x << ", " << panel.y << ", " << panel.width << " x "
            << panel.height << "]";
        // The hit may be a child of the object, so within climbs from it. This also catches a
        // target covered by something other than the player.
        const auto hit = driver->host().input().hitTest({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_TRUE(hit && within(hit, *object))
            << "a tap at the middle of " << what << " reaches "
            << (hit && within(hit, *player) ? "the player" : hit ? hit->qualifiedClassName() : "nothing");
    }
    // Without this, a page on which nothing was found would pass with nothing compared.
    EXPECT_GT(targets, 0) << "a page with page audio has something to tap";
}

INSTANTIATE_TEST_SUITE_P(PageAudio, AudioPlayerClearance, ::testing::ValuesIn(pageAudioMovies()),
                         [](const auto& info) {
                             // gtest names must be unique and can't hold braces, spaces or
                             // slashes: "{Unit 8}/Lesson 3/Activity 1" becomes
                             // "Unit8Lesson3Activity1".
                             std::string name;
                             for (char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// The scan above is what the pages are checked from: it must find the listening pages it was made for.
TEST(AudioPlayerClearanceScan, FindsTheListeningPages) {
    const auto movies = pageAudioMovies();
    for (const char* folder : {"{Unit 8}/Lesson 3/Activity 1", "{Unit 11}/Lesson 3/Activity 1",
                               "{Review}/Review 1/Activity 4", "{Extra Check}/Lesson 2/Activity 1"})
        EXPECT_NE(std::find(movies.begin(), movies.end(), folder), movies.end()) << folder;
}

}  // namespace
}  // namespace course_test
