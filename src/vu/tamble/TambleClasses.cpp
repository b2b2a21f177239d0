#include "vu/tamble/TambleClasses.hpp"

namespace vu::tamble {

void registerTambleClasses(platform::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace vu::tamble
