#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/games/mazegame/interfaces/INode.hpp"

namespace vu::tamble::containers::games::mazegame {

// An invisible point of the maze where its placeholder stood. Plain nodes are linked to the nodes before
// and after them; a CustomNode takes its links from the content.
class Node : public orvo::vellix::display::components::ComponentWithPH, public virtual interfaces::INode {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.mazegame.Node";

    Node();

    int ID() const override { return _ID; }
    // Also written into the node's own field, for whoever inspects the artwork.
    void setID(int id) override;
    void setNeighboringNodes(std::vector<std::shared_ptr<interfaces::INode>> nodes) override {
        _neighboringNodes = std::move(nodes);
    }
    const std::vector<std::shared_ptr<interfaces::INode>>& neighboringNodes() const override {
        return _neighboringNodes;
    }
    platform::Point position() const override { return _position; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    std::vector<std::shared_ptr<interfaces::INode>> _neighboringNodes;
    int _ID = 0;
    platform::Point _position;
    std::shared_ptr<platform::TextField> field;
};

// A node whose links the content lists.
class CustomNode : public Node {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.mazegame.CustomNode";
};

}  // namespace vu::tamble::containers::games::mazegame
