#pragma once

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/IComponentWithPH.hpp"
#include "orvo/vellix/interfaces/IRefreshObserver.hpp"

namespace orvo::vellix::display::components {

// Base of the components a placeholder places: it takes its place and displayed size from the placeholder,
// copies the component params onto its own properties, and is refreshed with the page from its first
// arrival on the stage until it is destroyed.
class ComponentWithPH : public orvo::display::core::CoreMC,
                        public virtual interfaces::IComponentWithPH,
                        public virtual interfaces::IRefreshObserver {
public:
    // Position first, then the displayed size (by scaling; art of no size keeps its scale).
    void setBounds(const platform::Rect& bounds) override;
    // Each key that names a property registered for this class or a base is assigned through its setter;
    // other keys are ignored. A value the property cannot take raises platform::ArgumentError naming the key.
    void initWithParams(const platform::Value& params) override;
    void destroy() override;
    void refresh() override {}

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    // On touch screens the running application caches this component as a bitmap with its full transform.
    void cacheAsBmpMatrix();
};

}  // namespace orvo::vellix::display::components
