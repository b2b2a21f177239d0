#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvo/enum/Enum.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::misc {

// An enumeration with many named members (letters, pictures): the members are made once, in value order,
// the first time any is asked for, and never again. Content names them as "<Type>.<NAME>" constants.
//
//   class Letter final : public GameEnum<Letter> {
//       friend class GameEnum<Letter>;
//       Letter(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
//       static std::vector<std::shared_ptr<Letter>> make();  // calls build(value, name) per member
//   };
template <class Self>
class GameEnum : public orvo::enum_::Enum {
public:
    const std::string& name() const { return _name; }

    static const std::vector<std::shared_ptr<Self>>& members() {
        static const std::vector<std::shared_ptr<Self>> list = [] {
            building() = true;
            auto made = Self::make();
            building() = false;
            return made;
        }();
        return list;
    }
    // Null when no member has that value or name.
    static std::shared_ptr<Self> byValue(int value) {
        for (const auto& m : members())
            if (m->value == value) return m;
        return nullptr;
    }
    static std::shared_ptr<Self> byName(const std::string& name) {
        for (const auto& m : members())
            if (m->_name == name) return m;
        return nullptr;
    }
    // Each member as the constant "<typeName>.<NAME>".
    static void registerConstants(platform::ClassRegistry& r, const std::string& typeName) {
        for (const auto& m : members())
            r.addConstant(typeName + "." + m->_name, platform::Value(std::shared_ptr<platform::Object>(m)));
    }

protected:
    GameEnum(int value, std::string name, bool blocked) : Enum(value, blocked), _name(std::move(name)) {}

    static std::shared_ptr<Self> build(int value, std::string name) {
        return std::shared_ptr<Self>(new Self(value, std::move(name), !building()));
    }

private:
    static bool& building() {
        static bool flag = false;
        return flag;
    }

    std::string _name;
};

}  // namespace vu::tamble::containers::games::misc
