/*
 * Turns an address into one COMPLETE or IO_ERROR event by a task posted to the scheduler, never
 * from inside probe() itself. A refused path and a missing file both end as IO_ERROR.
 */
#include "platform/movie/FileProbe.hpp"

#include <filesystem>

#include "platform/core/Runtime.hpp"
#include "platform/events/Event.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Url.hpp"

namespace platform {

void FileProbe::probe(const std::string& address) {
    _address = address;
    uint64_t ticket = ++_ticket;
    std::weak_ptr<FileProbe> weak = std::static_pointer_cast<FileProbe>(shared_from_this());
    Runtime::current().scheduler().post([weak, ticket] {
        auto self = weak.lock();
        // Both probe() and close() raise _ticket, so a check posted with ticket 1 finds 2 after
        // either and ends without an event.
        if (!self || ticket != self->_ticket) return;
        std::string why;
        try {
            std::error_code ec;
            std::string path = Installation::resolve(Url::installedPath(self->_address));
            if (!std::filesystem::is_regular_file(path, ec)) why = "no file at \"" + self->_address + "\"";
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (why.empty()) {
            Event found(Event::COMPLETE);
            self->dispatchEvent(found);
        } else {
            TextEvent missing(Event::IO_ERROR, why);
            self->dispatchEvent(missing);
        }
    });
}

void FileProbe::close() {
    ++_ticket;
}

}  // namespace platform
