/*
 * Registers the maze game's types with the class registry and attaches checks that its symbols fit
 * the code. Classes name their bases by string, and MazeGame also binds three content properties
 * to its setters. The checks mirror what the constructors and frame changes of the label, player
 * and nodes rely on.
 */
#include "vu/tamble/containers/games/mazegame/MazeClasses.hpp"

#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/mazegame/MazeGame.hpp"
#include "vu/tamble/containers/games/mazegame/MazeLabel.hpp"
#include "vu/tamble/containers/games/mazegame/MazePlayer.hpp"
#include "vu/tamble/containers/games/mazegame/Node.hpp"
#include "vu/tamble/containers/games/mazegame/misc/CustomNodeProps.hpp"
#include "vu/tamble/containers/games/mazegame/misc/Direction.hpp"
#include "vu/tamble/containers/games/mazegame/misc/MazePicture.hpp"

namespace vu::tamble::containers::games::mazegame {

void registerMazeClasses(platform::ClassRegistry& r) {
    const char* component = "orvo.vellix.display.components.ComponentWithPH";
    r.define<MazeGame>(MazeGame::CLASS_NAME)
        .base(Game::CLASS_NAME)
        .property("customNodesProps", &MazeGame::setCustomNodesProps)
        .property("labelsPictures", &MazeGame::setLabelsPictures)
        .property("labelsNodes", &MazeGame::setLabelsNodes);
    r.define<Node>(Node::CLASS_NAME).base(component);
    r.define<CustomNode>(CustomNode::CLASS_NAME).base(Node::CLASS_NAME);
    r.define<MazePlayer>(MazePlayer::CLASS_NAME).base(component);
    r.define<MazeLabel>(MazeLabel::CLASS_NAME).base("orvo.vellix.display.components.buttons.SimpleButton");
    misc::MazePicture::registerConstants(r, "MazePicture");
    misc::Direction::registerConstants(r, "Direction");
    misc::CustomNodeProps::registerRecordType(r);

    using namespace artwork;
    // Taken from the enumeration so that the check grows with it: MazeLabel uses a picture's value
    // as its frame number, so a new member needs a new frame in the label's symbol.
    const int pictures = static_cast<int>(misc::MazePicture::members().size());
    r.addArtworkCheck(MazeLabel::CLASS_NAME, [pictures](const platform::SymbolDef& s, Problems& out) {
        frames(s, pictures, out);
        // MazeLabel looks its animation up once, in its constructor, and keeps that pointer while
        // the frames change, so the child is checked against the full picture count.
        persistentChild(s, GamesAnimation::CLASS_NAME, pictures, out);
    });
    // Each direction's frame walks with its own clip.
    r.addArtworkCheck(MazePlayer::CLASS_NAME,
                      [](const platform::SymbolDef& s, Problems& out) { firstClipOnFrames(s, 4, 2, out); });
    for (const char* node : {Node::CLASS_NAME, CustomNode::CLASS_NAME})
        r.addArtworkCheck(node, [](const platform::SymbolDef& s, Problems& out) {
            // Node fetches its text field once, in its constructor, and setID writes the number
            // there.
            persistentChild(s, platform::ChildDef::Kind::Text, 1, out);
            // A node is placed at its placeholder's size: art of no size could not be.
            centred(s, 4, out);
        });
}

}  // namespace vu::tamble::containers::games::mazegame
