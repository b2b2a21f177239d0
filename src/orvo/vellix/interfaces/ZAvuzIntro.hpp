#pragma once

namespace orvo::vellix::interfaces {

// Marks the application's intro. The object is also an event sender and sends "complete" once, when the
// intro is over.
class ZAvuzIntro {
public:
    virtual ~ZAvuzIntro() = default;
};

}  // namespace orvo::vellix::interfaces
