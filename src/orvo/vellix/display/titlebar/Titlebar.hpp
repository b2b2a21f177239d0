#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IModable.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/interfaces/IModeResolver.hpp"
#include "orvo/vellix/utils/ScreensManager.hpp"

namespace orvo::vellix::display::titlebar {

// The strip on top of every content movie. It shows what the movie is through one mode, which its
// subclass's resolver picks from the movie's path when the title bar first reaches the stage in that
// movie, and it holds the quit button, which opens the quit screen unless the device has a touch screen
// (there the button stays hidden). The subclass sets the resolver and the quit screen's class in its
// constructor.
class Titlebar : public orvo::display::core::CoreMC,
                 public interfaces::ILibraryComponent,
                 public orvo::display::behaviours::interfaces::IModable {
public:
    Titlebar();

    void activate() override;
    void setMode(const std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour>& mode) override;

    const std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour>& currentMode() const {
        return mode;
    }

protected:
    virtual void quitClicked(platform::Event* event = nullptr);
    void initWithStage(platform::Event* event = nullptr) override;

    std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour> mode;
    std::shared_ptr<interfaces::IModeResolver> modeResolver;
    vellix::utils::ScreensManager::ScreenClass quitScreenClass;
    std::shared_ptr<QuitButton> quitButton;

private:
    void quitButtonClicked(platform::Event& event);
    // The path of the content movie this title bar stands in; empty outside one.
    std::string moviePath() const;
};

}  // namespace orvo::vellix::display::titlebar
