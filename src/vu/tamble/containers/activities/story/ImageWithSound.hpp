#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/display/Filter.hpp"

namespace vu::tamble::containers::activities::story {

// A sound spot of a story panel: hidden until the panel's narration is over, then a green glowing
// outline (only the glow is drawn) that plays its sound when tapped.
class ImageWithSound : public orvo::vellix::display::components::buttons::ButtonWithContent {
public:
    static const std::shared_ptr<const platform::GlowFilter> FILTER;

    ImageWithSound();

    void setSound(std::string sound) { _sound = std::move(sound); }
    const std::string& sound() const { return _sound; }

    void activate() override;
    void deactivate() override;
    void refresh() override;
    void destroy() override;

protected:
    void mouseClick(platform::Event& event) override;

private:
    std::string _sound;
};

}  // namespace vu::tamble::containers::activities::story
