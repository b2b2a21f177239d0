/*
 * Builds declared types and checks values against them. A type is a kind plus an element type for
 * lists or a name for records and objects. describe and mismatch both recurse through the element
 * type, so nested lists give nested wording.
 */
#include "platform/movie/ValueType.hpp"

namespace platform {

ValueType ValueType::listOf(ValueType element) {
    ValueType t(Kind::List);
    // The element is shared and const, so copies of a list type point to the same element.
    t._element = std::make_shared<const ValueType>(std::move(element));
    return t;
}

ValueType ValueType::record(std::string type) {
    ValueType t(Kind::Record);
    t._typeName = std::move(type);
    return t;
}

ValueType ValueType::object(std::string className) {
    ValueType t(Kind::Object);
    t._typeName = std::move(className);
    return t;
}

std::string ValueType::describe() const {
    switch (_kind) {
        case Kind::Any:
            return "any value";
        case Kind::Bool:
            return "boolean";
        case Kind::Int:
            return "integer";
        case Kind::Number:
            return "number";
        case Kind::Text:
            return "text";
        case Kind::List:
            // A List made from the kind alone has no element; mismatch then accepts whatever items
            // it holds.
            return "list of " + (_element ? _element->describe() : std::string("any value"));
        case Kind::Record:
            return _typeName.empty() ? "record" : "record " + _typeName;
        case Kind::Object:
            return _typeName.empty() ? "object" : "object " + _typeName;
    }
    return "?";
}

std::string ValueType::mismatch(const Value& v) const {
    auto wrong = [&] { return "expected " + describe() + ", got " + v.describe(); };
    switch (_kind) {
        case Kind::Any:
            return {};
        case Kind::Bool:
            return v.isBool() ? std::string() : wrong();
        case Kind::Int:
            if (v.isInteger()) return {};
            // A Number also passes as an integer if asInteger converts it without throwing an
            // Error. The result is dropped, as only success matters.
            if (v.kind() == Value::Kind::Number) {
                try {
                    (void)v.asInteger();
                    return {};
                } catch (const Error&) {
                }
            }
            return wrong();
        case Kind::Number:
            return v.isNumber() ? std::string() : wrong();
        case Kind::Text:
            return v.isText() || v.isNull() ? std::string() : wrong();
        case Kind::Record:
            if (v.isNull()) return {};
            if (!v.isRecord()) return wrong();
            if (!_typeName.empty() && v.asRecord().type() != _typeName) return wrong();
            return {};
        case Kind::Object:
            return v.isObject() || v.isNull() ? std::string() : wrong();
        case Kind::List: {
            if (v.isNull()) return {};
            if (!v.isList()) return wrong();
            if (!_element) return {};
            const auto& list = v.asList();
            for (size_t i = 0; i < list.size(); ++i) {
                // The first bad item ends the check, and each level puts its index in front: a bad
                // item 2 inside item 0 reads "item 0: item 2: expected ...".
                std::string m = _element->mismatch(list[i]);
                if (!m.empty()) return "item " + std::to_string(i) + ": " + m;
            }
            return {};
        }
    }
    return {};
}

}  // namespace platform
