/*
 * Fills a ClassRegistry with the display classes under dotted names and attaches setters for their
 * properties. Each base is given by the name of a class registered earlier in the function.
 * Entries made with define name a C++ type, while those made with declare carry only a name.
 */
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace platform {

void registerPlatformClasses(ClassRegistry& r) {
    r.declare("platform.events.EventDispatcher");
    // The returned setter keeps the bare pointer, so the name must outlive it; the string literals
    // below do. The reference cast throws std::bad_cast for an object that is not a DisplayObject.
    auto number = [](const char* name) {
        return [name](Object& o, const Value& v) {
            dynamic_cast<DisplayObject&>(o).setNumericProperty(name, v.asNumber());
        };
    };
    auto display = r.declare("platform.display.DisplayObject");
    display.base("platform.events.EventDispatcher");
    for (const char* n :
         {"x", "y", "scaleX", "scaleY", "rotation", "rotationX", "rotationY", "alpha", "width", "height"})
        display.property(n, ValueType(ValueType::Kind::Number), number(n));
    display.property<DisplayObject, bool>("visible", &DisplayObject::setVisible);
    display.property<DisplayObject, std::string>("name", &DisplayObject::setName);
    r.declare("platform.display.Container").base("platform.display.DisplayObject");
    r.define<TimelineClip>("platform.display.TimelineClip").base("platform.display.Container");
    r.define<Shape>("platform.display.Shape").base("platform.display.DisplayObject");
    r.define<Bitmap>("platform.display.Bitmap").base("platform.display.DisplayObject");
    r.define<TextField>("platform.display.TextField")
        .base("platform.display.DisplayObject")
        .property<TextField, std::string>("text", &TextField::setText);
}

}  // namespace platform
