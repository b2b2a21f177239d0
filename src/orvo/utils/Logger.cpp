/*
 * Turns values into text and sends trace lines to the platform's debug log. The text overloads
 * call one another: a platform value is dispatched on its kind, and lists recurse into their
 * items. Both msg and stackTrace build a list of lines and pass it to write, after checking the
 * shared enabled flag.
 */
#include "orvo/utils/Logger.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "orvo/enum/Enum.hpp"
#include "platform/core/Log.hpp"

namespace orvo::utils {

namespace {

std::string lastNamePart(const std::string& name) {
    // Cuts at either separator, so "a.b.Page" and "a::b::Page" both give "Page".
    size_t cut = name.find_last_of(".:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, so it is copied into a string and then
    // freed; free accepts null when demangling failed.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

}  // namespace

std::string Logger::text(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers skip the loop below, where "%g" at precision 1 would write 100 as "1e+02".
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buffer[32];
    // Takes the first precision that reads back as the same double: 0.1 stops at one digit, 0.25
    // at two. Seventeen digits are enough for every finite double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
        if (std::strtod(buffer, nullptr) == d) break;
    }
    return buffer;
}

std::string Logger::text(const platform::Object& object) {
    // Enumeration members are platform objects too, so they must be caught before the generic
    // form.
    if (auto member = dynamic_cast<const enum_::Enum*>(&object)) return member->toString();
    const std::string& qualified = object.qualifiedClassName();
    return "[object " + lastNamePart(qualified.empty() ? demangled(typeid(object)) : qualified) + "]";
}

std::string Logger::text(const platform::Value& value) {
    using Kind = platform::Value::Kind;
    switch (value.kind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return text(value.asBool());
        case Kind::Integer:
            return std::to_string(value.asInteger());
        case Kind::Number:
            return text(value.asNumber());
        case Kind::Text:
            return value.asText();
        case Kind::List: {
            std::string joined;
            const auto& items = value.asList();
            // Nested lists get no brackets: a list of 1 and the list 2, 3 gives "1,2,3".
            for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + text(items[i]);
            return joined;
        }
        case Kind::Record:
            return "[object Object]";
        case Kind::Object:
            return text(value.asObject());
    }
    return "";
}

void Logger::stackTrace() {
    if (!enabled) return;
    void* frames[64];
    int count = backtrace(frames, 64);
    std::vector<std::string> lines{"STACK TRACE START"};
    if (char** symbols = backtrace_symbols(frames, count)) {
        // Starts at 1 to leave out this function's own frame. The symbol array is one allocation,
        // so a single free releases it.
        for (int i = 1; i < count; ++i) lines.emplace_back(symbols[i]);
        std::free(symbols);
    }
    lines.emplace_back("STACK TRACE END");
    write(lines);
}

void Logger::write(const std::vector<std::string>& lines) {
    for (const auto& line : lines) platform::Log::debug(line);
}

}  // namespace orvo::utils
