#pragma once

#include <memory>
#include <vector>

#include "vu/tamble/containers/games/mazegame/interfaces/INode.hpp"
#include "vu/tamble/containers/games/mazegame/misc/CustomNodeProps.hpp"
#include "vu/tamble/containers/games/mazegame/misc/Direction.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

// The maze's graph lives in its nodes' links; these work over it.
class MazePathfinder {
public:
    using NodePtr = std::shared_ptr<interfaces::INode>;

    // Numbers the nodes in order and links them: a custom node to the nodes its record lists (the k-th
    // custom node takes the k-th record), a plain node to the one before and after it round a ring (node 0
    // and the last node list the node after them first). Throws platform::ArgumentError for a custom node
    // without a record or a number past the nodes.
    static void initNodes(const std::vector<NodePtr>& nodes, const std::vector<CustomNodeProps>& records);
    // The nodes to walk through from `start` to `target`, without the start and ending with the target: of
    // every route that visits no node twice, the one with the fewest nodes, the first found of equal ones
    // (links tried in list order). Empty when start is the target or the target cannot be reached.
    static std::vector<NodePtr> getRoute(const NodePtr& start, const NodePtr& target);
    // Down or up when the step's vertical distance (in whole pixels) is the greater one, else right or left.
    static std::shared_ptr<Direction> getDirection(const interfaces::INode& from, const interfaces::INode& to);
    static double getDistance(const interfaces::INode& a, const interfaces::INode& b);
};

}  // namespace vu::tamble::containers::games::mazegame::misc
