/*
 * Stores a member's number, refuses construction once a subclass has raised its blocker, and
 * prints the number in decimal.
 */
#include "orvo/enum/Enum.hpp"

#include "platform/core/Error.hpp"

namespace orvo::enum_ {

Enum::Enum(int value, bool blocked) : value(value) {
    if (blocked) throw platform::Error(INSTANTIATION_ERROR);
}

std::string Enum::toString() const {
    return std::to_string(value);
}

}  // namespace orvo::enum_
