// The component library the build draws and installs: it parses with the course's registry and holds what
// each class looks up in its artwork, and the checks notice the faults that would break those look-ups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieFormatError.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/movie/MovieValidator.hpp"
#include "vu/tamble/TambleFixture.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Helpers for reading the built library, damaging a copy of it in memory and collecting what the
// parser and validator say about it.
class LibraryArtworkTest : public tamble_test::TambleFixture {
protected:
    static json built() {
        std::ifstream in(std::string(COURSE_DIR) + "/library.json");
        // A failure is recorded here first because parsing an unopened stream throws, and that
        // error alone would not say which file is absent.
        if (!in) ADD_FAILURE() << "the build installs library.json into " << COURSE_DIR;
        return json::parse(in);
    }
    // Every problem, one line each; a parse failure is the one problem.
    static std::string problems(const json& library) {
        // Stays empty when nothing is wrong, so a test that expects "" prints the full list of
        // problems when it fails.
        std::string out;
        try {
            auto movie = platform::MovieParser::parse(library.dump(), "library.json",
                                                      platform::ClassRegistry::instance());
            for (const auto& p :
                 platform::MovieValidator::validateLibrary(movie, platform::ClassRegistry::instance()))
                out += p.describe() + "\n";
        } catch (const platform::MovieFormatError& e) {
            out += std::string(e.what()) + "\n";
        }
        return out;
    }
    // Finds the nth child that fits, counting from 0. The count goes down only on a match, because
    // && skips nth-- otherwise, so nth = 1 passes over one match and returns the second. The
    // result refers into the caller's JSON, so assigning to it changes the symbol. Finding nothing
    // throws, so a damage case cannot quietly leave the symbol whole.
    static json& child(json& symbol, const std::function<bool(const json&)>& which, int nth = 0) {
        for (auto& c : symbol.at("children"))
            if (which(c) && nth-- == 0) return c;
        throw std::runtime_error("no such child");
    }
    // Matches the end of the class name, so callers can leave out the namespace. For
    // "a.b.QuitButton" and "QuitButton" the sizes are 14 and 10, and the comparison starts at 4.
    // The size test comes first because the unsigned subtraction would wrap round for a shorter
    // name. The suffix is captured by value since the lambda outlives the call.
    static std::function<bool(const json&)> ofClass(const std::string& suffix) {
        return [suffix](const json& c) {
            std::string cls = c.value("class", "");
            return cls.size() >= suffix.size() &&
                   cls.compare(cls.size() - suffix.size(), suffix.size(), suffix) == 0;
        };
    }
    static std::function<bool(const json&)> ofKind(const std::string& kind) {
        return [kind](const json& c) { return c.value("kind", "") == kind; };
    }
};

TEST_F(LibraryArtworkTest, BuiltLibraryHoldsWhatEveryClassLooksUp) {
    json library = built();
    EXPECT_EQ(library.value("documentClass", ""), "vu.tamble.library.Library");
    EXPECT_EQ(problems(library), "");
}

// Each fault names the symbol at fault.
TEST_F(LibraryArtworkTest, FaultsAreNoticed) {
    // Each damage function gets one symbol by reference and spoils a single thing in it.
    const struct {
        const char* name;
        const char* symbol;
        std::function<void(json&)> damage;
    } cases[] = {
        {"a bar button dropped", "TambleButtonBar",
         [](json& s) {
             // Only the first match goes. Returning at once matters because erase() makes the
             // loop's iterator invalid.
             auto& kids = s.at("children");
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if (ofClass("TambleButtonBarButton")(*it)) return void(kids.erase(it));
         }},
        {"bar buttons out of order", "TambleButtonBar",
         [](json& s) { child(s, ofClass("TambleButtonBarButton"), 1)["x"] = -500; }},
        {"a shortcut out of view", "TambleButtonBar",
         [](json& s) { child(s, ofClass("ButtonBarNaviButton"))["y"] = 60; }},
        {"a bar button drawn from its corner", "BarHomeButton",
         [](json& s) {
             // Shifts every child by the same 40, counting a missing x as 0, so the drawing keeps
             // its shape but moves away from the symbol's origin.
             for (auto& c : s.at("children")) c["x"] = c.value("x", 0.0) + 40;
         }},
        {"the quit button on one frame", "TambleTitlebar",
         [](json& s) { child(s, ofClass("QuitButton"))["frames"] = 1; }},
        {"the subtitle field missing", "TambleTitlebar",
         [](json& s) {
             auto& kids = s.at("children");
             // Walks backwards to remove the last text that is on frame 2 alone. The iterator
             // starts at end(), which is no element, so it is stepped back before it is read. A
             // child without "frames" yields null, which does not equal 2.
             for (auto it = kids.end(); it != kids.begin();) {
                 --it;
                 if (ofKind("text")(*it) && it->value("frames", json()) == json(2))
                     return void(kids.erase(it));
             }
         }},
        {"the guide bar moved", "PlayerProgressControl",
         [](json& s) { child(s, ofKind("shape"))["x"] = 10; }},
        {"four volume steps", "PlayerVolumeControl",
         [](json& s) { s.at("children").erase(s.at("children").size() - 1); }},
        {"the unit number on one frame", "HomeUnitButton",
         [](json& s) { child(s, ofKind("text"))["frames"] = 1; }},
        {"the quit screen not covering the window", "TambleQuitScreen",
         [](json& s) {
             s.at("children").at(0).at("items").at(0)["rect"] = {100, 100, 800, 500};
         }},
        {"a games button without its label", "GamesMenuButton",
         [](json& s) {
             auto& kids = s.at("children");
             // erase() returns the element after the removed one, so the iterator is stepped by
             // hand only when a child stays. Every text child is removed.
             for (auto it = kids.begin(); it != kids.end();)
                 it = ofKind("text")(*it) ? kids.erase(it) : it + 1;
         }},
        {"the player's class on no symbol", "TambleAudioPlayer", [](json& s) { s.erase("class"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so the damage of one never carries into the next.
        json library = built();
        ASSERT_TRUE(library.at("symbols").contains(c.symbol)) << c.symbol;
        c.damage(library.at("symbols").at(c.symbol));
        std::string found = problems(library);
        EXPECT_NE(found, "");
        // With the class gone, any problem is enough and the text need not name the symbol. The
        // std::string makes this a comparison of text, where two char pointers would be compared
        // by address.
        if (std::string(c.name) != "the player's class on no symbol") {
            EXPECT_THAT(found, HasSubstr(c.symbol));
        }
    }
}

// A symbol whose class has no code yet cannot be installed: the compiler names the class.
TEST_F(LibraryArtworkTest, UnregisteredClassIsNamed) {
    json library = built();
    // The other symbols are left as built, so the added class is the one thing that differs from
    // the library that passes above.
    library["symbols"]["Crayon"] = {{"class", "vu.tamble.test.NotRegistered"}};
    EXPECT_THAT(problems(library), HasSubstr("vu.tamble.test.NotRegistered"));
}

// Every component the built library has artwork for is made through the library with that artwork, set
// up on the stage and torn down again without an error: what a class looks up in its symbol at
// construction or set-up is there.
TEST_F(LibraryArtworkTest, EveryComponentComesUpWithItsArtwork) {
    using orvo::vellix::library::LibraryManager;
    using orvo::vellix::utils::AppPropsManager;
    // The log sink below writes into this vector by reference; resetSink() at the end of the test
    // drops that hold.
    std::vector<std::string> errors;
    // A build that generates no assets (the sanitizer build) has no pictures for the artwork to show.
    const bool pictures = std::filesystem::exists(std::string(COURSE_DIR) + "/assets/images");
    // Without pictures, messages about unreadable files are dropped before the level is looked at.
    // Other errors are kept as copies, since the text is only a view.
    platform::Log::setSink([&errors, pictures](platform::LogLevel level, std::string_view text) {
        if (!pictures && text.find("cannot be read") != std::string_view::npos) return;
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    // These services are static and outlast a test, so they are reset before use and again at the
    // end.
    AppPropsManager::reset();
    AppPropsManager::setPropsObject(std::make_shared<vu::tamble::props::TambleProps1b>());
    AppPropsManager::setProp(orvo::vellix::consts::CommonProps::OS, "Linux");
    LibraryManager::reset();
    // The library is loaded by its bare file name, so the installation root is set first.
    platform::Installation::setRoot(COURSE_DIR);
    LibraryManager::loadLibrary("library.json", [] {});
    // Runs the queued turns so that loading can finish before isLoaded() is asked, which is why
    // the callback above can be empty.
    runtime.scheduler().drainTurns();
    ASSERT_TRUE(LibraryManager::isLoaded());

    const auto& registry = platform::ClassRegistry::instance();
    // Counts the components that get through the whole cycle. Without the check on it at the end,
    // the test would also pass if the filter below skipped every symbol.
    int made = 0;
    const json library = built();
    for (const auto& [name, symbol] : library.at("symbols").items()) {
        const std::string cls = symbol.value("class", "");
        // Leaves out symbols that are plain artwork, classes the registry cannot create, and
        // classes that are not library components.
        if (cls.empty() || !registry.isCreatable(cls) ||
            !registry.isA(cls, "orvo.vellix.interfaces.ILibraryComponent"))
            continue;
        SCOPED_TRACE(name + " (" + cls + ")");
        try {
            auto object = std::dynamic_pointer_cast<platform::TimelineClip>(LibraryManager::getObject(cls));
            ASSERT_TRUE(object);
            EXPECT_GT(object->numChildren(), 0) << "made without its artwork";
            stage->addChild(object);
            // Lets work queued by adding the object run while it is still on the stage.
            runtime.scheduler().drainTurns();
            stage->removeChild(object);
            // destroy() is called through CoreMC, so a clip of another type is only taken off the
            // stage.
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(object)) clip->destroy();
            ++made;
        } catch (const std::exception& e) {
            // An exception is recorded against the symbol in the trace, and the loop goes on to
            // the next one.
            ADD_FAILURE() << e.what();
        }
        // Checked and cleared once per symbol, so an error is charged to the component that logged
        // it. The first check also covers errors logged while the library was loading.
        EXPECT_THAT(errors, ::testing::IsEmpty());
        errors.clear();
    }
    EXPECT_GT(made, 10);
    LibraryManager::reset();
    AppPropsManager::reset();
    platform::Installation::reset();
    platform::Log::resetSink();
}

}  // namespace
