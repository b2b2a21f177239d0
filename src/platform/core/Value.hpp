#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

class Value;

// An ordered set of named fields with an optional type tag ("KaraokeTextProps"); field order is kept
// because records written in data files are read in the order they were written.
class Record {
public:
    // Out of line: Value is not complete yet, and some compilers need it for the field list.
    Record();
    explicit Record(std::string type);

    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }

    bool has(const std::string& key) const;
    const Value& get(const std::string& key) const;  // throws ArgumentError naming the missing key
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);  // replaces in place, or appends
    const std::vector<std::pair<std::string, Value>>& fields() const { return _fields; }
    size_t size() const;

    bool operator==(const Record& other) const;

private:
    std::string _type;
    std::vector<std::pair<std::string, Value>> _fields;
};

// A dynamically typed value: the currency of movie params, settings and reflection.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, List, Record, Object };
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : _v(b) {}
    Value(int i) : _v(static_cast<int64_t>(i)) {}
    Value(unsigned i) : _v(static_cast<int64_t>(i)) {}
    Value(int64_t i) : _v(i) {}
    Value(double d) : _v(d) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(List list) : _v(Box<List>(std::move(list))) {}
    Value(platform::Record record) : _v(Box<platform::Record>(std::move(record))) {}
    Value(std::shared_ptr<platform::Object> object) : _v(std::move(object)) {}

    Kind kind() const { return static_cast<Kind>(_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isNumber() const { return kind() == Kind::Number || kind() == Kind::Integer; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed accessors: each throws ArgumentError("expected <kind>, got <kind> <value>") on a mismatch.
    bool asBool() const;
    int64_t asInteger() const;  // an integral Number is accepted; fractions and out-of-range values are not
    int asInt() const;          // asInteger() that must also fit 32 bits
    double asNumber() const;    // Integer or Number
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const platform::Record& asRecord() const;
    platform::Record& asRecord();
    const std::shared_ptr<platform::Object>& asObject() const;  // null Value gives a null pointer

    template <class T>
    std::shared_ptr<T> asObjectOf() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }

    static const char* kindName(Kind kind);
    // Short readable form for messages: texts quoted, lists and records abbreviated.
    std::string describe() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // Deep-copying holder so Value can contain itself.
    template <class T>
    class Box {
    public:
        explicit Box(T value) : _p(std::make_unique<T>(std::move(value))) {}
        Box(const Box& other) : _p(std::make_unique<T>(*other._p)) {}
        Box(Box&&) noexcept = default;
        Box& operator=(const Box& other) {
            if (this != &other) _p = std::make_unique<T>(*other._p);
            return *this;
        }
        Box& operator=(Box&&) noexcept = default;
        T& get() { return *_p; }
        const T& get() const { return *_p; }

    private:
        std::unique_ptr<T> _p;
    };

    [[noreturn]] void mismatch(const char* expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Box<List>, Box<platform::Record>,
                 std::shared_ptr<platform::Object>>
        _v;
};

}  // namespace platform
