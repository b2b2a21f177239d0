#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace platform {

// Answers whether a file exists at an "app:/" address, on a later turn, without reading it: "complete"
// when it does, "ioError" with the reason when it does not or cannot be reached.
class FileProbe : public EventDispatcher {
public:
    static std::shared_ptr<FileProbe> create() { return std::make_shared<FileProbe>(); }
    FileProbe() = default;

    void probe(const std::string& address);
    void close();
    const std::string& address() const { return _address; }

private:
    std::string _address;
    uint64_t _ticket = 0;
};

}  // namespace platform
