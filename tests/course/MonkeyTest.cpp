/*
 * Drives the built course with seeded random input as a desktop and as two touch devices, and
 * checks after each burst that it still answers. play() starts a fresh driver for a seed and
 * alternates bursts of act() with checkAfterPause(). Both draw from one generator, so adding,
 * dropping or reordering a draw changes the rest of a seed's run. Failures carry story(), the seed
 * and the last noted actions, so steps are noted before they are done. A fatal assertion leaves
 * only the helper it stands in, so the loops ask HasFatalFailure() before going on. A second test
 * feeds the monkey a broken movie and expects it to fail.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "course/CourseTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundChannel.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::interfaces::IExternalSWF;
using orvo::vellix::interfaces::INavigationButton;

// A child at the screen: bursts of taps anywhere, mostly on what can be tapped, fast, during tweens and
// loads, then a pause. After each pause the course must have one movie on show, a bar and a menu that still
// answer, and nothing in the log that went wrong. The defaults keep the test short; for long runs by hand,
// MONKEY_SEEDS, MONKEY_ACTIONS (per seed) and MONKEY_FIRST_SEED choose the play, MONKEY_TRACE prints what was
// visited and tapped and adds the log's end to a failure, MONKEY_PNG names a picture taken at a failure.
struct Device {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* manufacturer;
    // Chooses between finger events and mouse events in the input helpers, and whether the course
    // is told it has a touchscreen.
    bool touch;
};
// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it the
// struct would be shown as raw bytes.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

namespace fs = std::filesystem;

// The built course with the fixture movies beside its sections, each with a long page sound, so that the
// audio player is there to be tapped too, and its sound still plays when the child has gone on. Made once per
// process.
std::string monkeyInstallation() {
    // A static local is made on the first call and shared by the later ones. The process id in the
    // folder's name keeps test processes that run side by side out of each other's files.
    static const std::string made = [] {
        const fs::path built = CourseDriver::builtInstallation(), fixtures = COURSE_FIXTURES,
                       folder = fs::path(FIXTURE_INSTALLATION + std::string("-monkey-") +
                                         std::to_string(getpid()));
        // An earlier process may have had the same id and left its folder behind; its files must
        // not mix with this one's.
        fs::remove_all(folder);
        fs::create_directories(folder / "assets" / "sounds");
        fs::create_directories(folder / "externalSWF");
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "externalSWF" && entry.path().filename() != "assets")
                mirror(entry.path(), folder / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "assets"))
            if (entry.path().filename() != "sounds")
                mirror(entry.path(), folder / "assets" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "assets" / "sounds"))
            mirror(entry.path(), folder / "assets" / "sounds" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "externalSWF"))
            mirror(entry.path(), folder / "externalSWF" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(fixtures / "externalSWF")) {
            mirror(entry.path(), folder / "externalSWF" / entry.path().filename());
            // A movie's sounds lie in a folder named like the movie's own, so {Pages} gets
            // assets/sounds/{Pages}/page.mp3. checkPlayer relies on this layout to tell which
            // movie a playing sound belongs to.
            fs::create_directories(folder / "assets" / "sounds" / entry.path().filename());
            mirror(built / "assets" / "sounds" / "musicMazeGame.mp3",
                   folder / "assets" / "sounds" / entry.path().filename() / "page.mp3");
        }
        return folder.string();
    }();
    struct Remover {
        ~Remover() {
            std::error_code ignored;
            // The overload with an error code does not throw on a file system error; an exception
            // leaving a destructor at exit would end the process.
            fs::remove_all(made, ignored);
        }
    };
    // Statics are destroyed in the reverse order of their making. This one is made after `made`,
    // so the path is still there when the destructor uses it.
    static Remover remover;
    return made;
}

// An unset or empty variable gives the fallback. Anything else gives at least 1: "0", "-3" and
// "abc" all become 1, since atoi returns 0 for text that is no number.
int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::max(1, std::atoi(text)) : fallback;
}

// The fixture holds one run's state: the generator, the recent actions, the place reached in the
// log, and what was seen on each page. play() resets them, so several seeds can run in one test.
class Monkey : public CourseTest, public ::testing::WithParamInterface<Device> {
protected:
    // Read when a driver is made, so _seed and _installation must be set before that. The course's
    // own random choices get the same seed as the taps, which makes a run repeatable as a whole.
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.device.manufacturer = GetParam().manufacturer;
        if (GetParam().touch) o.device.touchscreen = platform::TouchscreenType::Any;
        o.randomSeed = _seed;
        o.installation = _installation.empty() ? monkeyInstallation() : _installation;
        return o;
    }

    // One run: a fresh course, then bursts until the actions are spent, each followed by the checks.
    void play(uint64_t seed, int actions) {
        _seed = seed;
        _random.seed(static_cast<std::mt19937::result_type>(seed));
        _done.clear();
        // The new driver begins a new log, so reading must start again at its first line.
        _traceRead = 0;
        _visited.clear();
        _atRest.clear();
        // Assigning alone would build the new driver before the old one is destroyed. The reset
        // keeps two courses from living at once.
        driver.reset();
        driver = std::make_unique<CourseDriver>(options());
        driver->start();
        int left = actions;
        while (left > 0 && !HasFatalFailure()) {
            // The last burst is cut to what is left: with 20 actions to go and 47 drawn, 20 are
            // done. At most 60 actions pass between two pauses, so the default 600 give at least
            // ten rounds of checks.
            int burst = std::min(left, pick(5, 60));
            for (int k = 0; k < burst && !HasFatalFailure(); ++k) act();
            left -= burst;
            checkAfterPause();
        }
        // Reads what was logged since the last check, also when a fatal failure ended the loop
        // early.
        checkLog();
        // The child got about: a monkey stuck on one screen would prove nothing.
        EXPECT_GE(_visited.size(), 5u) << story();
        if (_tally) {
            std::cout << "seed " << seed << ": " << _visited.size() << " movies\n";
            for (const auto& path : _visited) std::cout << "  visited " << path << "\n";
            for (const auto& [kind, count] : _tapped) std::cout << "  " << count << " " << kind << "\n";
            const auto& trace = driver->trace();
            for (const auto& line : trace)
                if (line.rfind("debug:", 0) != 0) std::cout << "  log " << line << "\n";
            _tapped.clear();
        }
        // From here the fixture has no driver; story() and the checks need one, so they must come
        // before this.
        driver.reset();
    }

private:
    // Both ends can be drawn, so a choice from a list goes up to its size less one. `low` must not
    // exceed `high`, which is why callers rule out empty lists first.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    // From 0 up to but not including 1, so `chance() < 0.25` holds in a quarter of the draws.
    double chance() { return std::uniform_real_distribution<double>(0, 1)(_random); }
    platform::Point anywhere() {
        return {std::uniform_real_distribution<double>(0, 1024)(_random),
                std::uniform_real_distribution<double>(0, 768)(_random)};
    }
    void note(const std::string& what) {
        std::ostringstream line;
        line << driver->nowMs() << " ms: " << what;
        _done.push_back(line.str());
        // Forty lines are enough to show what led to a failure without flooding the message.
        if (_done.size() > 40) _done.pop_front();
    }
    std::string story() const {
        std::string text = "seed " + std::to_string(_seed) + ", last actions:\n";
        for (const auto& line : _done) text += "  " + line + "\n";
        // What is streamed into a GoogleTest check is evaluated only when the check fails. So the
        // picture is taken at the failure, while the stage still shows it.
        if (const char* png = std::getenv("MONKEY_PNG")) const_cast<CourseDriver&>(*driver).capturePng(png);
        if (std::getenv("MONKEY_TRACE")) {
            const auto& trace = driver->trace();
            text += "trace:\n";
            for (size_t k = trace.size() > 60 ? trace.size() - 60 : 0; k < trace.size(); ++k)
                text += "  " + trace[k] + "\n";
        }
        return text;
    }

    // What a child can see to tap: buttons of every kind and anything that listens for the pointer.
    std::vector<std::shared_ptr<platform::DisplayObject>> tappable() const {
        std::vector<std::shared_ptr<platform::DisplayObject>> found;
        for (const auto& object : driver->all()) {
            bool button = std::dynamic_pointer_cast<orvo::interfaces::IButton>(object) ||
                          std::dynamic_pointer_cast<INavigationButton>(object);
            bool listens = object->hasEventListener("click") || object->hasEventListener("mouseDown") ||
                           object->hasEventListener("mouseUp");
            // The stage is left out because a point inside it would be a point anywhere. Being
            // shown does not mean being uncovered; inSight() tests that.
            if ((button || listens) && object.get() != &driver->host().stage() &&
                CourseDriver::isShown(*object))
                found.push_back(object);
        }
        return found;
    }
    // A point inside the object, or anywhere when it has no size.
    platform::Point inside(const platform::DisplayObject& object) {
        platform::Rect r = object.getBounds(nullptr);
        // The null test comes first, and an object without area falls back to a random point, so
        // that an action always has a place to go.
        if (r.isNull || r.width <= 0 || r.height <= 0) return anywhere();
        return {r.x + r.width * chance(), r.y + r.height * chance()};
    }
    // Mostly what is in sight and answers, sometimes something covered or half off the stage.
    platform::Point target() {
        // One draw decides: below 0.6 an object whose centre can be hit, from there to 0.8 any
        // shown object, covered ones included, and above that a random point. When nothing is in
        // sight the first case takes the shown objects, and when there are none either, a random
        // point.
        double roll = chance();
        if (roll < 0.8) {
            auto objects = tappable();
            if (roll < 0.6) {
                std::vector<std::shared_ptr<platform::DisplayObject>> seen;
                for (const auto& object : objects)
                    if (inSight(*object)) seen.push_back(object);
                if (!seen.empty()) objects.swap(seen);
            }
            if (!objects.empty())
                return inside(*objects[static_cast<size_t>(pick(0, int(objects.size()) - 1))]);
        }
        return anywhere();
    }

    static std::string text(platform::Point p) {
        // Cut to whole pixels for reading. To repeat a run exactly, use its seed, not the noted
        // places.
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    void press(int64_t finger, platform::Point p) {
        if (GetParam().touch)
            driver->host().touch(finger, platform::TouchPhase::Began, p);
        else
            driver->host().press(p);
        // Runs what the event left queued on the scheduler before the next step is taken.
        driver->host().scheduler().drainTurns();
    }
    void lift(int64_t finger, platform::Point p) {
        if (GetParam().touch)
            driver->host().touch(finger, platform::TouchPhase::Ended, p);
        else
            driver->host().release(p);
        driver->host().scheduler().drainTurns();
    }
    void tapAt(platform::Point p) {
        if (_tally)
            for (auto at = driver->host().input().hitTest(p); at; at = at->parent())
                if (std::dynamic_pointer_cast<orvo::interfaces::IButton>(at) ||
                    std::dynamic_pointer_cast<INavigationButton>(at)) {
                    ++_tapped[typeid(*at).name()];
                    break;
                }
        if (GetParam().touch) {
            // Down and up follow each other with no frame between them, the shortest tap there can
            // be.
            driver->host().touch(1, platform::TouchPhase::Began, p);
            driver->host().touch(1, platform::TouchPhase::Ended, p);
            driver->host().scheduler().drainTurns();
        } else {
            driver->tap(p);
        }
    }
    void drag(platform::Point from, platform::Point to, int steps) {
        if (GetParam().touch)
            driver->host().touch(1, platform::TouchPhase::Began, from);
        else
            driver->host().press(from);
        for (int s = 1; s <= steps; ++s) {
            // The last step gives 1, so the pointer is moved to the end point before it is lifted
            // there. With four steps the fractions are 0.25, 0.5, 0.75 and 1.
            double f = double(s) / steps;
            platform::Point at{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            if (GetParam().touch)
                driver->host().touch(1, platform::TouchPhase::Moved, at);
            else
                driver->host().move(at);
            driver->advanceTicks(1);
        }
        if (GetParam().touch)
            driver->host().touch(1, platform::TouchPhase::Ended, to);
        else
            driver->host().release(to);
        driver->host().scheduler().drainTurns();
    }
    void pinch(platform::Point centre) {
        platform::Point a{centre.x - 40, centre.y}, b{centre.x + 40, centre.y};
        driver->host().touch(1, platform::TouchPhase::Began, a);
        driver->host().touch(2, platform::TouchPhase::Began, b);
        // The fingers start 80 apart. With -6 they close to 20 after five steps, with 10 they open
        // to 180; both also drift 15 down, so the gesture is never a pure zoom.
        double spread = chance() < 0.5 ? -6 : 10;
        for (int s = 1; s <= 5; ++s) {
            driver->host().touch(1, platform::TouchPhase::Moved, {a.x - spread * s, a.y + 3.0 * s});
            driver->host().touch(2, platform::TouchPhase::Moved, {b.x + spread * s, b.y + 3.0 * s});
            driver->advanceTicks(1);
        }
        // The lifts repeat the places of the last move (step 5), so lifting adds no jump of its
        // own. A change in the number of steps must be made here too.
        driver->host().touch(2, platform::TouchPhase::Ended, {b.x + spread * 5, b.y + 15});
        driver->host().touch(1, platform::TouchPhase::Ended, {a.x - spread * 5, a.y + 15});
        driver->host().scheduler().drainTurns();
    }

    void act() {
        // One draw picks the action by bands. The bands for two fingers (0.9 to 0.93) and pinching
        // (0.93 to 0.95) need a touch device; with a mouse they fall through to the last branch
        // and become plain taps.
        double roll = chance();
        if (roll < 0.67) {
            platform::Point p = target();
            note("tap " + text(p));
            tapAt(p);
        } else if (roll < 0.75) {
            // The same place twice, within a frame or two.
            platform::Point p = target();
            int gap = pick(0, 2);
            note("double tap " + text(p) + ", " + std::to_string(gap) + " frames apart");
            tapAt(p);
            driver->advanceTicks(gap);
            tapAt(p);
        } else if (roll < 0.83) {
            platform::Point from = target(), to = chance() < 0.5 ? anywhere() : target();
            int steps = pick(1, 8);
            note("drag " + text(from) + " to " + text(to) + " in " + std::to_string(steps));
            drag(from, to, steps);
        } else if (roll < 0.9) {
            platform::Point p = target();
            int hold = pick(0, 1500);
            note("hold " + text(p) + " for " + std::to_string(hold));
            press(1, p);
            driver->advanceMs(hold);
            lift(1, p);
        } else if (roll < 0.93 && GetParam().touch) {
            // Two fingers on two things, lifted in either order.
            platform::Point a = target(), b = target();
            bool firstUp = chance() < 0.5;
            note("two fingers " + text(a) + " and " + text(b) + (firstUp ? ", first up first" : ""));
            driver->host().touch(1, platform::TouchPhase::Began, a);
            driver->host().touch(2, platform::TouchPhase::Began, b);
            // Half the time the second finger goes up or down with no frame since the first;
            // otherwise both rest for one to six frames.
            if (chance() < 0.5) driver->advanceTicks(pick(1, 6));
            driver->host().touch(firstUp ? 1 : 2, platform::TouchPhase::Ended, firstUp ? a : b);
            driver->host().touch(firstUp ? 2 : 1, platform::TouchPhase::Ended, firstUp ? b : a);
            driver->host().scheduler().drainTurns();
        } else if (roll < 0.95 && GetParam().touch) {
            platform::Point p = anywhere();
            note("pinch " + text(p));
            pinch(p);
        } else if (roll >= 0.95) {
            // Now and then the child lands on a movie with page sounds, which only these fixtures have.
            const char* pages[] = {"externalSWF/{Audio Pages}/root.json", "externalSWF/{Pages}/root.json"};
            const std::string path = pages[pick(0, 1)];
            note("jump " + path);
            // The load is started directly and not waited for, so the actions that follow can fall
            // in the middle of it.
            orvo::vellix::utils::NavigationManager::loadSWFWithPath(path);
            driver->host().scheduler().drainTurns();
            // and goes for the player at once.
            if (chance() < 0.7) {
                driver->advanceMs(pick(0, 600));
                // Asked only now because after a wait of 0 to 600 ms the bar may still belong to
                // the movie before; the player is tapped only if its button is there.
                auto ids = driver->barButtons();
                if (std::find(ids.begin(), ids.end(), ButtonBarButtons::AUDIOPLAYER) != ids.end()) {
                    note("audio player");
                    driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
                }
            }
        } else {
            platform::Point p = target();
            note("tap " + text(p));
            tapAt(p);
        }
        // Often the next tap comes in the same frame.
        if (chance() < 0.25) return;
        int wait = pick(0, 600);
        note("wait " + std::to_string(wait));
        driver->advanceMs(wait);
        checkNow();
    }

    // What must hold at every moment.
    void checkNow() {
        int shown = 0;
        for (const auto& object : driver->all())
            if (std::dynamic_pointer_cast<IExternalSWF>(object) && CourseDriver::isShown(*object)) ++shown;
        if (!driver->moviePath().empty()) _visited.insert(driver->moviePath());
        if (_tally && quitScreen()) ++_tapped["(quit screen up)"];
        // None on show is allowed, since a load may be under way; two or more never are. This
        // returns before the log is read, but play() stops its burst on a fatal failure and reads
        // the log at the end.
        if (shown > 1) FAIL() << shown << " movies on show at once\n" << story();
        checkLog();
    }
    void checkLog() {
        // These failures are not fatal: the run goes on, and further errors of the same seed are
        // reported as well.
        for (const auto& error : driver->uncaughtErrors())
            ADD_FAILURE() << "uncaught: " << error << "\n" << story();
        // Cleared once reported, or the next check would report the same errors again.
        driver->host().clearUncaughtErrors();
        const auto& trace = driver->trace();
        // The log is not cleared, so the place reached is kept between calls and each line is
        // looked at once. Only lines that begin with "error:" count, not ones that hold the word
        // further on.
        for (; _traceRead < trace.size(); ++_traceRead)
            if (trace[_traceRead].rfind("error:", 0) == 0)
                ADD_FAILURE() << trace[_traceRead] << "\n" << story();
    }

    std::shared_ptr<orvo::vellix::display::screens::QuitScreen> quitScreen() const {
        auto found = driver->findAll<orvo::vellix::display::screens::QuitScreen>();
        // A quit screen that exists but is not shown counts as none.
        return found.empty() || !CourseDriver::isShown(*found.front()) ? nullptr : found.front();
    }

    // Whether a tap on the object's centre reaches it.
    bool inSight(const platform::DisplayObject& object) const {
        platform::Rect r = object.getBounds(nullptr);
        if (r.isNull || r.width <= 0 || r.height <= 0) return false;
        platform::Point p{r.x + r.width / 2, r.y + r.height / 2};
        // The right and bottom edges lie outside: x runs to just under 1024 and y to just under
        // 768.
        if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) return false;
        // The hit is usually something inside the object, so the walk up the parents looks for the
        // object itself. Something else lying over the centre makes this false.
        for (auto at = driver->host().input().hitTest(p); at; at = at->parent())
            if (at.get() == &object) return true;
        return false;
    }

    // The menu buttons in sight whose movies exist (a pinch may have zoomed the menu).
    std::vector<std::shared_ptr<INavigationButton>> workingMenuButtons() const {
        std::vector<std::shared_ptr<INavigationButton>> working;
        // Looked up in the monkey's own installation even when _installation names another; the
        // broken copy holds the same paths, so the answer is the same.
        for (const auto& button : menuButtons())
            if (fs::exists(fs::path(monkeyInstallation()) / button->pathToNavigate()) &&
                inSight(displayOf(button)))
                working.push_back(button);
        return working;
    }

    // Taps one of the working menu buttons at random and waits for its movie; null when none is working,
    // and the button with `answered` false when its movie did not come.
    std::shared_ptr<INavigationButton> tapAnyWorkingMenuButton(bool& answered) {
        answered = false;
        auto working = workingMenuButtons();
        if (working.empty()) return nullptr;
        // The list is not empty here, as pick() needs. Callers tell the two failures apart: null
        // means there was nothing to tap, a button with `answered` false means it did not bring
        // its movie.
        auto button = working[static_cast<size_t>(pick(0, int(working.size()) - 1))];
        note("menu " + button->pathToNavigate());
        driver->tap(displayOf(button));
        answered = driver->waitForMovie(button->pathToNavigate());
        return button;
    }

    // A page at rest shows the same bar buttons and title whatever way the child came to it, and a movie
    // just opened stands unzoomed in its place.
    void checkSameAsBefore(bool justOpened = false) {
        // Asked for only right after opening: later a pinch may have zoomed or moved the movie,
        // and that is no fault.
        if (justOpened) {
            auto shown = std::dynamic_pointer_cast<platform::DisplayObject>(driver->movie());
            ASSERT_TRUE(shown) << story();
            EXPECT_EQ(shown->scaleX(), 1) << driver->moviePath() << " opened zoomed\n" << story();
            EXPECT_EQ(shown->scaleY(), 1) << driver->moviePath() << " opened zoomed\n" << story();
            EXPECT_EQ(shown->x(), 0) << driver->moviePath() << " opened moved\n" << story();
            EXPECT_EQ(shown->y(), 0) << driver->moviePath() << " opened moved\n" << story();
        }
        // A key reads "externalSWF/{Audio Pages}/root.json page 1", so the pages of one movie are
        // remembered apart.
        const std::string key = driver->moviePath() + " page " + std::to_string(driver->page());
        const auto seen = std::make_pair(navigationButtons(), title());
        // emplace() leaves an entry that is already there alone, so the first visit sets what
        // later ones are compared with. The caller must let the page settle first, or a half-built
        // bar would become the measure.
        auto [at, first] = _atRest.emplace(key, seen);
        if (first) return;
        EXPECT_EQ(seen.first, at->second.first) << "bar buttons of " << key << "\n" << story();
        EXPECT_EQ(seen.second, at->second.second) << "title of " << key << "\n" << story();
    }

    // The player's toggle shows pause exactly while the page's sound plays: the fixtures' "page.mp3" or a
    // song page's own song, whichever the player was given.
    void checkPlayer(vu::tamble::display::buttonbar::TambleButtonBar& bar) {
        auto player = bar.getAudioPlayer();
        // A hidden player has no toggle in sight to compare, so there is nothing to check.
        if (!player || !CourseDriver::isShown(*player)) return;
        auto toggles =
            driver->findAll<vu::tamble::display::components::audioplayer::buttons::AudioPlayerPlayButton>();
        if (toggles.empty()) return;
        bool playing = false;
        // The folder starts with "externalSWF/", 12 characters, which substr(12) drops below. For
        // the audio pages with the source page.mp3 the sound sought is "{Audio Pages}/page.mp3".
        // An empty source counts as silent, since the folder alone would match any sound in it.
        const std::string folder = driver->moviePath().substr(0, driver->moviePath().rfind('/'));
        for (const auto& channel : driver->host().mixer().playingChannels())
            playing = playing || (!player->source().empty() &&
                                  channel->sound()->path().find(folder.substr(12) + "/" + player->source()) !=
                                      std::string::npos);
        const bool pause = toggles.front()->state() == orvo::enum_::states::ButtonState::DOWN;
        if (_tally) ++_tapped[playing ? "(player at rest, playing)" : "(player at rest, silent)"];
        EXPECT_EQ(pause, playing) << "the player's toggle shows " << (pause ? "pause" : "play")
                                  << " while its sound " << (playing ? "plays" : "is silent") << " on "
                                  << driver->moviePath() << "\n"
                                  << story();
    }

    // A movie with page sounds, its player up, and taps on little but the player and the bar.
    void playWithThePlayer(vu::tamble::display::buttonbar::TambleButtonBar& bar) {
        const std::string path = "externalSWF/{Audio Pages}/root.json";
        note("to the player");
        // A movie already on show is not loaded again, so the child may be on a later page of it;
        // the page test below handles that.
        if (driver->moviePath() != path) {
            orvo::vellix::utils::NavigationManager::loadSWFWithPath(path);
            ASSERT_TRUE(driver->waitForMovie(path)) << story();
            driver->settle(1000);
        }
        auto player = bar.getAudioPlayer();
        ASSERT_TRUE(player) << story();
        if (driver->page() != 1) return;  // only the first page has a sound
        if (!CourseDriver::isShown(*player)) {
            auto ids = driver->barButtons();
            ASSERT_NE(std::find(ids.begin(), ids.end(), ButtonBarButtons::AUDIOPLAYER), ids.end())
                << "no player button on a page with a sound\n"
                << story();
            driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
            driver->settle(600);
        }
        // Three to fifteen actions.
        for (int k = pick(3, 15); k > 0; --k) {
            std::vector<std::shared_ptr<platform::DisplayObject>> near;
            // The player's controls and the bar's button that opens and closes it.
            auto toggle = std::dynamic_pointer_cast<platform::DisplayObject>(
                bar.buttonWithID(ButtonBarButtons::AUDIOPLAYER));
            // Gathered afresh each time, because the last action may have closed the player or
            // changed what can be tapped. `at` is never null in the walk, so a missing toggle
            // matches nothing.
            for (const auto& object : tappable())
                for (auto at = object; at; at = at->parent())
                    if ((at == player || at == toggle) && inSight(*object)) {
                        near.push_back(object);
                        break;
                    }
            // One time in five, or when no control is in sight, the action goes elsewhere and may
            // even leave the page. checkPlayer() allows for that by returning when the player is
            // hidden.
            platform::Point p = near.empty() || chance() < 0.2
                                    ? target()
                                    : inside(*near[static_cast<size_t>(pick(0, int(near.size()) - 1))]);
            if (chance() < 0.8) {
                note("tap " + text(p));
                tapAt(p);
            } else {
                platform::Point to = inside(*player);
                note("drag " + text(p) + " to " + text(to));
                drag(p, to, pick(1, 6));
            }
            driver->advanceMs(pick(0, 400));
        }
        // The toggle and the sound are compared only at rest; just after a tap one may change
        // before the other.
        driver->settle(1000);
        checkNow();
        checkPlayer(bar);
    }

    void closeQuitScreen() {
        std::vector<std::shared_ptr<platform::DisplayObject>> buttons;
        auto screen = quitScreen();
        // The walk starts at the button's parent and keeps the order in which the driver lists
        // objects. The last button found is taken for the "no", so another button placed after it
        // on this screen would be tapped instead.
        for (const auto& object : driver->all())
            if (std::dynamic_pointer_cast<orvo::interfaces::IButton>(object))
                for (auto at = object->parent(); at; at = at->parent())
                    if (at == screen) buttons.push_back(object);
        ASSERT_GE(buttons.size(), 2u) << story();
        note("quit screen: no");
        driver->tap(*buttons.back());
        driver->settle(2000);
        // The quit screen covers the course, so the checks after this would fail for the wrong
        // reason if it stayed up.
        ASSERT_FALSE(quitScreen()) << "the quit screen's no left it on show\n" << story();
    }

    // After the child stops: a movie, a bar whose home button brings home, a home menu whose buttons work.
    void checkAfterPause() {
        note("pause");
        // Long enough for loads and tweens begun by the burst to end; what follows takes the
        // course to be at rest.
        driver->settle(3000);
        checkNow();
        ASSERT_NE(driver->movie(), nullptr) << "no movie on show after the pause\n" << story();
        // Comes before the checks that tap the bar and the menus, which need the screen out of the
        // way.
        if (quitScreen()) closeQuitScreen();
        if (!GetParam().touch && chance() < 0.2) {
            auto quit = driver->findAll<orvo::vellix::display::titlebar::QuitButton>();
            if (!quit.empty() && inSight(*quit.front())) {
                note("quit and no");
                driver->tap(*quit.front());
                driver->settle(1000);
                ASSERT_TRUE(quitScreen()) << "the quit button did not answer\n" << story();
                closeQuitScreen();
            }
        }
        auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
        ASSERT_TRUE(bar) << story();
        checkPlayer(*bar);
        // Needs the sub-menu down, because it hides the bar's buttons and the player's is one of
        // them.
        if (!bar->isSubMenuVisible() && chance() < 0.25) {
            playWithThePlayer(*bar);
            // A fatal failure in the helper ends only the helper, so it is asked for here before
            // the checks go on.
            if (HasFatalFailure()) return;
            if (quitScreen()) closeQuitScreen();
        }
        // The sub-menu hides the bar's own buttons while it is up; its button lowers it again.
        if (bar->isSubMenuVisible()) {
            note("sub-menu down");
            ASSERT_TRUE(CourseDriver::isShown(*bar->getSubMenuButton())) << story();
            driver->tap(*bar->getSubMenuButton());
            driver->settle(1000);
            ASSERT_FALSE(bar->isSubMenuVisible()) << "the sub-menu did not go down\n" << story();
        } else if (chance() < 0.3) {
            note("sub-menu up and down");
            driver->tap(*bar->getSubMenuButton());
            driver->settle(1000);
            ASSERT_TRUE(bar->isSubMenuVisible()) << "the sub-menu did not come up\n" << story();
            driver->tap(*bar->getSubMenuButton());
            driver->settle(1000);
            ASSERT_FALSE(bar->isSubMenuVisible()) << "the sub-menu did not go down\n" << story();
        }
        // Whichever branch was taken, the sub-menu is down now, so the bar must be back at its
        // usual height.
        EXPECT_EQ(bar->y(), vu::tamble::display::buttonbar::TambleButtonBar::Y_DEFAULT) << story();
        // Called without the flag: this movie was left by random play and may rightly be zoomed.
        checkSameAsBefore();
        // Back leads to the folder above.
        auto ids = driver->barButtons();
        if (std::find(ids.begin(), ids.end(), ButtonBarButtons::BACK) != ids.end() && chance() < 0.3) {
            // Read before the tap, since afterwards the driver's movie is another one.
            const std::string parent = driver->movie()->pathToParent();
            note("back to " + parent);
            driver->tapBarButton(ButtonBarButtons::BACK);
            ASSERT_TRUE(driver->waitForMovie(parent)) << "back did not answer\n" << story();
            driver->settle(1000);
            checkSameAsBefore(true);
        }
        // The menu on show answers too, whichever it is.
        if (driver->moviePath() != home() && !menuButtons().empty()) {
            ASSERT_TRUE(waitForMenu()) << "the menu of " << driver->moviePath() << " did not come up\n"
                                       << story();
            bool answered = false;
            // With no working button in sight there is nothing to prove, and the pause goes on to
            // the way home.
            if (tapAnyWorkingMenuButton(answered)) {
                ASSERT_TRUE(answered) << "the menu's button did not answer\n" << story();
                driver->settle(1000);
                checkSameAsBefore(true);
            }
        }
        // Kept for the check after the menu has come up: home is expected unzoomed only if it was
        // opened just now, since a child who was there already may have pinched it.
        const bool goHome = driver->moviePath() != home();
        if (goHome) {
            // Read again, as going back or opening a menu entry may have changed the bar since.
            ids = driver->barButtons();
            ASSERT_NE(std::find(ids.begin(), ids.end(), ButtonBarButtons::HOME), ids.end())
                << "no home button on " << driver->moviePath() << "\n"
                << story();
            note("home");
            driver->tapBarButton(ButtonBarButtons::HOME);
            ASSERT_TRUE(driver->waitForMovie(home())) << "home did not come\n" << story();
        }
        ASSERT_TRUE(waitForMenu()) << "the home menu did not come up\n" << story();
        driver->settle(1000);
        EXPECT_TRUE(navigationButtons().empty()) << "bar buttons on the home menu\n" << story();
        checkSameAsBefore(goHome);
        // Nothing of the movies left behind sounds on: their sounds lie in their own folders.
        for (const auto& channel : driver->host().mixer().playingChannels())
            EXPECT_EQ(channel->sound()->path().find("/{"), std::string::npos)
                << channel->sound()->path() << " plays on at home\n"
                << story();
        // A menu button of home takes the child on.
        bool answered = false;
        if (auto button = tapAnyWorkingMenuButton(answered)) {
            ASSERT_TRUE(answered) << "the home menu's button did not answer\n" << story();
            const std::string unit = "externalSWF/{Unit ";
            if (button->pathToNavigate().rfind(unit, 0) == 0) {
                driver->settle(1000);
                const std::string path = button->pathToNavigate();
                // Skips "externalSWF/" and the brace, 13 characters, and stops before the closing
                // brace: "externalSWF/{Unit 5}/root.json" gives "Unit 5", the title a unit menu
                // shows.
                const std::string name = path.substr(13, path.find('}') - 13);
                EXPECT_EQ(navigationButtons(), std::vector<int>{ButtonBarButtons::HOME}) << story();
                EXPECT_EQ(title(), std::vector<std::string>{name}) << story();
            }
            driver->settle(1000);
            checkSameAsBefore(true);
        }
        checkNow();
        note("play on");
    }

protected:
    // Empty: the monkey's own installation.
    std::string _installation;

private:
    // Play sets it for each run; the 1 serves a driver made before that.
    uint64_t _seed = 1;
    std::mt19937 _random;
    std::deque<std::string> _done;
    // The number of log lines already checked, and so the index of the next one to read.
    size_t _traceRead = 0;
    std::set<std::string> _visited;
    // For each movie and page, the bar buttons and title seen at the first visit of this run.
    std::map<std::string, std::pair<std::vector<int>, std::vector<std::string>>> _atRest;
    // With MONKEY_TRACE, how often each kind of button was hit.
    bool _tally = std::getenv("MONKEY_TRACE") != nullptr;
    // Filled only when _tally is set, and emptied after each seed is printed, so the counts are
    // per seed.
    std::map<std::string, int> _tapped;
};

TEST_P(Monkey, RandomTapsNeverBreakTheCourse) {
    const int seeds = fromEnvironment("MONKEY_SEEDS", 2), actions = fromEnvironment("MONKEY_ACTIONS", 600);
    const int first = fromEnvironment("MONKEY_FIRST_SEED", 1);
    // With the defaults this plays seeds 1 and 2. To repeat a failure of seed 7, set
    // MONKEY_FIRST_SEED to 7 and MONKEY_SEEDS to 1 and keep the number of actions.
    for (int seed = first; seed < first + seeds && !HasFatalFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        play(static_cast<uint64_t>(seed), actions);
    }
}

// Every movie the monkey can reach (menus, bar buttons, the jumps to the fixture pages) exists and loads,
// so no error line is expected by design and none is let through. Shown here by a course in which one of them
// is broken: the monkey fails, naming its load.
TEST_P(Monkey, AMovieThatFailsToLoadFailsTheMonkey) {
    // A folder beside the monkey's own, not inside it, so the Remover does not reach it and the
    // test deletes it itself.
    const fs::path broken = monkeyInstallation() + "-broken";
    fs::remove_all(broken);
    mirror(monkeyInstallation(), broken);
    const fs::path pages = broken / "externalSWF" / "{Pages}" / "root.json";
    // The file may be a hard link to the one in the shared installation and in the fixtures.
    // Writing into it would break those too; removing it first gives the new file its own content.
    fs::remove(pages);
    // An object that is opened and never closed, so it cannot be parsed as JSON. The temporary
    // stream closes, and so writes the file, at the end of this statement.
    std::ofstream(pages) << "{";
    _installation = broken.string();
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // Intercepted failures go to the array and not to the test's result, so HasFatalFailure()
        // stays false and the run spends its 300 actions even after a fatal one. The block ends
        // the interception, or the check below would land in the array too.
        play(1, 300);
    }
    bool named = false;
    for (int k = 0; k < failures.size(); ++k) {
        const std::string message = failures.GetTestPartResult(k).message();
        // One message must hold both texts, so a failure that merely happened on that movie does
        // not count.
        named = named || (message.find("not loaded") != std::string::npos &&
                          message.find("Pages") != std::string::npos);
    }
    EXPECT_TRUE(named) << failures.size() << " failures, none naming the broken movie's load";
    fs::remove_all(broken);
}

// One desktop with a mouse and two touch devices, so both ways of sending input are played and the
// course is told of different makers.
INSTANTIATE_TEST_SUITE_P(Devices, Monkey,
                         ::testing::Values(Device{"Desktop", "Linux", false},
                                           Device{"TouchScreen", "Android", true},
                                           Device{"Tablet", "iOS iPad", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace course_test
