#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/containers/picturedictionary/DictionaryItem.hpp"

namespace vu::tamble::containers::picturedictionary {

// A dictionary page's four pictures: they fade in one after another, 0.6 s apart, in child order, and
// answer taps from the moment the last one starts. A refresh stops every tween and delayed call of the
// application (pending fades included) and presents the pictures again 0.4 s later.
class PictureDictionary : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr double STAGGER_SECONDS = 0.6;
    static constexpr double RESTART_SECONDS = 0.4;

    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<DictionaryItem>>& items() const { return _items; }

protected:
    void initWithComponents() override;

private:
    void startPresentation();
    void reveal(size_t index);

    std::vector<std::shared_ptr<DictionaryItem>> _items;
};

}  // namespace vu::tamble::containers::picturedictionary
