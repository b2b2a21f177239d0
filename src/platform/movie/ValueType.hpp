#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Value.hpp"

namespace platform {

// The declared type of a property or record field: what a setter accepts, checked by the content compiler
// before anything runs and by the setter itself when it runs.
class ValueType {
public:
    enum class Kind { Any, Bool, Int, Number, Text, List, Record, Object };

    ValueType() = default;
    explicit ValueType(Kind kind) : _kind(kind) {}
    static ValueType listOf(ValueType element);
    static ValueType record(std::string type = {});  // empty type: any record
    static ValueType object(std::string className = {});

    Kind kind() const { return _kind; }
    const ValueType* element() const { return _element.get(); }
    const std::string& typeName() const { return _typeName; }

    // "list of integer", "record KaraokeTextProps", ...
    std::string describe() const;
    // Empty when `v` fits; otherwise what was expected and what was found. Null fits every type but Bool,
    // Int and Number (a null text, list or record is "none").
    std::string mismatch(const Value& v) const;

private:
    Kind _kind = Kind::Any;
    std::shared_ptr<const ValueType> _element;
    std::string _typeName;
};

// Conversion from Value to the C++ type a setter takes, and the declared type that goes with it.
template <class T, class = void>
struct ValueConvert;

template <>
struct ValueConvert<Value> {
    static ValueType type() { return ValueType(ValueType::Kind::Any); }
    static Value from(const Value& v) { return v; }
};
template <>
struct ValueConvert<bool> {
    static ValueType type() { return ValueType(ValueType::Kind::Bool); }
    static bool from(const Value& v) { return v.asBool(); }
};
template <>
struct ValueConvert<int> {
    static ValueType type() { return ValueType(ValueType::Kind::Int); }
    static int from(const Value& v) { return v.asInt(); }
};
template <>
struct ValueConvert<int64_t> {
    static ValueType type() { return ValueType(ValueType::Kind::Int); }
    static int64_t from(const Value& v) { return v.asInteger(); }
};
template <>
struct ValueConvert<uint32_t> {
    static ValueType type() { return ValueType(ValueType::Kind::Int); }
    static uint32_t from(const Value& v) {
        int64_t i = v.asInteger();
        if (i < 0 || i > 0xFFFFFFFFll)
            throw ArgumentError("expected a value from 0 to 4294967295, got " + v.describe());
        return static_cast<uint32_t>(i);
    }
};
template <>
struct ValueConvert<double> {
    static ValueType type() { return ValueType(ValueType::Kind::Number); }
    static double from(const Value& v) { return v.asNumber(); }
};
template <>
struct ValueConvert<std::string> {
    static ValueType type() { return ValueType(ValueType::Kind::Text); }
    static std::string from(const Value& v) { return v.isNull() ? std::string() : v.asText(); }
};
template <>
struct ValueConvert<Record> {
    static ValueType type() { return ValueType::record(); }
    static Record from(const Value& v) { return v.isNull() ? Record() : v.asRecord(); }
};
template <class E>
struct ValueConvert<std::vector<E>> {
    static ValueType type() { return ValueType::listOf(ValueConvert<E>::type()); }
    static std::vector<E> from(const Value& v) {
        std::vector<E> out;
        if (v.isNull()) return out;
        const auto& list = v.asList();
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                out.push_back(ValueConvert<E>::from(list[i]));
            } catch (const ArgumentError& e) {
                throw ArgumentError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
};
template <class O>
struct ValueConvert<std::shared_ptr<O>, std::enable_if_t<std::is_base_of_v<Object, O>>> {
    static ValueType type() { return ValueType::object(); }
    static std::shared_ptr<O> from(const Value& v) {
        if (v.isNull()) return nullptr;
        auto o = v.asObjectOf<O>();
        if (!o) throw ArgumentError("expected an object of another class, got " + v.describe());
        return o;
    }
};

}  // namespace platform
