#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/mazegame/MazeLabel.hpp"
#include "vu/tamble/containers/games/mazegame/MazePlayer.hpp"
#include "vu/tamble/containers/games/mazegame/interfaces/INode.hpp"
#include "vu/tamble/containers/games/mazegame/misc/CustomNodeProps.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"

namespace vu::tamble::containers::games::mazegame {

// Pictures stand round a maze and a character stands in it. Each round a word is heard; the child taps
// its picture and the character walks the maze's paths to the node beside it, where the picture bursts
// into flowers and turns pale. When every picture is found the well-done picture follows.
class MazeGame : public Game {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.mazegame.MazeGame";
    static constexpr const char* MUSIC = "musicMazeGame.mp3";
    static constexpr const char* DEFAULT_INFO = "Listen and tap the correct picture to match.";
    static constexpr double WORD_DELAY = 1;
    static constexpr double FOUND_DELAY = 1.5;

    MazeGame();

    void setCustomNodesProps(std::vector<platform::Record> records);
    void setLabelsPictures(std::vector<std::shared_ptr<misc::MazePicture>> pictures) {
        _labelsPictures = std::move(pictures);
    }
    void setLabelsNodes(std::vector<int> nodes) { _labelsNodes = std::move(nodes); }

    void reset() override;
    void destroy() override;

    const std::vector<std::shared_ptr<interfaces::INode>>& getNodes() const { return nodes; }
    const std::vector<std::shared_ptr<MazeLabel>>& getLabels() const { return labels; }
    const std::shared_ptr<MazePlayer>& getPlayer() const { return player; }
    const std::shared_ptr<display::components::buttons::SoundButton>& getSoundButton() const { return soundButton; }
    // The picture asked for now; null once every round is played.
    std::shared_ptr<misc::MazePicture> currentPicture() const;
    int round() const { return roundNo; }
    const std::vector<int>& getLabelsNodes() const { return _labelsNodes; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void playWord();
    void labelClicked(size_t index);
    void playerArrived(platform::Event& event);
    void labelFound();
    void setPlayable(bool playable);

    std::shared_ptr<MazePlayer> player;
    std::vector<std::shared_ptr<interfaces::INode>> nodes;
    std::vector<std::shared_ptr<MazeLabel>> labels;
    std::shared_ptr<display::components::buttons::SoundButton> soundButton;
    std::vector<misc::CustomNodeProps> _customNodesProps;
    std::vector<std::shared_ptr<misc::MazePicture>> _labelsPictures;
    std::vector<int> _labelsNodes;
    size_t labelFoundIndex = 0;
    int roundNo = 0;
};

}  // namespace vu::tamble::containers::games::mazegame
