#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "vu/tamble/containers/games/mazegame/interfaces/INode.hpp"
#include "vu/tamble/containers/games/mazegame/misc/Direction.hpp"

namespace vu::tamble::containers::games::mazegame {

// The character that walks the maze: one frame per direction, each with its walking clip first. It walks
// the fewest-nodes route leg by leg in straight lines at SPEED pixels a second, growing lower on the screen
// and shrinking higher up, and sends "complete" when it arrives.
class MazePlayer : public orvo::vellix::display::components::ComponentWithPH {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.mazegame.MazePlayer";
    static constexpr int SPEED = 250;
    static constexpr double DEPTH_SCALE = 0.001;

    MazePlayer();

    // Stands on the node and shows itself; its size is left as it is.
    void initAtNode(const std::shared_ptr<interfaces::INode>& node);
    void setDirection(const std::shared_ptr<misc::Direction>& direction);
    // Ignored while a walk is under way.
    void moveToNode(const std::shared_ptr<interfaces::INode>& node);
    void reset();
    void destroy() override;

    bool isMoving() const { return _isMoving; }
    const std::shared_ptr<misc::Direction>& direction() const { return _direction; }
    // The node it stands on, or the one it is walking to.
    const std::shared_ptr<interfaces::INode>& getCurrentNode() const { return currentNode; }

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void nextLeg();
    void arrive();
    void scaleForDepth(platform::Event& event);
    void stopWalking();

    std::shared_ptr<misc::Direction> _direction;
    std::shared_ptr<interfaces::INode> currentNode;
    std::vector<std::shared_ptr<interfaces::INode>> route;
    bool _isMoving = false;
    double defaultY = 0;
};

}  // namespace vu::tamble::containers::games::mazegame
