#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelLabel.hpp"

namespace vu::tamble::containers::games::wheelgame {

// The turning wheel: its labels ride a circle of RADIUS round its origin while it is active. The angle of
// label i is the whole turning time times the speed plus i times the spacing, so a change of speed moves
// every label to where the new speed puts it. Sends "updated" when the picture asked for is tapped.
class Wheel : public orvo::vellix::display::components::ComponentWithPH {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.Wheel";
    static constexpr double RADIUS = 370;
    static constexpr double SLOW = 0.0003;  // radians a millisecond
    static constexpr double FAST = 0.0005;
    // Less than a full turn: the gap after the last label is a little wider than the others.
    static constexpr double TURN = 6.24;
    // Once a picture is found with fewer than this many still to find, the wheel turns fast.
    static constexpr size_t FAST_BELOW = 5;
    static constexpr double MATCH_DELAY = 1.5;

    using Pictures = std::shared_ptr<std::vector<std::shared_ptr<misc::WheelPicture>>>;

    // Keeps the list (the game shuffles the same list for its rounds) and deals it to the labels.
    void setLabelsPictures(Pictures pictures);
    void setCurrentCorrectPicture(std::shared_ptr<misc::WheelPicture> picture) {
        _currentCorrectPicture = std::move(picture);
    }
    void activate() override;
    void deactivate() override;
    void reset();
    void destroy() override;

    // Where label i stands after `counter` turning frames, at `speed`, with `count` labels, `frameMS`
    // milliseconds a frame: the rule the labels follow.
    static platform::Point labelPosition(int counter, double frameMS, double speed, size_t i, size_t count);

    const std::vector<std::shared_ptr<WheelLabel>>& getLabels() const { return labels; }
    double speed() const { return _speed; }
    int turnedFrames() const { return counter; }

protected:
    // Runs every time the wheel comes on the stage, and registers nothing for refresh.
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void setupLabels();
    void rotate(platform::Event& event);
    void labelSelected(const std::shared_ptr<WheelLabel>& label);

    std::vector<std::shared_ptr<WheelLabel>> labels;
    Pictures _labelsPictures;
    std::shared_ptr<misc::WheelPicture> _currentCorrectPicture;
    double frameMS = 1000.0 / 24;
    int counter = 0;
    double _speed = SLOW;
    double density = 0;
};

}  // namespace vu::tamble::containers::games::wheelgame
