#pragma once

// The course's title bar and quit screen on their own library artwork: the headless host with the device
// a test gives, every layer's classes, the course application under "main" (its set-up stops after reading
// the device), and content movies of given paths, each with a title bar from the component library.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/video/VideoManager.hpp"
#include "orvo/utils/DeviceInfo.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/swf/TestMovie.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/ScreensManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/Tamble.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/display/screens/TambleQuitScreen.hpp"
#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"
#include "vu/tamble/library/Library.hpp"

namespace tamble_titlebar_test {

using orvo::display::core::CoreMC;
using orvo::vellix::display::titlebar::QuitButton;

// The course application, set up only as far as the settings and the device: no library, no intro.
class CourseApp : public vu::tamble::Tamble {
protected:
    void initUI() override { checkOS(); }
};

using orvo_test::TestMovie;

inline platform::DeviceInfo device(const std::string& manufacturer, bool touch, bool keyboard = true) {
    platform::DeviceInfo info;
    info.manufacturer = manufacturer;
    info.touchscreen = touch ? platform::TouchscreenType::Any : platform::TouchscreenType::None;
    info.physicalKeyboard = keyboard ? platform::KeyboardType::Any : platform::KeyboardType::None;
    return info;
}

// The course library's symbols for these classes and every symbol they place, as a movie of their own:
// the rest of the library names classes these tests do not need.
inline std::string libraryArtwork(const std::vector<std::string>& classes) {
    std::ifstream in(std::string(COURSE_DIR) + "/library.json");
    nlohmann::json library = nlohmann::json::parse(in);
    const auto& symbols = library.at("symbols");
    std::set<std::string> wanted;
    std::vector<std::string> todo;
    for (const auto& [name, symbol] : symbols.items())
        for (const auto& cls : classes)
            if (symbol.value("class", "") == cls) todo.push_back(name);
    while (!todo.empty()) {
        std::string name = todo.back();
        todo.pop_back();
        if (!wanted.insert(name).second) continue;
        for (const auto& child : symbols.at(name).value("children", nlohmann::json::array()))
            if (child.contains("symbol")) todo.push_back(child.at("symbol").get<std::string>());
    }
    nlohmann::json movie = {{"documentClass", library.at("documentClass")},
                            {"symbols", nlohmann::json::object()}};
    for (const auto& name : wanted) movie["symbols"][name] = symbols.at(name);
    return movie.dump();
}

class TambleTitlebarFixture : public ::testing::Test {
protected:
    explicit TambleTitlebarFixture(const platform::DeviceInfo& info = device("Windows", false))
        : host(platform::HeadlessHost::Options{1, info}) {
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        resetServices();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        vu::tamble::registerTambleClasses(r);
        artwork = platform::MovieParser::parse(
            libraryArtwork({vu::tamble::library::Library::TITLEBAR,
                            vu::tamble::display::screens::TambleQuitScreen::CLASS_NAME}),
            "library.json", r);
        for (const auto& [name, symbol] : artwork.symbols)
            if (!symbol->className.empty()) r.bindSymbol(symbol->className, symbol);
        library = CoreMC::make<vu::tamble::library::Library>();
        app = CoreMC::make<CourseApp>();
        host.stage().addChild(app);
    }
    ~TambleTitlebarFixture() override {
        platform::Tween::killAll();
        resetServices();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
    }
    static void resetServices() {
        orvo::vellix::utils::ScreensManager::reset();
        orvo::vellix::utils::AppPropsManager::reset();
        orvo::vellix::library::LibraryManager::reset();
        orvo::utils::DeviceInfo::reset();
        orvo::display::video::VideoManager::resetState();
    }

    // A content movie of that path on the application, with the title bar the library makes on top.
    std::shared_ptr<vu::tamble::display::titlebar::TambleTitlebar> showMovie(const std::string& path) {
        if (movie) app->removeChild(movie);
        movie = CoreMC::make<TestMovie>();
        movie->moviePath = path;
        app->addChild(movie);
        auto bar = std::dynamic_pointer_cast<vu::tamble::display::titlebar::TambleTitlebar>(
            library->objectRequest(vu::tamble::library::Library::TITLEBAR, false));
        if (bar) movie->addChild(bar);
        return bar;
    }
    static std::string text(const platform::Container& bar, const std::string& name) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(bar.getChildByName(name));
        return field ? field->text() : "(none)";
    }
    std::shared_ptr<vu::tamble::display::screens::TambleQuitScreen> screen() const {
        return std::dynamic_pointer_cast<vu::tamble::display::screens::TambleQuitScreen>(
            orvo::vellix::utils::ScreensManager::activeScreen());
    }
    void tap(const platform::DisplayObject& object) {
        host.tap(object);
        host.advanceMs(1);
    }

    platform::HeadlessHost host;
    platform::MovieDescription artwork;
    std::shared_ptr<vu::tamble::library::Library> library;
    std::shared_ptr<CourseApp> app;
    std::shared_ptr<TestMovie> movie;
};

}  // namespace tamble_titlebar_test
