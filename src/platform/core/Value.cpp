/*
 * Holds the lookup, type checks, comparison and message texts behind Value and Record. A Value's
 * kind is the index of its variant, so an accessor tests the kind and then takes that alternative
 * out; a wrong kind ends in mismatch, which words its error with kindName and describe. Lists and
 * records are copied deeply with their Value, while an object is shared by the copies.
 */
#include "platform/core/Value.hpp"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/core/Error.hpp"

namespace platform {

Record::Record() = default;
Record::Record(std::string type) : _type(std::move(type)) {}
size_t Record::size() const { return _fields.size(); }

bool Record::has(const std::string& key) const { return find(key) != nullptr; }

// Searches the fields in order. The pointer is good only until set appends a field, since the
// vector may then move its contents.
const Value* Record::find(const std::string& key) const {
    for (const auto& [name, value] : _fields)
        if (name == key) return &value;
    return nullptr;
}

const Value& Record::get(const std::string& key) const {
    if (const Value* v = find(key)) return *v;
    throw ArgumentError("record " + (_type.empty() ? std::string("(untyped)") : _type) + " has no field \"" +
                        key + "\"");
}

// A known key keeps its place, so names stay unique: setting a, b and then a again leaves the
// order a, b.
void Record::set(const std::string& key, Value value) {
    for (auto& [name, v] : _fields) {
        if (name == key) {
            v = std::move(value);
            return;
        }
    }
    _fields.emplace_back(key, std::move(value));
}

// Field order counts: two records with the same fields written in a different order are not equal.
bool Record::operator==(const Record& other) const { return _type == other._type && _fields == other._fields; }

const char* Value::kindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Integer: return "integer";
        case Kind::Number: return "number";
        case Kind::Text: return "text";
        case Kind::List: return "list";
        case Kind::Record: return "record";
        case Kind::Object: return "object";
    }
    return "?";
}

std::string Value::describe() const {
    std::ostringstream out;
    switch (kind()) {
        case Kind::Null: out << "null"; break;
        case Kind::Bool: out << (std::get<bool>(_v) ? "true" : "false"); break;
        case Kind::Integer: out << std::get<int64_t>(_v); break;
        case Kind::Number: out << std::get<double>(_v); break;
        case Kind::Text: {
            const std::string& s = std::get<std::string>(_v);
            // Lengths are in bytes: a text of 40 is shown whole, one of 41 as its first 40 and
            // three dots.
            out << '"' << (s.size() > 40 ? s.substr(0, 40) + "..." : s) << '"';
            break;
        }
        case Kind::List: out << "[" << asList().size() << " items]"; break;
        case Kind::Record: {
            const auto& r = asRecord();
            out << (r.type().empty() ? "{" : r.type() + "{") << r.size() << " fields}";
            break;
        }
        case Kind::Object: {
            const auto& o = std::get<std::shared_ptr<Object>>(_v);
            out << (o ? (o->qualifiedClassName().empty() ? "object" : o->qualifiedClassName()) : "null object");
            break;
        }
    }
    return out.str();
}

// Declared noreturn, which is why asInteger and asNumber can end with this call and no return.
void Value::mismatch(const char* expected) const {
    throw ArgumentError(std::string("expected ") + expected + ", got " + kindName(kind()) + " " + describe());
}

bool Value::asBool() const {
    if (!isBool()) mismatch("boolean");
    return std::get<bool>(_v);
}

// A Number of 3.0 gives 3, while 3.5, NaN, infinity and 1e19 all throw.
int64_t Value::asInteger() const {
    if (kind() == Kind::Integer) return std::get<int64_t>(_v);
    if (kind() == Kind::Number) {
        double d = std::get<double>(_v);
        // Bounds are checked before the conversion: casting an out-of-range double is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
    }
    mismatch("integer");
}

// Checked at 64 bits before narrowing, so 3000000000 is refused instead of turning into another
// number.
int Value::asInt() const {
    int64_t i = asInteger();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        throw ArgumentError("expected a 32-bit integer, got " + std::to_string(i));
    return static_cast<int>(i);
}

// An Integer beyond 2^53 may be rounded here, as a double cannot hold each one exactly.
double Value::asNumber() const {
    if (kind() == Kind::Number) return std::get<double>(_v);
    if (kind() == Kind::Integer) return static_cast<double>(std::get<int64_t>(_v));
    mismatch("number");
}

const std::string& Value::asText() const {
    if (!isText()) mismatch("text");
    return std::get<std::string>(_v);
}

const Value::List& Value::asList() const {
    if (!isList()) mismatch("list");
    return std::get<Box<List>>(_v).get();
}

// Hands out the list held by this Value, so changes made through the reference change the Value
// itself.
Value::List& Value::asList() {
    if (!isList()) mismatch("list");
    return std::get<Box<List>>(_v).get();
}

const Record& Value::asRecord() const {
    if (!isRecord()) mismatch("record");
    return std::get<Box<Record>>(_v).get();
}

Record& Value::asRecord() {
    if (!isRecord()) mismatch("record");
    return std::get<Box<Record>>(_v).get();
}

const std::shared_ptr<Object>& Value::asObject() const {
    // The result is a reference, so the null pointer it names has to outlive the call.
    static const std::shared_ptr<Object> none;
    if (isNull()) return none;
    if (!isObject()) mismatch("object");
    return std::get<std::shared_ptr<Object>>(_v);
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) {
        // Integer 3 equals Number 3.0, also inside lists and records. Other mixed kinds differ,
        // even Null and an Object holding a null pointer.
        if (isNumber() && other.isNumber()) return asNumber() == other.asNumber();
        return false;
    }
    switch (kind()) {
        case Kind::Null: return true;
        case Kind::Bool: return std::get<bool>(_v) == std::get<bool>(other._v);
        case Kind::Integer: return std::get<int64_t>(_v) == std::get<int64_t>(other._v);
        case Kind::Number: return std::get<double>(_v) == std::get<double>(other._v);
        case Kind::Text: return std::get<std::string>(_v) == std::get<std::string>(other._v);
        case Kind::List: return asList() == other.asList();
        case Kind::Record: return asRecord() == other.asRecord();
        // Compares identity: two separate objects with the same contents are not equal.
        case Kind::Object: return std::get<std::shared_ptr<Object>>(_v) == std::get<std::shared_ptr<Object>>(other._v);
    }
    return false;
}

}  // namespace platform
