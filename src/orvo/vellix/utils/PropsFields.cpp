/*
 * Finds settings by a linear search over the field list and answers an unknown name, a second
 * declaration or a write to a fixed field with an ArgumentError.
 */
#include "orvo/vellix/utils/PropsFields.hpp"

#include "platform/core/Error.hpp"

namespace orvo::vellix::utils {

void PropsFields::add(std::string name, platform::Value value, bool fixed) {
    if (has(name)) throw platform::ArgumentError("Setting \"" + name + "\" declared twice");
    _fields.push_back(Field{std::move(name), std::move(value), fixed});
}

// The pointer leads into the vector, so it holds only until the next add, which may move the
// fields.
const PropsFields::Field* PropsFields::find(const std::string& name) const {
    for (const auto& field : _fields)
        if (field.name == name) return &field;
    return nullptr;
}

const platform::Value& PropsFields::get(const std::string& name) const {
    const Field* field = find(name);
    if (!field) throw platform::ArgumentError("No setting named \"" + name + "\"");
    return field->value;
}

void PropsFields::set(const std::string& name, platform::Value value) {
    auto* field = const_cast<Field*>(find(name));
    if (!field) throw platform::ArgumentError("No setting named \"" + name + "\"");
    // Checked before the value is moved in, so a refused write leaves the field as it was.
    if (field->fixed) throw platform::ArgumentError("Setting \"" + name + "\" is fixed");
    field->value = std::move(value);
}

}  // namespace orvo::vellix::utils
