#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Container.hpp"

namespace platform {

// The top of the display tree: a fixed logical stage of 1024 by 768 pixels, letterboxed by the host,
// with its colour filling the margins. Sends "enterFrame" to every listening object on each frame tick.
class Stage : public Container {
public:
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 768;

    static std::shared_ptr<Stage> create();  // needs a runtime
    ~Stage() override;

    int stageWidth() const { return STAGE_WIDTH; }
    int stageHeight() const { return STAGE_HEIGHT; }

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);

    double frameRate() const;
    void setFrameRate(double fps);  // the scheduler's frame rate

    // Interactive full screen, carried out by the host.
    bool fullScreen() const { return _fullScreen; }
    void setFullScreen(bool v);
    void setFullScreenHandler(std::function<void(bool)> fn) { _onFullScreen = std::move(fn); }

    // The stage's own transform never changes.
    void setWidth(double) override {}
    void setHeight(double) override {}

private:
    Stage();

    uint32_t _color = 0xFFFFFF;
    bool _fullScreen = false;
    std::function<void(bool)> _onFullScreen;
    uint64_t _hook = 0;
};

}  // namespace platform
