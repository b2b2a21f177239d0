#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/containers/games/cardgame/Card.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"

namespace vu::tamble::containers::games::audiopelmanism {

// A card that speaks: face up it shows a plain front and says its word, and counts as open only when the
// word has been heard; a card of a found pair shows the picture of its identifier with a little burst.
// Its artwork, bottom first: the back, the picture clip (frame n is identifier n), the burst, the front.
class AudioCard : public orvo::vellix::containers::games::cardgame::Card {
public:
    static constexpr int VIEW_FRONT = 1;
    static constexpr int VIEW_BACK = 2;
    static constexpr int VIEW_CONTENT = 3;

    AudioCard();

    void setId(int id) override;
    void indicateCorrect() override;
    void reset() override;
    void destroy() override;

    int view() const { return _view; }
    std::string wordSound() const { return std::to_string(id()) + ".mp3"; }
    const std::shared_ptr<platform::TimelineClip>& getContent() const { return content; }
    const std::shared_ptr<GamesAnimation>& getSuccessAnim() const { return successAnim; }

protected:
    void halfOpen() override;
    void fullyOpen() override;
    void halfClosed() override;

private:
    void setView(int view);

    std::shared_ptr<platform::Bitmap> back, front;
    std::shared_ptr<platform::TimelineClip> content;
    std::shared_ptr<GamesAnimation> successAnim;
    int _view = 0;
};

}  // namespace vu::tamble::containers::games::audiopelmanism
