/*
 * Frames a container by measuring its first child and adding a border of that size as its last
 * child, so existing child indexes do not shift.
 */
#include "vu/tamble/containers/menus/MenuOutline.hpp"

#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"

namespace vu::tamble::containers::menus {

void MenuOutline::addTo(platform::Container& container) {
    if (container.numChildren() == 0) return;
    const auto first = container.getChildAt(0);
    // The mask keeps the low 24 bits, so 0xFF336699 becomes 0x336699.
    const int64_t rgb =
        orvo::vellix::utils::AppPropsManager::getProp(orvo::vellix::consts::CommonProps::COLOR).asInteger();
    container.addChild(orvo::utils::VisualUtil::getBorder(first->width(), first->height(), 1,
                                                          static_cast<uint32_t>(rgb & 0xFFFFFF)));
}

}  // namespace vu::tamble::containers::menus
