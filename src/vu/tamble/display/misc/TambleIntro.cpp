#include "vu/tamble/display/misc/TambleIntro.hpp"

#include <variant>

#include "orvo/display/video/VideoManager.hpp"
#include "orvo/display/video/events/VidEvent.hpp"
#include "orvo/enum/types/AssetType.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/events/Event.hpp"

namespace vu::tamble::display::misc {

using orvo::display::video::VideoManager;
using orvo::display::video::events::VidEvent;
using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;

std::shared_ptr<TambleIntro> TambleIntro::create() {
    auto intro = std::make_shared<TambleIntro>();
    std::weak_ptr<TambleIntro> weak = intro;
    orvo::vellix::utils::misc::AssetRequest request(
        VIDEO, orvo::enum_::types::AssetType::SVIDEO,
        [weak](const orvo::vellix::utils::misc::AssetResult& result) {
            auto self = weak.lock();
            if (self && std::holds_alternative<std::string>(result))
                self->videoPathReceived(std::get<std::string>(result));
        },
        true);
    // A video whose path is refused cannot be played: the intro is skipped, on a later turn, once the
    // application listens for its end.
    request.failed = [weak] {
        platform::Runtime::current().scheduler().post([weak] {
            if (auto self = weak.lock()) self->notifyForVidEvent(VidEvent::FINISHED);
        });
    };
    orvo::vellix::utils::AssetsManager::assetRequest(std::move(request));
    VideoManager::register_(intro);
    return intro;
}

void TambleIntro::videoPathReceived(const std::string& path) {
    double width = AppPropsManager::getProp(CommonProps::WIDTH).asNumber();
    double height = AppPropsManager::getProp(CommonProps::HEIGHT).asNumber();
    // Interaction on: a tap anywhere on the stage ends the intro, even when the file never plays.
    VideoManager::loadVideo(path, platform::Rect::of(0, 0, width, height), true, true);
    VideoManager::playVideo();
}

void TambleIntro::notifyForVidEvent(const std::string& type) {
    if (type != VidEvent::INTERACTION && type != VidEvent::FINISHED) return;
    // Keeps itself alive through the reset, which may drop the last other holder's interest.
    auto self = sharedAs<TambleIntro>();
    VideoManager::unregister(self);
    VideoManager::reset();
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace vu::tamble::display::misc
