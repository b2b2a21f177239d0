#pragma once

#include <memory>

#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/swf/ExternalSWF.hpp"

namespace vu::tamble::swf {

// The document class of every content movie: the course's settings table when the movie runs by itself,
// and the border and title bar of the course on every page.
class SWF : public orvo::vellix::swf::ExternalSWF {
public:
    SWF();

    // Keeps the border and the title bar over the page just entered.
    void gotoPage(int page) override;

    const std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>& getBorder() const { return border; }
    const std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>& getTitleBar() const {
        return titleBar;
    }

protected:
    void initComponents() override;

    std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> border;

private:
    void addOnTop(const std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>& component);
    void raise(const std::shared_ptr<platform::DisplayObject>& object);
};

}  // namespace vu::tamble::swf
