#pragma once

#include <memory>
#include <vector>

#include "platform/display/Geometry.hpp"

namespace vu::tamble::containers::games::mazegame::interfaces {

// A point of the maze's graph: its number, the nodes one step away from it (in the order a route search
// tries them) and where it stands in the game.
class INode {
public:
    virtual ~INode() = default;
    virtual int ID() const = 0;
    virtual void setID(int id) = 0;
    virtual void setNeighboringNodes(std::vector<std::shared_ptr<INode>> nodes) = 0;
    virtual const std::vector<std::shared_ptr<INode>>& neighboringNodes() const = 0;
    virtual platform::Point position() const = 0;
};

}  // namespace vu::tamble::containers::games::mazegame::interfaces
