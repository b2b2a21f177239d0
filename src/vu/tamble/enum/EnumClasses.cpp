#include "vu/tamble/enum/EnumClasses.hpp"

#include "vu/tamble/enum/ButtonIconTypes.hpp"

namespace vu::tamble::enum_ {

// Buttons with an icon take their icon as a param ("iconType": "ButtonIconTypes.TICK").
void registerEnumClasses(platform::ClassRegistry& r) {
    r.addConstant("ButtonIconTypes.TICK",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonIconTypes::TICK)));
    r.addConstant("ButtonIconTypes.RETURN",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonIconTypes::RETURN)));
}

}  // namespace vu::tamble::enum_
