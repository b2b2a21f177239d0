#pragma once

#include <memory>
#include <string>

#include "orvo/display/video/IVideoObserver.hpp"
#include "orvo/vellix/interfaces/ZAvuzIntro.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace vu::tamble::display::misc {

// The course's intro: "intro.mp4" full screen over the whole stage. A tap anywhere or the end of the video
// ends it, once: the video goes, the application shows again and "complete" is sent.
class TambleIntro : public platform::EventDispatcher,
                    public orvo::vellix::interfaces::ZAvuzIntro,
                    public orvo::display::video::IVideoObserver {
public:
    static constexpr const char* VIDEO = "intro.mp4";

    // Asks for the video (answered at once: the asset loader is idle at start-up), then listens to the
    // video service.
    static std::shared_ptr<TambleIntro> create();

    void notifyForVidEvent(const std::string& type) override;

private:
    void videoPathReceived(const std::string& path);
};

}  // namespace vu::tamble::display::misc
