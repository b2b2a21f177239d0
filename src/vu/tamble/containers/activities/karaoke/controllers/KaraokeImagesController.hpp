#pragma once

#include <memory>
#include <vector>

#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeItemController.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

// Grows the picture of the active picture item to one and a half times its size; when no picture item is
// active, every grown picture shrinks back. Each sample starts its tweens anew.
class KaraokeImagesController : public KaraokeItemController {
public:
    static constexpr double SCALE_SECONDS = 0.4;
    static constexpr double GROWN_SCALE = 1.5;

    void setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>& items) override;
    int updateWithTime(int time) override;
    void reset() override;

    const std::vector<std::shared_ptr<platform::DisplayObject>>& images() const { return _images; }

private:
    void scaleImageWithProp(int index);

    std::vector<std::shared_ptr<platform::DisplayObject>> _images;
};

}  // namespace vu::tamble::containers::activities::karaoke::controllers
