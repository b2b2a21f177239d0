#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "platform/display/TextField.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;

constexpr int H = ButtonBarButtons::HOME, B = ButtonBarButtons::BACK, P = ButtonBarButtons::PREV,
              N = ButtonBarButtons::NEXT;

class Menus : public CourseTest {
protected:
    // The targets of the movie's menu buttons, bottom first.
    std::vector<std::string> menuTargets() const {
        std::vector<std::string> targets;
        for (const auto& button : menuButtons()) targets.push_back(button->pathToNavigate());
        return targets;
    }
};

// Every unit on one template: the unit menu opens its three lessons; lesson 1 offers three activities,
// lessons 2 and 3 two; the bar and the title follow the folder.
TEST_F(Menus, EveryUnitMenuAndLessonMenuFollowsTheTemplate) {
    struct Lesson {
        std::vector<int> bar;
        int activities;
    };
    const Lesson lessons[] = {{{H, B, N}, 3}, {{H, B, P, N}, 2}, {{H, B, P}, 2}};
    startAtHome();
    for (int unit = 1; unit <= 13; ++unit) {
        const std::string folder = "{Unit " + std::to_string(unit) + "}",
                          name = folder.substr(1, folder.size() - 2);
        SCOPED_TRACE(folder);
        ASSERT_TRUE(driver->open(movie(folder)));
        ASSERT_TRUE(waitForMenu());
        EXPECT_EQ(navigationButtons(), std::vector<int>{H});
        EXPECT_EQ(title(), std::vector<std::string>{name});
        std::vector<std::string> expected;
        for (int l = 1; l <= 3; ++l) expected.push_back(movie(folder + "/Lesson " + std::to_string(l)));
        EXPECT_EQ(menuTargets(), expected);
        for (int l = 1; l <= 3; ++l) {
            const std::string lesson = "Lesson " + std::to_string(l);
            SCOPED_TRACE(lesson);
            ASSERT_TRUE(driver->open(movie(folder + "/" + lesson)));
            ASSERT_TRUE(waitForMenu());
            EXPECT_EQ(navigationButtons(), lessons[l - 1].bar);
            // The unit in the title bar's first field, the lesson in its last.
            EXPECT_EQ(title(), (std::vector<std::string>{name, lesson}));
            std::vector<std::string> activities;
            for (int a = 1; a <= lessons[l - 1].activities; ++a)
                activities.push_back(movie(folder + "/" + lesson + "/Activity " + std::to_string(a)));
            EXPECT_EQ(menuTargets(), activities);
        }
    }
}

// The section menus open their numbered folders, and each activity menu node button k its Activity k.
TEST_F(Menus, SectionAndActivityMenusOpenTheirNumberedFolders) {
    struct Menu {
        std::string folder;
        std::string child;  // the numbered child folders' name before the number
        int count;
    };
    const Menu menus[] = {
        {"{Review}", "Review ", 3},
        {"{Storytime}", "Storytime ", 3},
        {"{Extra Check}", "Lesson ", 2},
        {"{Review}/Review 1", "Activity ", 4},
        {"{Review}/Review 3", "Activity ", 4},
        {"{Storytime}/Storytime 2", "Activity ", 2},
        {"{Extra Check}/Lesson 1", "Activity ", 2},
        {"{Extra Check}/Lesson 2", "Activity ", 1},
        {"{The Alphabet}", "Activity ", 2},
    };
    startAtHome();
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.folder);
        ASSERT_TRUE(driver->open(movie(menu.folder)));
        ASSERT_TRUE(waitForMenu());
        std::vector<std::string> expected;
        for (int k = 1; k <= menu.count; ++k)
            expected.push_back(movie(menu.folder + "/" + menu.child + std::to_string(k)));
        EXPECT_EQ(menuTargets(), expected);
    }
}

// The games, dictionary and songs menus take their folders from their lists.
TEST_F(Menus, ListMenusOpenTheFoldersOfTheirLists) {
    std::vector<std::string> games, letters, songs;
    for (int u = 1; u <= 13; ++u) games.push_back("Unit " + std::to_string(u));
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g)
            games.push_back("Review " + std::to_string(r) + " - Game " + std::to_string(g));
    for (int l = 1; l <= 13; ++l) letters.push_back("Letter " + std::to_string(l));
    for (char c = 'N'; c <= 'Z'; ++c) songs.push_back(std::string(1, c) + char(c - 'A' + 'a'));
    songs.push_back("The Alphabet");
    const std::pair<std::string, std::vector<std::string>> menus[] = {
        {"{Games}", games}, {"{Picture Dictionary}", letters}, {"{Songs}", songs}};
    startAtHome();
    for (const auto& [folder, children] : menus) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(driver->open(movie(folder)));
        ASSERT_TRUE(waitForMenu());
        std::vector<std::string> expected;
        for (const auto& child : children) expected.push_back(movie(folder + "/" + child));
        EXPECT_EQ(menuTargets(), expected);
    }
}

// A unit-menu button answers from the moment it is armed, while it is still fading in; before that a tap
// on its place does nothing. The lesson menu arms its buttons one every 200 ms.
TEST_F(Menus, AButtonAnswersFromItsTurnOnEvenBeforeItHasFadedIn) {
    constexpr double FRAME_MS = 1000.0 / 24;
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 10}")));
    const double shownAt = driver->nowMs();
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const platform::Point where = platform::HeadlessHost::centreOnStage(displayOf(buttons.front()));
    driver->advanceMs(200 - 2 * FRAME_MS - (driver->nowMs() - shownAt));
    driver->tap(where);
    driver->advanceMs(2 * FRAME_MS);
    EXPECT_EQ(driver->moviePath(), movie("{Unit 10}"));
    // Armed now, and only just begun to show.
    driver->advanceMs(2 * FRAME_MS);
    EXPECT_LT(displayOf(buttons.front()).alpha(), 0.5);
    driver->tap(where);
    EXPECT_TRUE(driver->waitForMovie(movie("{Unit 10}/Lesson 1")));
}

TEST_F(Menus, TheLessonMenuArmsItsButtonsOneEvery200Ms) {
    constexpr double FRAME_MS = 1000.0 / 24;
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 11}/Lesson 1")));
    const double shownAt = driver->nowMs();
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<double> revealed(buttons.size(), -1);
    while (revealed.back() < 0 && driver->nowMs() < shownAt + 2000) {
        for (size_t k = 0; k < buttons.size(); ++k)
            if (revealed[k] < 0 && CourseDriver::isShown(displayOf(buttons[k])))
                revealed[k] = driver->nowMs();
        driver->advanceTicks(1);
    }
    for (size_t k = 0; k < revealed.size(); ++k) {
        const double expected = 200.0 * static_cast<double>(k + 1);
        EXPECT_GE(revealed[k] - shownAt, expected - FRAME_MS) << "button " << k + 1;
        EXPECT_LE(revealed[k] - shownAt, expected + 2 * FRAME_MS) << "button " << k + 1;
    }
    EXPECT_EQ(buttons.back()->pathToNavigate(), movie("{Unit 11}/Lesson 1/Activity 3"));
}

// Back to a menu builds it afresh: its buttons are hidden again and come one every 200 ms, and they work.
TEST_F(Menus, ReturningToAMenuShowsItsRevealFromTheStart) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 5}")));
    ASSERT_TRUE(waitForMenu());
    driver->tap(displayOf(menuButtons()[1]));
    ASSERT_TRUE(driver->waitForMovie(movie("{Unit 5}/Lesson 2")));
    driver->settle();
    driver->tapBarButton(B);
    ASSERT_TRUE(driver->waitForMovie(movie("{Unit 5}")));
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& button : buttons) EXPECT_FALSE(CourseDriver::isShown(displayOf(button)));
    driver->advanceMs(300);
    EXPECT_TRUE(CourseDriver::isShown(displayOf(buttons[0])));
    EXPECT_FALSE(CourseDriver::isShown(displayOf(buttons[2])));
    ASSERT_TRUE(waitForMenu());
    driver->tap(displayOf(buttons[2]));
    EXPECT_TRUE(driver->waitForMovie(movie("{Unit 5}/Lesson 3")));
}

// What the list menus' buttons read on the course's own artwork: the review games what follows the dash,
// leading blank kept.
TEST_F(Menus, ListMenuButtonsReadTheirLabels) {
    std::vector<std::string> games, letters, songs;
    for (int u = 1; u <= 13; ++u) games.push_back("Unit " + std::to_string(u));
    for (int r = 1; r <= 3; ++r)
        for (int g = 1; g <= 2; ++g) games.push_back(" Game " + std::to_string(g));
    for (char c = 'N'; c <= 'Z'; ++c) letters.push_back(std::string(1, c) + char(c - 'A' + 'a'));
    songs = letters;
    songs.push_back("The Alphabet");
    const std::pair<std::string, std::vector<std::string>> menus[] = {
        {"{Games}", games}, {"{Picture Dictionary}", letters}, {"{Songs}", songs}};
    startAtHome();
    for (const auto& [folder, labels] : menus) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(driver->open(movie(folder)));
        ASSERT_TRUE(waitForMenu());
        std::vector<std::string> read;
        for (const auto& button : menuButtons()) {
            auto clip = std::dynamic_pointer_cast<platform::Container>(button);
            auto field = clip ? clip->firstChildOfType<platform::TextField>() : nullptr;
            read.push_back(field ? field->text() : "(no text field)");
        }
        EXPECT_EQ(read, labels);
    }
}

// A text field draws only inside its box: a label or caption wider than its field is cut off at its edges,
// and one whose line is taller than its field loses the bottoms of its letters (the tails of p and y).
// Every text on show over every menu, the labels the menus write included, fits the field it stands in.
TEST_F(Menus, EveryTextOnEveryMenuFitsItsField) {
    const std::vector<std::string> folders = menuFolders();
    startAtHome();
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.empty() ? "(home)" : folder);
        if (!folder.empty()) {
            ASSERT_TRUE(driver->open(movie(folder)));
        }
        ASSERT_TRUE(waitForMenu());
        driver->settle(1000);
        for (const auto& field : driver->findAll<platform::TextField>()) {
            if (field->text().empty() || !CourseDriver::isShown(*field)) continue;
            EXPECT_LE(field->textWidth(), field->boxWidth()) << "\"" << field->text() << "\"";
            // The line is drawn from the top margin down.
            EXPECT_LE(platform::TextField::GUTTER + field->textHeight(), field->boxHeight())
                << "\"" << field->text() << "\"";
        }
    }
}

}  // namespace
}  // namespace course_test
