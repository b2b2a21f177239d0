#pragma once

#include <memory>

#include "orvo/vellix/interfaces/IButtonBar.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/IMasterContainer.hpp"
#include "orvo/vellix/swf/CoreSWF.hpp"

namespace orvo::utils {
class ZoomManager;
}

namespace orvo::vellix::containers {

// The application's frame for content: the button bar on top and exactly one content movie beneath it.
// It turns the bar's taps into navigation, page turns and refresh, sets the bar up for each movie once the
// movie is ready, and on touch screens gives the shown movie a fresh zoom manager.
class MasterContainer : public swf::CoreSWF, public interfaces::IMasterContainer {
public:
    MasterContainer();
    ~MasterContainer() override;

    void removeSWF() override;
    void setSWF(const std::shared_ptr<interfaces::IExternalSWF>& movie) override;
    // The home movie could not be shown: the bar offers home again so the way back stays open.
    void homeFailed();

    const std::shared_ptr<interfaces::IButtonBar>& getButtonBar() const { return buttonBar; }
    const std::shared_ptr<interfaces::IExternalSWF>& getSWF() const { return swf; }
    const std::shared_ptr<orvo::utils::ZoomManager>& getZoomManager() const { return _zoomManager; }

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    virtual void swfActivated(platform::Event& event);
    virtual void buttonBarRequest(platform::Event& event);

    std::shared_ptr<interfaces::IButtonBar> buttonBar;
    std::shared_ptr<interfaces::IExternalSWF> swf;

private:
    void initNavigation();
    void attachZoomManager();
    void turnPage(int step);

    std::shared_ptr<orvo::utils::ZoomManager> _zoomManager;
    bool _navigationInitialised = false;
};

}  // namespace orvo::vellix::containers
