#pragma once

#include <memory>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/LakePicture.hpp"

namespace vu::tamble::containers::games::froglakegame {

// The sign by the lake that shows the round's picture; hidden until it has one. Its stars burst when the
// fly is eaten.
class LakeLabel : public orvo::vellix::display::components::ComponentWithPH {
public:
    LakeLabel();

    void setPicture(const std::shared_ptr<misc::LakePicture>& picture);
    const std::shared_ptr<misc::LakePicture>& picture() const { return _picture; }
    void playAnimation();
    const std::shared_ptr<GamesAnimation>& successAnimation() const { return successAnim; }
    void destroy() override;

private:
    std::shared_ptr<misc::LakePicture> _picture;
    std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace vu::tamble::containers::games::froglakegame
