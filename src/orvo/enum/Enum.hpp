#pragma once

#include <string>

#include "platform/core/Object.hpp"

namespace orvo::enum_ {

// Base of every enumeration: a whole-number value that doubles as the frame a clip shows for the member.
// A subclass declares its members as static constants, then sets its own blocker once they exist, so the
// declared members are the only instances ever made; members are compared by identity.
//
//   class ButtonState final : public Enum {
//   public:
//       static const std::shared_ptr<ButtonState> UP;  // defined in the .cpp, in value order
//       explicit ButtonState(int value);              // : Enum(value, instantiationBlocker)
//   private:
//       static bool instantiationBlocker;             // = false
//       static const bool sealed;                     // = (instantiationBlocker = true), after the members
//   };
class Enum : public platform::Object {
public:
    static constexpr const char* INSTANTIATION_ERROR = "Enums cannot be instantiated.";

    const int value;

    // The value in decimal ("3").
    std::string toString() const;

protected:
    // Throws platform::Error with INSTANTIATION_ERROR when `blocked`.
    Enum(int value, bool blocked);
};

}  // namespace orvo::enum_
