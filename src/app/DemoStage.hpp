#pragma once

#include <memory>
#include <vector>

namespace platform {
class Container;
class GestureRecognizer;
class Shape;
class Stage;
class TextField;
}  // namespace platform

namespace app {

// What the window shows until the course is there: one page that exercises the platform layer (shapes,
// text, an emoji picture, a glow, a masked region, motion, and a button with a hand cursor that answers
// clicks; on a touch screen the picture can be pinched and panned). Everything moves with the runtime
// clock, so a headless capture at a given time is always the same picture.
class DemoStage : public std::enable_shared_from_this<DemoStage> {
public:
    static std::shared_ptr<DemoStage> build(platform::Stage& stage);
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

    std::shared_ptr<platform::Container> _button;
    std::shared_ptr<platform::TextField> _buttonLabel;
    std::shared_ptr<platform::Container> _picture;
    std::vector<std::shared_ptr<platform::GestureRecognizer>> _gestures;
    int _clicks = 0;
};

}  // namespace app
