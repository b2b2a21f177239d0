#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "platform/media/Mixer.hpp"

namespace course_test {

// A game of the Games section reached as a child reaches it: the Games menu opened, the game's button
// tapped, the instruction panel tapped away once it has come in; its sounds read by file name.
class GamesMenuTest : public CourseTest {
protected:
    // Opens the Games menu and taps the button to `folder`; the game is on show with its panel.
    template <class G>
    std::shared_ptr<G> openFromGamesMenu(const std::string& folder) {
        EXPECT_TRUE(driver->open(movie("{Games}")));
        EXPECT_TRUE(waitForMenu());
        for (const auto& button : menuButtons())
            if (button->pathToNavigate() == movie(folder)) driver->tap(displayOf(button));
        EXPECT_TRUE(driver->waitForMovie(movie(folder)));
        return waitForGame<G>();
    }
    // The one game on show, once its panel is there; null if it never comes.
    template <class G>
    std::shared_ptr<G> waitForGame() {
        std::shared_ptr<G> game;
        driver->waitFor([&] {
            auto found = driver->findAll<G>();
            if (found.size() == 1 && found.front()->getInfoButton()) game = found.front();
            return game != nullptr;
        });
        return game;
    }
    // Lets the panel come in, taps it away and waits until the first round has begun; `beforeTap` runs just
    // before the tap (to forget what was heard so far, say).
    template <class G>
    void closeGamePanel(const G& game, const std::function<void()>& beforeTap = nullptr) {
        driver->settle(1700);
        if (beforeTap) beforeTap();
        driver->tap(*game.getInfoButton());
        ASSERT_TRUE(driver->waitFor([&] { return !game.getInfoButton(); }, 1000));
        driver->advanceTicks(1);
    }
    // Every sound started since the last look; the music is kept apart.
    std::vector<std::string> heard() {
        std::vector<std::string> names;
        for (const auto& e : driver->soundLog()) {
            const std::string name = std::filesystem::path(e.path).filename().string();
            if (e.kind == platform::Mixer::LogEntry::Kind::Started && name.rfind("music", 0) != 0)
                names.push_back(name);
        }
        driver->clearSounds();
        return names;
    }
    bool isPlaying(const std::string& name) const {
        for (const auto& channel : driver->host().mixer().playingChannels())
            if (std::filesystem::path(channel->sound()->path()).filename() == name) return true;
        return false;
    }
    // The folder the sound sounding now under that file name comes from; empty when none sounds.
    std::string soundFolderOf(const std::string& name) const {
        for (const auto& channel : driver->host().mixer().playingChannels()) {
            std::filesystem::path p(channel->sound()->path());
            if (p.filename() == name) return p.parent_path().string();
        }
        return "";
    }
};

}  // namespace course_test
