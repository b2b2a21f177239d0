#include "orvo/vellix/display/components/ControllerWithPH.hpp"

namespace orvo::vellix::display::components {

void ControllerWithPH::setBounds(const platform::Rect& bounds) {
    setX(bounds.x);
    setY(bounds.y);
}

void ControllerWithPH::addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) {
    for (const auto& child : children)
        if (child) addChild(child);
    managePlaceholders();
}

void ControllerWithPH::managePlaceholders() {
    placeholders.clear();
    auto self = sharedAs<ControllerWithPH>();
    // Direct children only, the controller's own artwork included; a placeholder deeper down places its
    // component where it lies and is not waited for.
    const auto snapshot = children();
    for (const auto& child : snapshot) {
        auto placeholder = std::dynamic_pointer_cast<interfaces::IPlaceholder>(child);
        auto clip = std::dynamic_pointer_cast<CoreMC>(child);
        if (!placeholder || !clip) continue;
        clip->addEventListener(platform::Event::COMPLETE, self, &ControllerWithPH::placeholderReady);
        placeholders.push_back(placeholder);
    }
    placeholdersNum = static_cast<int>(placeholders.size());
    if (placeholdersNum == 0) initWithComponents();
}

void ControllerWithPH::placeholderReady(platform::Event&) {
    // Each placeholder completes once; a stray extra notice must not wire the controller twice.
    if (placeholdersNum <= 0) return;
    --placeholdersNum;
    if (placeholdersNum > 0) return;
    placeholders.clear();
    initWithComponents();
}

}  // namespace orvo::vellix::display::components
