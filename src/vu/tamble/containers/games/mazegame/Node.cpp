#include "vu/tamble/containers/games/mazegame/Node.hpp"

#include <string>

namespace vu::tamble::containers::games::mazegame {

Node::Node() {
    setVisible(false);
    field = getFirstChildOfType<platform::TextField>();
}

void Node::initWithStage(platform::Event* event) {
    ComponentWithPH::initWithStage(event);
    _position = platform::Point{x(), y()};
}

void Node::setID(int id) {
    _ID = id;
    if (field) field->setText(std::to_string(id));
}

void Node::destroy() {
    // The links run both ways; dropping them here lets the maze go.
    _neighboringNodes.clear();
    field.reset();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::mazegame
