#include "vu/tamble/swf/SWF.hpp"

#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"
#include "vu/tamble/library/Library.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace vu::tamble::swf {

using orvo::vellix::library::LibraryManager;

// Nothing in the bases reads a setting while constructing, so installing here still comes first. Inside
// the application its table is in force already and this install is ignored.
SWF::SWF() {
    orvo::vellix::utils::AppPropsManager::setPropsObject(std::make_shared<props::TambleProps1b>());
}

void SWF::initComponents() {
    // A movie shown again keeps the border and title bar of its first showing.
    if (!border) {
        border = LibraryManager::getObject(library::Library::BORDER);
        addOnTop(border);
    }
    if (!titleBar) {
        titleBar = LibraryManager::getObject(library::Library::TITLEBAR);
        addOnTop(titleBar);
    }
    ExternalSWF::initComponents();
}

void SWF::gotoPage(int page) {
    ExternalSWF::gotoPage(page);
    // A page's own children enter above whatever stands on the movie already; the frame and the title
    // belong over the page, and a movie running by itself keeps its bar on top of all.
    raise(std::dynamic_pointer_cast<platform::DisplayObject>(border));
    raise(std::dynamic_pointer_cast<platform::DisplayObject>(titleBar));
    raise(std::dynamic_pointer_cast<platform::DisplayObject>(buttonBar));
}

void SWF::raise(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object && object->parent().get() == this) setChildIndex(object, numChildren() - 1);
}

void SWF::addOnTop(const std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>& component) {
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(component);
    if (!object) throw platform::Error("A content movie's border and title bar must be display objects");
    addChild(object);
}

}  // namespace vu::tamble::swf
