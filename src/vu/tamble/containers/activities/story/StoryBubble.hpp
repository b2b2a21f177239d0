#pragma once

#include <string>

#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"

namespace vu::tamble::containers::activities::story {

// A speech bubble of a story panel: a karaoke reading that follows its own narration instead of the
// page audio player. Narrated, it highlights its words and grows its pictures in step with the sound and
// sends "complete" at the sound's natural end; tapped while active, it sends "selected" and narrates
// again from the start. It is hit as one piece.
class StoryBubble : public karaoke::KaraokeController {
public:
    StoryBubble();

    void setAudio(std::string audio) { _audio = std::move(audio); }
    const std::string& audio() const { return _audio; }

    void activate() override;
    void deactivate() override;
    void narrationStart();
    // Silences the narration and clears its highlights; a stopped narration never completes.
    void narrationStop();
    bool isNarrating() const { return follower && follower->isSampling(); }

    void refresh() override;
    void destroy() override;

protected:
    void initWithComponents() override;

private:
    void clicked(platform::Event& event);
    void narrationComplete();

    std::string _audio;
};

}  // namespace vu::tamble::containers::activities::story
