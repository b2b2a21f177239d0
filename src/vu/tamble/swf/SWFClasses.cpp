/*
 * Describes the content movie's document class and its props clip to a class registry, and adds
 * the script verb through which a frame of a props clip fills in its settings. The verb reaches
 * the clip only through the props interface.
 */
#include "vu/tamble/swf/SWFClasses.hpp"

#include "orvo/vellix/interfaces/IProps.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/props/SWFProps.hpp"
#include "vu/tamble/swf/SWF.hpp"

namespace vu::tamble::swf {

namespace {

// A props clip's frame script: {"setProp": {"backDisabled": true, "audio": ["song.mp3"]}}, the settings in
// the order written.
void setPropVerb(platform::TimelineClip& clip, const platform::Value& arg) {
    // A cross cast: the clip arrives as a plain timeline clip, and the pointer is null when its
    // class does not also implement the interface.
    auto* props = dynamic_cast<orvo::vellix::interfaces::IProps*>(&clip);
    if (!props)
        throw platform::ArgumentError("\"setProp\" runs only on a props clip, not on " +
                                      clip.qualifiedClassName());
    for (const auto& [name, value] : arg.asRecord().fields()) props->setProp(name, value);
}

}  // namespace

void registerSWFClasses(platform::ClassRegistry& r) {
    r.define<SWF>("vu.tamble.swf.SWF").base("orvo.vellix.swf.ExternalSWF");
    r.define<props::SWFProps>("vu.tamble.props.SWFProps")
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.IProps");
    r.addScriptVerb("setProp", setPropVerb);
}

}  // namespace vu::tamble::swf
