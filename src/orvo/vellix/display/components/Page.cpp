#include "orvo/vellix/display/components/Page.hpp"

#include "platform/core/Error.hpp"

namespace orvo::vellix::display::components {

Page::Page() {
    auto first = firstChildOfType<platform::TimelineClip>();
    if (!first) throw platform::Error("Page: no child clip to hide");
    first->setVisible(false);
    // Held in the page's own dispatcher, so the handler cannot outlive the page.
    addEventListener(
        platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) { destroyAll(e); }, this);
}

void Page::destroyAll(platform::Event&) {
    destroy();
}

}  // namespace orvo::vellix::display::components
