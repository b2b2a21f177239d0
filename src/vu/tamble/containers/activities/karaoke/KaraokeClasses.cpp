/*
 * Registers the karaoke reading and describes the two record types its items are written in.
 * Content fills the "props" property with a list of such records, which the controller then turns
 * into timed items.
 */
#include "vu/tamble/containers/activities/karaoke/KaraokeClasses.hpp"

#include <string>

#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::activities::karaoke {

void registerKaraokeClasses(platform::ClassRegistry& r) {
    using library::Library;
    using platform::ValueType;
    const std::string controller = "orvo.vellix.display.components.ControllerWithPH";
    r.define<KaraokeController>(Library::KARAOKE_CONTROLLER)
        .base(controller)
        .property("props", ValueType::listOf(ValueType::record()),
                  [](platform::Object& o, const platform::Value& v) {
                      // setProps has two overloads; the lambda picks the one taking a Value. The
                      // reference cast throws if the object is not a KaraokeController.
                      dynamic_cast<KaraokeController&>(o).setProps(v);
                  });
    const ValueType integer(ValueType::Kind::Int), text(ValueType::Kind::Text);
    r.addRecordType("KaraokeTextProps",
                    {{"startTime", integer}, {"endTime", integer}, {"string", text}, {"occurence", integer}});
    // imageIndex is written as the picture's number from 1, as the record's constructor takes it.
    r.addRecordType("KaraokeImageProps",
                    {{"startTime", integer}, {"endTime", integer}, {"imageIndex", integer}});
}

}  // namespace vu::tamble::containers::activities::karaoke
