#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/movie/MovieDescription.hpp"

namespace platform {

class TimelineClip;

// Loads a movie description from an "app:/" address and makes its document object. The outcome always
// arrives on a later turn: "complete" once the document exists and its frame-1 scripts have run, or
// "ioError" (a TextEvent with the reason: unreadable file, malformed description, address outside the
// installation folder, a class that fails to construct). Nothing is reported after close().
//
// Loading into the application's own domain also binds the movie's class symbols to their classes in
// the registry, so that making those classes by name gives them this artwork; classes bound before keep
// theirs. Either way all classes come from the one registry.
class MovieLoader : public EventDispatcher {
public:
    static std::shared_ptr<MovieLoader> create() { return std::make_shared<MovieLoader>(); }
    MovieLoader() = default;

    void load(const std::string& address, bool ownDomain = false);
    // A description read already from the installation file `installedPath` (as a start check reads the
    // library and the home movie) is taken by the next load of that file instead of reading it again.
    static void handOver(const std::string& installedPath, MovieDescription movie);
    // Drops every description handed over and not yet loaded.
    static void dropHandedOver();
    // Stops listening: a pending outcome is dropped.
    void close();
    // Lets go of the document object; the description and the class bindings stay.
    void unload();

    bool isLoading() const { return _pending; }
    const std::string& address() const { return _address; }
    const std::shared_ptr<TimelineClip>& content() const { return _content; }
    const std::optional<MovieDescription>& description() const { return _description; }
    const std::string& error() const { return _error; }

private:
    void finish(uint64_t ticket);
    static MovieDescription read(const std::string& installedPath);

    static std::map<std::string, MovieDescription>& handedOver();

    std::string _address;
    bool _ownDomain = false;
    bool _pending = false;
    uint64_t _ticket = 0;
    std::shared_ptr<TimelineClip> _content;
    std::optional<MovieDescription> _description;
    std::string _error;
};

}  // namespace platform
