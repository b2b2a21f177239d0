// The menus and pages as a child and a teacher see them, measured on the rendered stage: writing stands out
// from what is behind it, every letter wears its one colour, every target is big enough for a small finger,
// the open sub-menu and the open page player hide no writing, sentences begin with a capital and a word
// stands inside what takes its tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/InputRouter.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"

namespace course_test {
namespace {

using platform::BitmapData;
using platform::DisplayObject;
using platform::TextField;

double channel(uint32_t rgb, int shift) {
    const double c = ((rgb >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(uint32_t rgb) {
    return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}
double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(uint32_t rgb) {
    std::ostringstream out;
    out << "#" << std::hex << std::uppercase;
    out.width(6);
    out.fill('0');
    out << (rgb & 0xFFFFFF);
    return out.str();
}

// Each letter's one colour, from the alphabet table the letter pictures and the intro are made from.
std::map<char, uint32_t> letterColours() {
    std::map<char, uint32_t> colours;
    std::ifstream table(std::string(COURSE_SOURCE_DIR) + "/assets/letters.txt");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::istringstream row(line);
        for (std::string col; std::getline(row, col, '|');) {
            col.erase(0, col.find_first_not_of(' '));
            col.erase(col.find_last_not_of(' ') + 1);
            cols.push_back(col);
        }
        if (cols.size() >= 4 && cols[0].size() == 1)
            colours[static_cast<char>(std::toupper(static_cast<unsigned char>(cols[0][0])))] =
                static_cast<uint32_t>(std::stoul(cols[3], nullptr, 16));
    }
    return colours;
}

bool differs(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most > 24;
}

// What a text field puts on the stage: the pixels its glyphs change, and what lies behind them there.
struct Writing {
    std::shared_ptr<TextField> field;
    std::vector<uint32_t> behind;  // the picture without the writing, at each inked pixel
    double sizePx = 0;             // the size the text is drawn at on the stage
    bool bold = false;
};

// The colour most of a button's box shows, leaving out white (rims, icons, gloss).
uint32_t face(const BitmapData& picture, const platform::Rect& box) {
    std::map<uint32_t, int> count;
    for (int y = std::max(0, int(box.y)); y < std::min(picture.height(), int(box.bottom())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(picture.width(), int(box.right())); ++x) {
            const uint32_t c = picture.getPixel(x, y);
            if (differs(c, 0xFFFFFF)) ++count[c];
        }
    if (count.empty()) return 0xFFFFFF;
    return std::max_element(count.begin(), count.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

class Look : public CourseTest {
protected:
    // Opens the menu of the folder ("" is home) and lets its buttons come in.
    void openMenu(const std::string& folder) {
        if (!folder.empty() || driver->moviePath() != home()) {
            ASSERT_TRUE(driver->open(movie(folder)));
        }
        ASSERT_TRUE(waitForMenu());
        driver->settle(1000);
    }
    std::shared_ptr<vu::tamble::display::buttonbar::TambleButtonBar> courseBar() const {
        return std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
    }
    bool within(const DisplayObject& object, const std::shared_ptr<DisplayObject>& root) const {
        for (auto at = object.parent(); at; at = at->parent())
            if (at == root) return true;
        return false;
    }
    // Every text on show, with what its glyphs cover: the stage is drawn with and without the writing.
    std::vector<Writing> writingOnShow(const std::shared_ptr<DisplayObject>& under = nullptr) {
        std::vector<std::shared_ptr<TextField>> fields;
        for (const auto& field : driver->findAll<TextField>())
            if (!field->text().empty() && CourseDriver::isShown(*field) && (!under || within(*field, under)))
                fields.push_back(field);
        auto with = driver->host().capture();
        std::vector<Writing> out;
        for (const auto& field : fields) {
            // One at a time: fields may overlap (a number badge on a letter plate).
            field->setVisible(false);
            auto without = driver->host().capture();
            field->setVisible(true);
            Writing w{field, {}, 0, false};
            const platform::Matrix m = field->concatenatedMatrix();
            const platform::TextFormat format = field->getTextFormat();
            w.sizePx = format.size.value_or(12) * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            w.bold = format.bold.value_or(false);
            const platform::Rect box = field->getBounds(nullptr);
            for (int y = std::max(0, int(box.y)); y < std::min(with->height(), int(box.bottom()) + 1); ++y)
                for (int x = std::max(0, int(box.x)); x < std::min(with->width(), int(box.right()) + 1); ++x)
                    if (differs(with->getPixel(x, y), without->getPixel(x, y)))
                        w.behind.push_back(without->getPixel(x, y));
            out.push_back(std::move(w));
        }
        return out;
    }
    // The colour that most of the writing stands on.
    static uint32_t mostlyBehind(const Writing& w) {
        std::map<uint32_t, int> count;
        for (uint32_t c : w.behind) ++count[c];
        return std::max_element(count.begin(), count.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }
    // Large writing (24 px, or 19 px bold) needs 3 to 1; anything smaller 4.5 to 1. The glyphs' own
    // anti-aliased rims and a gloss passing behind a few of them are allowed for: 95 in 100 inked pixels
    // must stand out.
    void expectReadable(const std::vector<Writing>& writing) {
        for (const auto& w : writing) {
            if (w.behind.empty()) continue;
            const bool large = w.sizePx >= 24 || (w.bold && w.sizePx >= 18.5);
            const double needed = large ? 3.0 : 4.5;
            for (const auto& run : w.field->runs()) {
                const uint32_t ink = run.format.color.value_or(0);
                std::vector<double> ratios;
                for (uint32_t c : w.behind) ratios.push_back(contrast(ink, c));
                std::sort(ratios.begin(), ratios.end());
                const double fifth = ratios[ratios.size() / 20];
                EXPECT_GE(fifth, needed) << "\"" << w.field->text() << "\" " << hex(ink) << " on "
                                         << hex(mostlyBehind(w)) << " (" << w.sizePx << " px)";
            }
        }
    }
    // A letter shown alone ("Pp", "P") is in its colour, or stands on it.
    void expectLetterColours(const std::vector<Writing>& writing) {
        static const std::map<char, uint32_t> colours = letterColours();
        for (const auto& w : writing) {
            const std::string& t = w.field->text();
            const bool pair = t.size() == 2 && std::isupper(static_cast<unsigned char>(t[0])) &&
                              t[1] == static_cast<char>(std::tolower(static_cast<unsigned char>(t[0])));
            if (!(pair || (t.size() == 1 && std::isupper(static_cast<unsigned char>(t[0])))) ||
                w.behind.empty())
                continue;
            const uint32_t own = colours.at(t[0]);
            const uint32_t ink = w.field->getTextFormat().color.value_or(0);
            const uint32_t ground = mostlyBehind(w);
            EXPECT_TRUE(ink == own || !differs(ground, own))
                << "\"" << t << "\" " << hex(ink) << " on " << hex(ground) << ", its colour is " << hex(own);
        }
    }
    // Every button on show, of the movie, the bar, the title bar and any screen, is at least 60 px both ways.
    void expectBigTargets() {
        size_t measured = 0;
        for (const auto& object : driver->all()) {
            const bool target =
                std::dynamic_pointer_cast<orvo::interfaces::IButton>(object) ||
                std::dynamic_pointer_cast<orvo::vellix::interfaces::INavigationButton>(object);
            if (!target || !CourseDriver::isShown(*object)) continue;
            ++measured;
            const platform::Rect r = object->getBounds(nullptr);
            EXPECT_GE(std::min(r.width, r.height), 60)
                << object->name() << " " << r.width << " x " << r.height << " at " << r.x << ", " << r.y;
        }
        EXPECT_GT(measured, menuButtons().size()) << "the menu's buttons and the bar's at the least";
    }
};

TEST_F(Look, EveryTextAndLetterOnEveryMenuStandsOutAndLettersKeepTheirColours) {
    startAtHome();
    for (const auto& folder : menuFolders()) {
        SCOPED_TRACE(folder.empty() ? "(home)" : folder);
        openMenu(folder);
        const auto writing = writingOnShow();
        expectReadable(writing);
        expectLetterColours(writing);
    }
}

TEST_F(Look, EveryTargetOnEveryMenuIsAtLeast60PixelsBothWays) {
    startAtHome();
    for (const auto& folder : menuFolders()) {
        SCOPED_TRACE(folder.empty() ? "(home)" : folder);
        openMenu(folder);
        expectBigTargets();
    }
}

TEST_F(Look, TheQuitScreenIsReadableWithBigAnswersAndNoThatIsNotTheQuitButton) {
    startAtHome();
    openMenu("");
    auto quit = driver->findAll<orvo::vellix::display::titlebar::QuitButton>();
    ASSERT_FALSE(quit.empty());
    const auto quitLook = driver->host().capture();
    const platform::Rect q = quit.front()->getBounds(nullptr);
    driver->tap(*quit.front());
    driver->settle(1000);
    auto screens = driver->findAll<orvo::vellix::display::screens::QuitScreen>();
    ASSERT_EQ(screens.size(), 1u);
    auto screen = std::static_pointer_cast<DisplayObject>(screens.front());
    expectReadable(writingOnShow(screen));
    expectBigTargets();
    // The last button answers no: its face shares no colour scheme with the quit button's.
    std::vector<std::shared_ptr<DisplayObject>> answers;
    for (const auto& object : driver->all())
        if (std::dynamic_pointer_cast<orvo::interfaces::IButton>(object) && within(*object, screen))
            answers.push_back(object);
    ASSERT_GE(answers.size(), 2u);
    const uint32_t quitFace = face(*quitLook, q);
    const uint32_t noFace = face(*driver->host().capture(), answers.back()->getBounds(nullptr));
    EXPECT_TRUE(differs(quitFace, noFace)) << "no " << hex(noFace) << ", quit " << hex(quitFace);
}

// Opening the sub-menu raises the bar: it may cover buttons' lower edges, never the writing on them.
TEST_F(Look, TheOpenSubMenuHidesNoWritingOfTheMenu) {
    startAtHome();
    for (const auto& folder : menuFolders()) {
        SCOPED_TRACE(folder.empty() ? "(home)" : folder);
        openMenu(folder);
        auto shown = std::dynamic_pointer_cast<DisplayObject>(driver->movie());
        ASSERT_TRUE(shown);
        const auto before = writingOnShow(shown);
        auto bar = courseBar();
        ASSERT_TRUE(bar);
        driver->tap(*bar->getSubMenuButton());
        driver->settle(600);
        ASSERT_TRUE(bar->isSubMenuVisible());
        const auto after = writingOnShow(shown);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_GE(after[i].behind.size() * 10, before[i].behind.size() * 9)
                << "\"" << before[i].field->text() << "\" is covered";
        driver->tap(*bar->getSubMenuButton());
        driver->settle(600);
    }
}

// On a touch screen the page player shows play, stop and the seek handle (no volume): each a finger's size.
class LookOnATouchScreen : public Look {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.installation = fixtureInstallation();
        o.device.manufacturer = "Android";
        o.device.touchscreen = platform::TouchscreenType::Any;
        return o;
    }
};

TEST_F(LookOnATouchScreen, ThePagePlayersControlsAreAtLeast60PixelsBothWays) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Audio Pages}")));
    driver->settle();
    auto bar = courseBar();
    ASSERT_TRUE(bar);
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::AUDIOPLAYER);
    driver->settle();
    auto player = bar->getAudioPlayer();
    ASSERT_TRUE(player && CourseDriver::isShown(*player));
    const std::vector<std::pair<const char*, std::shared_ptr<DisplayObject>>> controls = {
        {"play", player->getPlayButton()},
        {"stop", player->getStopButton()},
        {"handle", player->getProgressControl()->getHandle()}};
    for (const auto& [what, control] : controls) {
        ASSERT_TRUE(control && CourseDriver::isShown(*control)) << what;
        const platform::Rect r = control->getBounds(nullptr);
        EXPECT_GE(std::min(r.width, r.height), 60) << what << " " << r.width << " x " << r.height;
    }
    // The pads do not overlap: a tap at the middle of each reaches it.
    for (const auto& [what, control] : controls) {
        const platform::Rect r = control->getBounds(nullptr);
        auto hit = driver->host().input().hitTest({r.x + r.width / 2, r.y + r.height / 2});
        bool within = false;
        for (auto at = hit; at; at = at->parent())
            if (at == control) within = true;
        EXPECT_TRUE(within) << what;
    }
}

// The course's own pages on a tablet, where what matters is what a finger hits and what the open page
// player covers.
class PagesOnATouchScreen : public Look {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.device.manufacturer = "Android";
        o.device.touchscreen = platform::TouchscreenType::Any;
        return o;
    }
    void openPage(const std::string& folder) {
        ASSERT_TRUE(driver->open(movie(folder))) << folder;
        driver->settle(3000);
    }
    // Whether a tap at the middle of `box` reaches an object of type T.
    template <class T>
    bool tapReaches(const platform::Rect& box) {
        for (auto at = driver->host().input().hitTest({box.x + box.width / 2, box.y + box.height / 2}); at;
             at = at->parent())
            if (std::dynamic_pointer_cast<T>(at)) return true;
        return false;
    }
};

// A sentence of a reading or a song begins with a capital, after . ! or ? as at the start.
TEST_F(PagesOnATouchScreen, EverySentenceOfTheReadingsAndSongsBeginsWithACapital) {
    startAtHome();
    for (int unit = 1; unit <= 13; ++unit)
        for (const char* activity : {"Lesson 1/Activity 3", "Lesson 2/Activity 1"}) {
            const std::string folder = "{Unit " + std::to_string(unit) + "}/" + activity;
            SCOPED_TRACE(folder);
            openPage(folder);
            for (const auto& field : driver->findAll<TextField>()) {
                const std::string& t = field->text();
                // A whole text that reads as a sentence ("it's W!") begins with a capital too; a word
                // alone is a label.
                const bool sentence =
                    !t.empty() && std::strchr(".!?", t.back()) && t.find(' ') != std::string::npos;
                EXPECT_FALSE(sentence && std::islower(static_cast<unsigned char>(t[0]))) << "\"" << t << "\"";
                for (size_t i = 0; i + 2 < t.size(); ++i) {
                    const bool ends = std::strchr(".!?", t[i]) && t[i + 1] == ' ';
                    EXPECT_FALSE(ends && std::islower(static_cast<unsigned char>(t[i + 2])))
                        << "\"" << t << "\"";
                }
            }
        }
}

// The open player may cover the song's backdrop, never its writing (the verse's name included).
TEST_F(PagesOnATouchScreen, TheOpenPagePlayerHidesNoWritingOfAKaraokeSong) {
    startAtHome();
    openPage("{Unit 1}/Lesson 1/Activity 3");
    auto shown = std::dynamic_pointer_cast<DisplayObject>(driver->movie());
    ASSERT_TRUE(shown);
    const auto before = writingOnShow(shown);
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::AUDIOPLAYER);
    driver->settle(800);
    ASSERT_TRUE(courseBar() && CourseDriver::isShown(*courseBar()->getAudioPlayer()));
    const auto after = writingOnShow(shown);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_GE(after[i].behind.size() * 10, before[i].behind.size() * 9)
            << "\"" << before[i].field->text() << "\" is covered";
}

// Each crayon takes a finger's tap: 60 pixels both ways.
TEST_F(PagesOnATouchScreen, EveryCrayonOfAColouringPageIsAtLeast60PixelsBothWays) {
    startAtHome();
    openPage("{Unit 1}/Lesson 3/Activity 2");
    const auto crayons = driver->findAll<vu::tamble::containers::exercises::color::ColorButton>();
    ASSERT_EQ(crayons.size(), 4u);
    for (const auto& crayon : crayons) {
        const platform::Rect r = crayon->getBounds(nullptr);
        EXPECT_GE(std::min(r.width, r.height), 60) << r.width << " x " << r.height << " at " << r.x;
        EXPECT_TRUE(tapReaches<vu::tamble::containers::exercises::color::ColorButton>(r));
    }
}

// "Tap a picture, then tap its word": a tap on a word is a tap on its slot.
TEST_F(PagesOnATouchScreen, ATapOnEachWordOfTapAPictureThenTapItsWordReachesItsSlot) {
    startAtHome();
    openPage("{Unit 5}/Lesson 1/Activity 2");
    size_t words = 0;
    for (const auto& field : driver->findAll<TextField>()) {
        const std::string& t = field->text();
        if (t != "rocket" && t != "robot" && t != "rabbit") continue;
        ++words;
        EXPECT_TRUE(tapReaches<vu::tamble::containers::exercises::tap::TapSlot>(field->getBounds(nullptr)))
            << t;
    }
    EXPECT_EQ(words, 3u);
}

}  // namespace
}  // namespace course_test
