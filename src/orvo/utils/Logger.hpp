#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Value.hpp"

namespace orvo::utils {

// Debug trace for developers; never shown to the user.
//
//   Logger::msg(shared_from_this(), "loaded", 3);
//   // MESSAGE FROM: [object Page]
//   // loaded
//   // 3
//   // (empty line)
class Logger {
public:
    Logger() = delete;

    static inline bool enabled = true;

    template <class Caller, class... Values>
    static void msg(const Caller& caller, const Values&... values) {
        if (!enabled) return;
        write({"MESSAGE FROM: " + text(caller), text(values)..., ""});
    }
    static void stackTrace();

    // How a value is written: texts as they are, numbers in their shortest decimal form, enumeration
    // members as their value, other objects as "[object ClassName]", nothing as "null".
    static std::string text(const platform::Value& value);
    static std::string text(const platform::Object& object);
    static std::string text(const std::string& s) { return s; }
    static std::string text(const char* s) { return s ? s : "null"; }
    static std::string text(bool b) { return b ? "true" : "false"; }
    static std::string text(double d);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static std::string text(T i) {
        return std::to_string(i);
    }
    template <class T>
    static std::string text(const std::shared_ptr<T>& p) {
        if (!p) return "null";
        if constexpr (std::is_base_of_v<platform::Object, T>)
            return text(static_cast<const platform::Object&>(*p));
        else if (auto object = std::dynamic_pointer_cast<const platform::Object>(p))
            return text(*object);
        else
            return "[object]";
    }

    // One trace line per entry, through the platform's debug log.
    static void write(const std::vector<std::string>& lines);
};

}  // namespace orvo::utils
