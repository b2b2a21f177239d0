#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"

namespace orvo::vellix::interfaces {

// The bar of navigation buttons; identifiers are those of ButtonBarButtons.
class IButtonBar : public ILibraryComponent {
public:
    virtual void activateButtonWithID(int id) = 0;
    virtual void deactivateButtonWithID(int id) = 0;
    virtual void deactivateAllButtons() = 0;
    // Returns the identifiers of the buttons set up for the movie.
    virtual std::vector<int> setupWithSWF(const std::shared_ptr<IExternalSWF>& swf) = 0;
    virtual void updateInternalNaviButtons(bool previous, bool next) = 0;
};

}  // namespace orvo::vellix::interfaces
