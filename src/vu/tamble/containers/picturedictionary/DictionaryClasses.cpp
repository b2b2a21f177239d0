#include "vu/tamble/containers/picturedictionary/DictionaryClasses.hpp"

#include "vu/tamble/containers/picturedictionary/DictionaryItem.hpp"
#include "vu/tamble/containers/picturedictionary/PictureDictionary.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::picturedictionary {

void registerDictionaryClasses(platform::ClassRegistry& r) {
    using library::Library;
    r.define<PictureDictionary>(Library::PICTURE_DICTIONARY)
        .base("orvo.vellix.display.components.ControllerWithPH");
    // Its sound param is the inherited one of the tappable animated clip.
    r.define<DictionaryItem>(Library::DICTIONARY_ITEM).base(Library::INTERACTIVE_ANIMATING_MC);
}

}  // namespace vu::tamble::containers::picturedictionary
