#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Container;
class SoundRequest;
class GestureRecognizer;
class Shape;
class Stage;
class TextField;
}  // namespace platform

namespace app {

// What the window shows until the course is there: one page that exercises the platform layer (shapes,
// text, an emoji picture, a glow, a masked region, motion, and a button with a hand cursor that answers
// clicks with a sound from the installation folder, when it has one; on a touch screen the picture can be
// pinched and panned). Everything moves with the runtime clock, so a headless capture at a given time is
// always the same picture.
class DemoStage : public std::enable_shared_from_this<DemoStage> {
public:
    static std::shared_ptr<DemoStage> build(platform::Stage& stage, const std::string& installation = "");
    ~DemoStage();

    int clicks() const { return _clicks; }

private:
    DemoStage() = default;
    void addTexts(platform::Container& page);
    void addShapes(platform::Container& page);
    void addPicture(platform::Container& page);
    void addMaskedRegion(platform::Container& page);
    void addMotion(platform::Container& page);
    void addButton(platform::Container& page);
    void paintButton(bool pressed);
    void playClickSound();

    std::shared_ptr<platform::Container> _button;
    std::shared_ptr<platform::TextField> _buttonLabel;
    std::shared_ptr<platform::Container> _picture;
    std::vector<std::shared_ptr<platform::GestureRecognizer>> _gestures;
    int _clicks = 0;
    std::string _clickSound;
    std::shared_ptr<platform::SoundRequest> _sound;
};

}  // namespace app
