#pragma once

#include <typeinfo>

namespace orvo::utils {

// Refuses objects whose most derived class is an abstract base itself. A C++ constructor cannot see the
// most derived class, so the bases call this once the object is fully built (CoreMC does it in its
// after-construction step).
class AbstractClassEnforcer {
public:
    AbstractClassEnforcer() = delete;

    static constexpr const char* ABSTRACT_ERROR = "An abstract class cannot be instanciated.";

    // Throws platform::Error with ABSTRACT_ERROR when `object`'s dynamic type is exactly `abstractClass`.
    template <class T>
    static void checkInstanciation(const T& object, const std::type_info& abstractClass) {
        check(typeid(object), abstractClass);
    }
    static void check(const std::type_info& mostDerived, const std::type_info& abstractClass);
};

}  // namespace orvo::utils
