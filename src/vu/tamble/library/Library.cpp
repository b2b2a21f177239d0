/*
 * Looks a class name up in the shared class registry, checks it and has the registry create the
 * component; identifiers() supplies the listed names that decide which error a failed look-up
 * gives. A repeated unique request is answered from the cache before the registry is consulted.
 */
#include "vu/tamble/library/Library.hpp"

#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::library {

const std::vector<std::pair<std::string, std::string>>& Library::identifiers() {
    static const std::vector<std::pair<std::string, std::string>> table = {
#define TAMBLE_LIBRARY_ENTRY(name, className) {#name, className},
        TAMBLE_LIBRARY_IDENTIFIERS(TAMBLE_LIBRARY_ENTRY)
#undef TAMBLE_LIBRARY_ENTRY
    };
    return table;
}

std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> Library::objectRequest(
    const std::string& className, bool unique) {
    if (unique) {
        auto it = uniqueObjects.find(className);
        if (it != uniqueObjects.end()) return it->second;
    }
    const auto& registry = platform::ClassRegistry::instance();
    const platform::ClassInfo* info = registry.find(className);
    if (!info || !info->factory) {
        bool known = false;
        // A listed name without a factory gives platform::Error, an unlisted one ArgumentError, so
        // callers can tell them apart.
        for (const auto& [constant, name] : identifiers()) known = known || name == className;
        if (known) throw platform::Error("Component class \"" + className + "\" is not built yet");
        throw platform::ArgumentError("No component class named \"" + className + "\"");
    }
    // Checked before construction, so data can never make anything but a component.
    if (!registry.isA(className, LIBRARY_COMPONENT))
        throw platform::ArgumentError("Class \"" + className + "\" is not a library component");
    auto component =
        std::dynamic_pointer_cast<orvo::vellix::interfaces::ILibraryComponent>(registry.create(className));
    // isA goes by the registered bases, this cast by the object's real C++ type.
    if (!component) throw platform::ArgumentError("Class \"" + className + "\" is not a library component");
    // Stored last, so a refused request leaves no entry behind.
    if (unique) uniqueObjects[className] = component;
    return component;
}

}  // namespace vu::tamble::library
