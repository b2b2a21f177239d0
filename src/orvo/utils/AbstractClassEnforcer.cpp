/*
 * Compares two runtime types for exact equality, so a class derived from the abstract one passes.
 */
#include "orvo/utils/AbstractClassEnforcer.hpp"

#include "platform/core/Error.hpp"

namespace orvo::utils {

void AbstractClassEnforcer::check(const std::type_info& mostDerived, const std::type_info& abstractClass) {
    if (mostDerived == abstractClass) throw platform::Error(ABSTRACT_ERROR);
}

}  // namespace orvo::utils
