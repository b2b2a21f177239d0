#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "platform/media/Mixer.hpp"
#include "vu/tamble/containers/games/Game.hpp"

namespace course_test {

// A game node of the course: opened from home, its panel tapped away, its sounds read from the mixer.
class GameCourseTest : public CourseTest {
protected:
    template <class G>
    std::shared_ptr<G> openGame(const std::string& folder) {
        startAtHome();
        if (!driver->open(movie(folder))) {
            ADD_FAILURE() << folder << " did not open";
            return nullptr;
        }
        driver->settle();
        auto games = driver->findAll<G>();
        if (games.size() != 1u) {
            ADD_FAILURE() << folder << " shows " << games.size() << " games";
            return nullptr;
        }
        return games.front();
    }
    // Taps the panel and lets it flip away.
    void closePanel(const vu::tamble::containers::games::Game& game) {
        ASSERT_TRUE(game.getInfoButton()) << "no panel";
        driver->tap(*game.getInfoButton());
        driver->advanceMs(700);
        ASSERT_FALSE(game.getInfoButton());
    }
    // The sounds sounding now, by file name.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const auto& channel : driver->host().mixer().playingChannels()) {
            const auto& path = channel->sound()->path();
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
    bool isPlaying(const std::string& name) const {
        auto now = playing();
        return std::find(now.begin(), now.end(), name) != now.end();
    }
    long started(const std::string& name) const {
        auto all = driver->soundsStarted();
        return std::count(all.begin(), all.end(), name);
    }
};

}  // namespace course_test
