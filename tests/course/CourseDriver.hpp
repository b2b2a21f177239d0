#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/interfaces/IButtonBar.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/Mixer.hpp"

namespace course_test {

// Drives a built installation folder on the headless host the way a child would: boots a document class
// as the application does, lets time pass on the virtual clock, taps stage points or objects found by type,
// name or path, and reads what is on show (movie, page, bar buttons, sounds, the picture itself).
class CourseDriver {
public:
    struct Options {
        std::string installation;   // empty: the build's own installation folder
        std::string documentClass;  // empty: the course's application
        platform::DeviceInfo device;
        uint64_t randomSeed = 1;
        bool realClock = false;  // real time instead of the virtual clock (benchmarks only)
    };

    CourseDriver();
    explicit CourseDriver(const Options& options);
    ~CourseDriver();
    CourseDriver(const CourseDriver&) = delete;
    CourseDriver& operator=(const CourseDriver&) = delete;

    // Puts the document on the stage and runs the turns its start needs (the library load), no frame yet.
    void start();
    // Taps the middle of the stage once the intro is there, then lets the home movie come and settle.
    void skipIntro();

    void advanceMs(double ms);
    void advanceTicks(int ticks);
    // Runs pending turns, then lets `ms` pass (the default covers the bar's and the menus' tweens).
    void settle(double ms = 1000);
    // Advances frame by frame until the condition holds or `limitMs` has passed; true when it held.
    bool waitFor(const std::function<bool()>& condition, double limitMs = 5000);

    void tap(platform::Point stagePoint);
    // Taps the centre of the object's bounds; throws when it is not on the stage.
    void tap(const platform::DisplayObject& object);

    // Display objects on the stage, depth first, bottom child first.
    std::vector<std::shared_ptr<platform::DisplayObject>> all() const;
    // Objects whose class is, derives from or implements the named registered type.
    std::vector<std::shared_ptr<platform::DisplayObject>> findAllByType(const std::string& typeName) const;
    std::shared_ptr<platform::DisplayObject> findByType(const std::string& typeName, size_t nth = 0) const;
    std::shared_ptr<platform::DisplayObject> findByName(const std::string& name) const;
    // Child names from the stage down, joined by "/".
    std::shared_ptr<platform::DisplayObject> findByPath(const std::string& path) const;
    template <class T>
    std::vector<std::shared_ptr<T>> findAll() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : all())
            if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(typed);
        return found;
    }

    // Whether the object and all its parents are visible with alpha and scale above zero.
    static bool isShown(const platform::DisplayObject& object);

    // The content movie on show; null while none is.
    std::shared_ptr<orvo::vellix::interfaces::IExternalSWF> movie() const;
    // Its path from the content folder's name on ("externalSWF/{Unit 1}/root.json"); empty while none is.
    std::string moviePath() const;
    int page() const;
    std::shared_ptr<orvo::vellix::interfaces::IButtonBar> bar() const;
    // The bar buttons a child can see and tap now, as ButtonBarButtons identifiers, in the bar's order.
    std::vector<int> barButtons() const;
    // Taps the bar's button of that identifier; throws when it is not shown.
    void tapBarButton(int id);
    // Asks the navigation service for the movie of that path, as a menu button would, and waits for it.
    bool open(const std::string& moviePath, double limitMs = 5000);
    // Waits until the movie on show has that path.
    bool waitForMovie(const std::string& moviePath, double limitMs = 5000);

    // The title bar of the movie on show, and the texts it shows (empty fields left out), bottom first.
    std::shared_ptr<platform::DisplayObject> titleBar() const;
    std::vector<std::string> titleTexts() const;

    // The file names (without folders) of the sounds started since the last clear, in order.
    std::vector<std::string> soundsStarted() const;
    const std::deque<platform::Mixer::LogEntry>& soundLog() const;
    void clearSounds();

    void capturePng(const std::string& path);
    // The debug trace since the driver was made, one entry a line.
    const std::vector<std::string>& trace() const { return _trace; }
    const std::vector<std::string>& uncaughtErrors() const { return _host->uncaughtErrors(); }
    platform::HeadlessHost& host() { return *_host; }
    const std::shared_ptr<platform::DisplayObject>& document() const { return _document; }
    // Virtual milliseconds since the driver was made.
    double nowMs() const { return _host->nowMs(); }

    // The build's installation folder, or the one COURSE_INSTALLATION names.
    static std::string builtInstallation();

private:
    Options _options;
    std::unique_ptr<platform::HeadlessHost> _host;
    std::shared_ptr<platform::DisplayObject> _document;
    std::vector<std::string> _trace;
};

}  // namespace course_test
