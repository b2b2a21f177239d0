#include "orvo/vellix/events/ButtonBarEvent.hpp"

namespace orvo::vellix::events {

platform::Value ButtonBarEvent::dataFor(int button, bool isDown) {
    platform::Record data;
    data.set("button", button);
    data.set("isDown", isDown);
    return data;
}

}  // namespace orvo::vellix::events
