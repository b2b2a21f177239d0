#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/media/Sound.hpp"

namespace platform {

// One load of a sound file as an event source: Event::COMPLETE once the sound is decoded (sound() is set),
// or a TextEvent Event::IO_ERROR whose text names the file and the reason. Either comes on a later turn,
// exactly once. Dropping the request drops its answer.
class SoundRequest : public EventDispatcher {
public:
    // Starts loading through the current media services.
    static std::shared_ptr<SoundRequest> load(const std::string& path);

    explicit SoundRequest(std::string path);
    const std::string& path() const { return _path; }
    // The decoded sound once COMPLETE has been sent; null before and after a failure.
    const std::shared_ptr<const Sound>& sound() const { return _sound; }
    bool isDone() const { return _done; }
    const std::string& errorText() const { return _error; }  // empty unless IO_ERROR was sent

private:
    void start();

    std::string _path;
    std::shared_ptr<const Sound> _sound;
    std::string _error;
    bool _done = false;
};

}  // namespace platform
