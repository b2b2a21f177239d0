#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace app {

// How the course is brought up on a host, the same for the window, the headless picture and the tests:
// the installation folder in force, every layer's classes registered, the framework's services in their
// start state, and the application's document class made by name and put on the stage, where it starts.
class CourseStart {
public:
    static constexpr const char* DOCUMENT_CLASS = "vu.tamble.Tamble";
    // What the course's settings name as its library and its home movie, inside the installation folder.
    static constexpr const char* LIBRARY = "library.json";
    static constexpr const char* HOME_MOVIE = "externalSWF/root.json";

    CourseStart() = delete;

    // The installation folder the executable lies in.
    static std::string installationOfExecutable(const char* argv0);
    // Registers the classes and starts reading the library and the home movie on a worker, so a host can
    // open its window meanwhile; the next start on that folder takes what was read, or its fault. Throws
    // at once when the folder holds no library.
    static void prepare(const std::string& installation);
    // Throws when the folder holds no usable component library (missing, malformed, without symbols) or
    // home movie, or the class is not a display object.
    static std::shared_ptr<platform::DisplayObject> start(platform::Stage& stage,
                                                          const std::string& installation,
                                                          const std::string& documentClass = DOCUMENT_CLASS);
    // The registry emptied and every static service back to its start state.
    static void reset();

private:
    struct StartFiles;
    struct Prepared {
        std::string installation;
        std::future<std::shared_ptr<StartFiles>> files;
    };

    static void registerClasses();
    static std::shared_ptr<StartFiles> readStartFiles(const std::string& installation);
    static void resetServices();

    static inline std::optional<Prepared> _prepared;
};

}  // namespace app
