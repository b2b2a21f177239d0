#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeItemProps.hpp"

namespace vu::tamble::containers::activities::karaoke::misc {

using KaraokeItems = std::vector<std::shared_ptr<KaraokeItemProps>>;

class KaraokePropsDistinctor {
public:
    // The text items, then every other item, each in list order.
    static std::pair<KaraokeItems, KaraokeItems> analyze(const KaraokeItems& list);
    // The items of a `props` param: records tagged KaraokeTextProps or KaraokeImageProps. Throws
    // platform::ArgumentError naming the item for any other value.
    static KaraokeItems fromValue(const platform::Value& list);
};

}  // namespace vu::tamble::containers::activities::karaoke::misc
