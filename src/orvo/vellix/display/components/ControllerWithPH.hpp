#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "orvo/vellix/interfaces/IControllerWithPH.hpp"
#include "orvo/vellix/interfaces/IPlaceholder.hpp"

namespace orvo::vellix::display::components {

// A placed component that takes over its placeholder's children and wires them in initWithComponents.
// Without placeholders among its direct children that runs inside addChildren, before the params; with
// some, once the last of them has placed its component and sent "complete", after the params and the
// on-stage set-up.
class ControllerWithPH : public ComponentWithPH, public virtual interfaces::IControllerWithPH {
public:
    // Position only: a controller keeps its own size and scale.
    void setBounds(const platform::Rect& bounds) override;
    void addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) override;

protected:
    // Finds and wires the children; does nothing here.
    virtual void initWithComponents() {}

private:
    void managePlaceholders();
    void placeholderReady(platform::Event& event);

    std::vector<std::shared_ptr<interfaces::IPlaceholder>> placeholders;  // still to complete
    int placeholdersNum = 0;
};

}  // namespace orvo::vellix::display::components
