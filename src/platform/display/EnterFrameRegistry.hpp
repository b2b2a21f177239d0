#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class DisplayObject;

// Every object with an "enterFrame" listener, on the stage or not, in the order they started listening.
// Objects leave it when they stop listening or are freed.
class EnterFrameRegistry {
public:
    static void add(DisplayObject* object);
    static void remove(DisplayObject* object);
    // Sends "enterFrame" to each registered object once.
    static void dispatchAll();
    static size_t size();
};

}  // namespace platform
