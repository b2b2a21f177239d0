#include "vu/tamble/containers/games/mazegame/misc/MazePathfinder.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "orvo/utils/MathUtil.hpp"
#include "platform/core/Error.hpp"
#include "vu/tamble/containers/games/mazegame/Node.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

using orvo::utils::MathUtil;

void MazePathfinder::initNodes(const std::vector<NodePtr>& nodes, const std::vector<CustomNodeProps>& records) {
    const size_t n = nodes.size();
    auto at = [&](int index) {
        if (index < 0 || static_cast<size_t>(index) >= n)
            throw platform::ArgumentError("the maze has no node " + std::to_string(index));
        return nodes[static_cast<size_t>(index)];
    };
    size_t custom = 0;
    for (size_t i = 0; i < n; ++i) {
        nodes[i]->setID(static_cast<int>(i));
        std::vector<NodePtr> links;
        if (std::dynamic_pointer_cast<CustomNode>(nodes[i])) {
            if (custom >= records.size())
                throw platform::ArgumentError("custom node " + std::to_string(custom) + " has no record");
            for (int index : records[custom].neighboringNodesIndexes) links.push_back(at(index));
            ++custom;
        } else if (n < 2) {
            // A lone node leads nowhere.
        } else if (i == 0) {
            links = {nodes[1], nodes[n - 1]};
        } else if (i == n - 1) {
            links = {nodes[0], nodes[n - 2]};
        } else {
            links = {nodes[i - 1], nodes[i + 1]};
        }
        nodes[i]->setNeighboringNodes(std::move(links));
    }
}

namespace {

using NodePtr = MazePathfinder::NodePtr;

// The shortest route from `node` to `target` over nodes not on `path`, `node` first; empty when none.
std::vector<NodePtr> search(const NodePtr& node, const NodePtr& target, const std::set<interfaces::INode*>& path) {
    std::vector<NodePtr> best;
    for (const auto& next : node->neighboringNodes()) {
        std::vector<NodePtr> candidate;
        if (next == target) {
            candidate = {node, target};
        } else if (path.count(next.get())) {
            continue;
        } else {
            auto further = path;
            further.insert(next.get());
            auto rest = search(next, target, further);
            if (rest.empty()) continue;
            candidate.reserve(rest.size() + 1);
            candidate.push_back(node);
            candidate.insert(candidate.end(), rest.begin(), rest.end());
        }
        if (best.empty() || candidate.size() < best.size()) best = std::move(candidate);
    }
    return best;
}

}  // namespace

std::vector<NodePtr> MazePathfinder::getRoute(const NodePtr& start, const NodePtr& target) {
    if (!start || !target || start == target) return {};
    auto route = search(start, target, {start.get()});
    if (!route.empty()) route.erase(route.begin());
    return route;
}

std::shared_ptr<Direction> MazePathfinder::getDirection(const interfaces::INode& from, const interfaces::INode& to) {
    const auto a = from.position(), b = to.position();
    const int32_t dx = MathUtil::abs(a.x - b.x), dy = MathUtil::abs(a.y - b.y);
    if (dx < dy) return a.y < b.y ? Direction::DOWN() : Direction::UP();
    return a.x < b.x ? Direction::RIGHT() : Direction::LEFT();
}

double MazePathfinder::getDistance(const interfaces::INode& a, const interfaces::INode& b) {
    return MathUtil::calculateDistance(a.position(), b.position());
}

}  // namespace vu::tamble::containers::games::mazegame::misc
