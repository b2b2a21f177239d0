#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Value.hpp"

namespace orvo::vellix::utils {

// The fields behind a settings object, in declaration order: each found by exactly its name, fixed ones
// read-only. Settings tables and props clips keep one and answer getProp and setProp from it.
class PropsFields {
public:
    void addFixed(std::string name, platform::Value value) { add(std::move(name), std::move(value), true); }
    void addWritable(std::string name, platform::Value value = nullptr) {
        add(std::move(name), std::move(value), false);
    }

    bool has(const std::string& name) const { return find(name) != nullptr; }
    // Throws platform::ArgumentError for a name without a field.
    const platform::Value& get(const std::string& name) const;
    // Throws platform::ArgumentError for a name without a field and for a fixed field.
    void set(const std::string& name, platform::Value value);

private:
    struct Field {
        std::string name;
        platform::Value value;
        bool fixed;
    };
    void add(std::string name, platform::Value value, bool fixed);
    const Field* find(const std::string& name) const;

    std::vector<Field> _fields;
};

}  // namespace orvo::vellix::utils
