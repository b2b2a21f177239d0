#include "orvo/OrvoClasses.hpp"

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/display/core/Graphic.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "orvo/vellix/display/components/Page.hpp"

namespace orvo {

namespace {

constexpr const char* CORE_MC = "orvo.display.core.CoreMC";

void registerContracts(platform::ClassRegistry& r) {
    r.declare("orvo.interfaces.ICoreMC", true);
    r.declare("orvo.display.behaviours.interfaces.IAnimatable", true);
    r.declare("orvo.vellix.interfaces.IProps", true);
    r.declare("orvo.vellix.interfaces.ILibraryComponent", true);
    r.declare("orvo.vellix.interfaces.IMainApplication", true);
    r.declare("orvo.vellix.interfaces.IMasterContainer", true);
    r.declare("orvo.vellix.interfaces.IRefreshObserver", true);
    r.declare("orvo.vellix.interfaces.IExternalSWF", true).implements("orvo.interfaces.ICoreMC");
    r.declare("orvo.vellix.interfaces.IButtonBar", true)
        .implements("orvo.vellix.interfaces.ILibraryComponent");
}

void registerEnumerations(platform::ClassRegistry& r) {
    using orvo::enum_::states::ButtonState;
    using orvo::enum_::states::VideoState;
    r.declare("orvo.enum.Enum");
    r.declare("orvo.enum.states.ButtonState").base("orvo.enum.Enum");
    r.declare("orvo.enum.states.VideoState").base("orvo.enum.Enum");
    r.addConstant("ButtonState.UP", platform::Value(std::shared_ptr<platform::Object>(ButtonState::UP)));
    r.addConstant("ButtonState.DOWN", platform::Value(std::shared_ptr<platform::Object>(ButtonState::DOWN)));
    r.addConstant("ButtonState.DISABLED",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonState::DISABLED)));
    r.addConstant("VideoState.STOPPED",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::STOPPED)));
    r.addConstant("VideoState.PLAYING",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::PLAYING)));
    r.addConstant("VideoState.PAUSED",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::PAUSED)));
    r.addConstant("VideoState.RESET", platform::Value(std::shared_ptr<platform::Object>(VideoState::RESET)));
}

void registerClips(platform::ClassRegistry& r) {
    // Abstract: declared without a factory, so data can never make one.
    r.declare(CORE_MC).base("platform.display.TimelineClip");
    r.define<display::core::Graphic>("orvo.display.core.Graphic").base(CORE_MC);
    r.define<vellix::display::components::Page>("orvo.vellix.display.components.Page").base(CORE_MC);
}

}  // namespace

void registerOrvoClasses(platform::ClassRegistry& registry) {
    registerContracts(registry);
    registerEnumerations(registry);
    registerClips(registry);
}

}  // namespace orvo
