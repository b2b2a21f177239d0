#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/interfaces/IButtonBar.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/swf/CoreSWF.hpp"
#include "orvo/vellix/utils/SWFPathManager.hpp"

namespace orvo::vellix::swf {

// The base of every content movie. Frame 1 is the props frame, holding the props clip; page p is frame
// p + 1. On its first arrival on the stage the movie takes its props clip, counts its pages and has its
// place in the content tree worked out; once that is known it records itself as the shown movie, enters
// page 1 and sends "activate". It turns pages on request, rests on page 1 when deactivated and can be
// shown again. Opened by itself (its parent is the stage) it sets the stage up, loads the component
// library and runs its own button bar. Abstract: only subclasses are made.
class ExternalSWF : public CoreSWF, public interfaces::IExternalSWF, public interfaces::IMainApplication {
public:
    // The ready notice, sent from the movie once it stands on page 1.
    static constexpr const char* ACTIVATE = "activate";

    ExternalSWF();

    void buttonBarRequest(platform::Event& event);
    void gotoPage(int page) override;
    void activate() override;
    void deactivate() override;
    void destroy() override;
    void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& object) override;
    void quit() override;

    std::string path() const override;
    std::string pathToParent() const override;
    std::string pathToPrevious() const override;
    std::string pathToNext() const override;
    bool isFirst() const override;
    bool isLast() const override;
    int numPages() const override { return _numPages; }
    int currentPage() const override { return _currentPage; }
    platform::Value getProp(const std::string& name) const override;

    bool isIndividual() const { return _isIndividual; }
    const std::shared_ptr<interfaces::IButtonBar>& getButtonBar() const { return buttonBar; }

protected:
    void enforceAbstractClasses() const override;
    void initWithStage(platform::Event* event = nullptr) override;
    void setup();
    void pathPropertiesSet();
    void initWithLibrary() override;
    // Subclasses add their own parts first, then call this: in individual mode the movie's own bar.
    virtual void initComponents();
    void setupForNewPage();
    // True only while the movie is made ready for the first time: parts added in initComponents then stay
    // for every later showing.
    bool isFirstShowing() const { return _showings == 1; }

    std::shared_ptr<interfaces::IButtonBar> buttonBar;
    std::shared_ptr<interfaces::ILibraryComponent> titleBar;
    bool _isIndividual = false;
    std::shared_ptr<interfaces::IProps> props;
    int _numPages = 0;
    int _currentPage = 0;
    std::shared_ptr<utils::SWFPathManager> pathManager;

private:
    void takeProps();
    void listenForStage();

    bool _pathsSet = false;
    int _showings = 0;
};

}  // namespace orvo::vellix::swf
