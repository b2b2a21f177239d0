#pragma once

#include <memory>
#include <vector>

#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeItemController.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

// Colours the pieces of the first text field that the active text items name. A lit piece stays lit until
// a sample finds no text item active; then the whole text takes back the format it had at hand-over.
class KaraokeTextsController : public KaraokeItemController {
public:
    static constexpr uint32_t HIGHLIGHT_COLOR = 0x0033FF;

    void setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>& items) override;
    int updateWithTime(int time) override;
    void reset() override;

    const std::vector<std::shared_ptr<platform::TextField>>& texts() const { return _texts; }
    const platform::TextFormat& defaultFormat() const { return _defaultFormat; }
    const platform::TextFormat& highlightedFormat() const { return _highlightedFormat; }

protected:
    void parseProps() override;

private:
    void highlightTextWithProp(int index);

    std::vector<std::shared_ptr<platform::TextField>> _texts;
    platform::TextFormat _defaultFormat;
    platform::TextFormat _highlightedFormat;
};

}  // namespace vu::tamble::containers::activities::karaoke::controllers
