#pragma once

#include <memory>
#include <string>

#include "orvo/display/video/IVideoObserver.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/interfaces/IMasterContainer.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/interfaces/ZAvuzIntro.hpp"
#include "orvo/vellix/swf/CoreSWF.hpp"

namespace orvo::vellix::swf {

// The base of the application's document class. On the stage it records the run-time settings, prepares
// the video service, logs and suppresses every uncaught error, sets the stage up (frame rate, colour, mask
// and border), adapts to the operating system and loads the component library; then the subclass's intro
// plays, and when it sends "complete" the subclass builds its controls. Abstract: only subclasses are made.
class MainSWF : public CoreSWF,
                public interfaces::IMainApplication,
                public orvo::display::video::IVideoObserver {
public:
    MainSWF();
    // Installs the application's settings table first (the first one installed stays).
    explicit MainSWF(std::shared_ptr<interfaces::IProps> settings);

    void notifyForVidEvent(const std::string& type) override;
    void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& object) override;
    void quit() override;

protected:
    void enforceAbstractClasses() const override;
    // The application is on the stage from the start: its set-up runs on arrival.
    void initWithStage(platform::Event* event = nullptr) override;
    virtual void initUI();
    virtual void checkOS();
    virtual void handleDesktop();
    virtual void handleIOS() {}
    virtual void handleAndroid();
    void initWithLibrary() override;
    // Subclasses make `intro` before this runs.
    virtual void initIntro();
    virtual void initControls() {}
    virtual void handleAndroidDeactivate();
    // The platform keeps no statistics overlay; this only notes the request.
    void debug();

    std::shared_ptr<interfaces::IMasterContainer> masterContainer;
    std::shared_ptr<interfaces::ZAvuzIntro> intro;

private:
    void introComplete(platform::Event& event);
};

}  // namespace orvo::vellix::swf
