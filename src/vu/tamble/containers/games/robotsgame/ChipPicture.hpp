/*
 * Wraps the current picture type so that the game can ask the chip for the letter, the word file
 * and the letter's sound. These answers come straight from the type set last, so they change
 * together with the picture.
 */
#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/robotsgame/ChipPictureType.hpp"

namespace vu::tamble::containers::games::robotsgame {

// The chip that shows the round's picture; a tap on it says the word again. Hidden until it has a picture.
class ChipPicture : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    ChipPicture();

    void setPictureType(const std::shared_ptr<ChipPictureType>& type);
    const std::shared_ptr<ChipPictureType>& pictureType() const { return _pictureType; }
    void playAnimation();
    // Without a picture, this and the two getters below give an empty string, so callers should
    // check for one before they load a sound.
    std::string pictureLetter() const { return _pictureType ? _pictureType->letter() : std::string(); }
    std::string pictureAudio() const { return _pictureType ? _pictureType->audio() : std::string(); }
    std::string letterSound() const { return _pictureType ? _pictureType->letterSound() : std::string(); }
    // May be null, when the chip has no animation child or after destroy().
    const std::shared_ptr<GamesAnimation>& successAnimation() const { return successAnim; }
    void destroy() override;

private:
    std::shared_ptr<ChipPictureType> _pictureType;
    std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace vu::tamble::containers::games::robotsgame
