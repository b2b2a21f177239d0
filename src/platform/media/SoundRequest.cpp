/*
 * Turns the sound loader's two callbacks into events on a request object. The object is made first
 * and started afterwards, because start() needs a shared pointer to it, which does not exist
 * during construction.
 */
#include "platform/media/SoundRequest.hpp"

#include "platform/core/Weak.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/SoundLoader.hpp"

namespace platform {

std::shared_ptr<SoundRequest> SoundRequest::load(const std::string& path) {
    auto request = std::make_shared<SoundRequest>(path);
    request->start();
    return request;
}

SoundRequest::SoundRequest(std::string path) : _path(std::move(path)) {}

void SoundRequest::start() {
    auto self = sharedAs<SoundRequest>();
    MediaServices::current().soundLoader().load(
        _path,
        guardedBy(self,
                  [](SoundRequest& r, std::shared_ptr<const Sound> sound) {
                      // The result and the done flag are set before the dispatch, so a listener
                      // can read both from its handler.
                      r._sound = std::move(sound);
                      r._done = true;
                      r.dispatchEvent(Event(Event::COMPLETE));
                  }),
        guardedBy(self, [](SoundRequest& r, const std::string& message) {
            r._error = message;
            r._done = true;
            r.dispatchEvent(TextEvent(Event::IO_ERROR, message));
        }));
}

}  // namespace platform
