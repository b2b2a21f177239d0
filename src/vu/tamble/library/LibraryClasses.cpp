#include "vu/tamble/library/LibraryClasses.hpp"

#include "vu/tamble/library/ArtworkChecks.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::library {

// Each component class is defined by its folder's registration under its identifier's value, with a base
// (or an `implements`) that makes it an ILibraryComponent; an identifier without one the library refuses.
void registerLibraryClasses(platform::ClassRegistry& r) {
    r.define<Library>("vu.tamble.library.Library")
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.ILibrary");
    // Placeholder set-ups name their component by these constants ("Library.TAP_SLOT").
    r.setComponentConstants("Library");
    for (const auto& [constant, className] : Library::identifiers())
        r.addConstant("Library." + constant, platform::Value(className));
    registerArtworkChecks(r);
}

}  // namespace vu::tamble::library
