/*
 * Answers questions about classes by name and makes new instances through the class registry. The
 * two ancestry queries share one walk and differ only in whether they accept contracts or base
 * classes. An object with no registered class name matches nothing there, whereas cloneMC throws
 * when its clip has no class name.
 */
#include "orvo/utils/ObjectUtil.hpp"

#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::utils {

std::string ObjectUtil::getTypeOfVector(const std::string& listTypeName) {
    size_t open = listTypeName.find('<');
    // Searching from the end keeps nested types whole: "Vector.<Vector.<int>>" gives
    // "Vector.<int>".
    size_t close = listTypeName.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close <= open) return "";
    return listTypeName.substr(open + 1, close - open - 1);
}

namespace {

// The names of the class's ancestry that are contracts (or, with `contracts` false, base classes).
bool ancestryContains(const platform::Object& object, const std::string& text, bool contracts) {
    const auto& registry = platform::ClassRegistry::instance();
    const std::string& own = object.qualifiedClassName();
    if (own.empty() || !registry.has(own)) return false;
    for (const std::string& name : registry.ancestry(own)) {
        // The object's own class is passed over, so a class does not count as extending itself.
        if (name == own) continue;
        const platform::ClassInfo* info = registry.find(name);
        // An ancestor the registry has no entry for counts as a base class, not a contract.
        bool isContract = info && info->isContract;
        if (isContract == contracts && name.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<platform::DisplayObject> ObjectUtil::cloneMC(const platform::DisplayObject& clip) {
    const std::string& name = clip.qualifiedClassName();
    if (name.empty()) throw platform::ArgumentError("cloneMC: the clip has no registered class");
    auto made =
        std::dynamic_pointer_cast<platform::DisplayObject>(platform::ClassRegistry::instance().create(name));
    // The cast gives null both when nothing was created and when the new object is not a display
    // object, so one check covers both.
    if (!made) throw platform::ArgumentError("cloneMC: \"" + name + "\" is not a display object");
    return made;
}

bool ObjectUtil::extendsClass(const platform::Object& object, const std::string& text) {
    return ancestryContains(object, text, false);
}

bool ObjectUtil::implementsInterface(const platform::Object& object, const std::string& text) {
    return ancestryContains(object, text, true);
}

}  // namespace orvo::utils
