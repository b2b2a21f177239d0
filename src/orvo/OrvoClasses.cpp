/*
 * Fills a class registry with the names that movie data may use for this layer, giving each its
 * base, its contracts and, where objects can be made from it, its C++ type. registerOrvoClasses
 * runs one helper per family, from contracts and constants through clips and buttons to the card
 * game. The helpers share nothing but the registry and refer to one another's entries by text, so
 * a name has to be spelled the same wherever it appears. Entries made with define carry a C++
 * type, while those made with declare are contracts or bases known by name only.
 */
#include "orvo/OrvoClasses.hpp"

#include "orvo/display/components/buttons/CoreButton.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/display/core/Graphic.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "orvo/vellix/containers/MasterContainer.hpp"
#include "orvo/vellix/containers/games/cardgame/Card.hpp"
#include "orvo/vellix/containers/games/cardgame/CardGame.hpp"
#include "orvo/vellix/containers/menus/NavigationMenu.hpp"
#include "orvo/vellix/containers/menus/buttons/NaviButtonWithContent.hpp"
#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"
#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "orvo/vellix/display/components/Page.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithSound.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "orvo/vellix/display/components/buttons/misc/ButtonIcon.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/Titlebar.hpp"
#include "orvo/vellix/library/Placeholder.hpp"

namespace orvo {

namespace {

// Shared by several helpers so that the base's name has one spelling. Its own entry is made in
// registerClips, which therefore runs before the button, bar and title bar helpers.
constexpr const char* CORE_MC = "orvo.display.core.CoreMC";

// Contracts have no C++ type behind them here. Entries declared with true are named by others
// through implements, not through base.
void registerContracts(platform::ClassRegistry& r) {
    r.declare("orvo.interfaces.ICoreMC", true);
    r.declare("orvo.display.behaviours.interfaces.IAnimatable", true);
    r.declare("orvo.vellix.interfaces.IProps", true);
    r.declare("orvo.vellix.interfaces.ILibraryComponent", true);
    r.declare("orvo.vellix.interfaces.IMainApplication", true);
    r.declare("orvo.vellix.interfaces.IMasterContainer", true);
    r.declare("orvo.vellix.interfaces.IRefreshObserver", true);
    r.declare("orvo.vellix.interfaces.IExternalSWF", true).implements("orvo.interfaces.ICoreMC");
    r.declare("orvo.vellix.interfaces.IButtonBar", true)
        .implements("orvo.vellix.interfaces.ILibraryComponent");
    r.declare("orvo.vellix.interfaces.IComponentWithPH", true)
        .implements("orvo.vellix.interfaces.ILibraryComponent");
    // The contracts form a chain: IControllerWithPH names IComponentWithPH, which names
    // ILibraryComponent. A class that lists only the first is linked to the other two through
    // these entries, so removing a link changes what is recorded for such classes.
    r.declare("orvo.vellix.interfaces.IControllerWithPH", true)
        .implements("orvo.vellix.interfaces.IComponentWithPH");
    r.declare("orvo.vellix.interfaces.IPlaceholder", true);
    r.declare("orvo.vellix.interfaces.ILibrary", true);
}

// Constants are keyed by the short class name, as in "ButtonState.UP", although the classes are
// declared under their full names. Each value wraps the object that the C++ constant already
// refers to, first converted to a pointer to the common Object type.
void registerEnumerations(platform::ClassRegistry& r) {
    using orvo::enum_::states::ButtonState;
    using orvo::enum_::states::VideoState;
    // The state classes are declared without a C++ type, so data gets their values through the
    // constants below and not by making new ones.
    r.declare("orvo.enum.Enum");
    r.declare("orvo.enum.states.ButtonState").base("orvo.enum.Enum");
    r.declare("orvo.enum.states.VideoState").base("orvo.enum.Enum");
    r.addConstant("ButtonState.UP", platform::Value(std::shared_ptr<platform::Object>(ButtonState::UP)));
    r.addConstant("ButtonState.DOWN", platform::Value(std::shared_ptr<platform::Object>(ButtonState::DOWN)));
    r.addConstant("ButtonState.DISABLED",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonState::DISABLED)));
    r.addConstant("VideoState.STOPPED",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::STOPPED)));
    r.addConstant("VideoState.PLAYING",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::PLAYING)));
    r.addConstant("VideoState.PAUSED",
                  platform::Value(std::shared_ptr<platform::Object>(VideoState::PAUSED)));
    r.addConstant("VideoState.RESET", platform::Value(std::shared_ptr<platform::Object>(VideoState::RESET)));
}

// Enters the clip classes that later helpers build on, such as ComponentWithPH and
// ControllerWithPH, and then the movie bases and the placeholder rules.
void registerClips(platform::ClassRegistry& r) {
    // Abstract: declared without a factory, so data can never make one.
    r.declare(CORE_MC).base("platform.display.TimelineClip");
    r.define<display::core::Graphic>("orvo.display.core.Graphic").base(CORE_MC);
    r.define<vellix::display::components::Page>("orvo.vellix.display.components.Page").base(CORE_MC);
    // The base and contracts are stated by hand as text. Nothing here derives them from the C++
    // class, so a change to its inheritance has to be repeated in this entry.
    r.define<vellix::display::components::ComponentWithPH>("orvo.vellix.display.components.ComponentWithPH")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.IComponentWithPH")
        .implements("orvo.vellix.interfaces.IRefreshObserver");
    r.define<vellix::display::components::ControllerWithPH>("orvo.vellix.display.components.ControllerWithPH")
        .base("orvo.vellix.display.components.ComponentWithPH")
        .implements("orvo.vellix.interfaces.IControllerWithPH");
    r.define<vellix::library::Placeholder>("orvo.vellix.library.Placeholder")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.IPlaceholder");
    // Abstract movie bases: content movies and the application derive from them.
    r.declare("orvo.vellix.swf.CoreSWF").base(CORE_MC);
    // ExternalSWF carries both the external movie and the main application contract, while MainSWF
    // below carries only the second. Both reach CoreMC by way of CoreSWF.
    r.declare("orvo.vellix.swf.ExternalSWF")
        .base("orvo.vellix.swf.CoreSWF")
        .implements("orvo.vellix.interfaces.IExternalSWF")
        .implements("orvo.vellix.interfaces.IMainApplication");
    r.declare("orvo.vellix.interfaces.ZAvuzIntro", true);
    r.declare("orvo.vellix.swf.MainSWF")
        .base("orvo.vellix.swf.CoreSWF")
        .implements("orvo.vellix.interfaces.IMainApplication");
    // Unlike the movie bases above, this one is defined with a C++ type, so it can be made under
    // its own name.
    r.define<vellix::containers::MasterContainer>("orvo.vellix.containers.MasterContainer")
        .base("orvo.vellix.swf.CoreSWF")
        .implements("orvo.vellix.interfaces.IMasterContainer");
    // Placeholders of the data take this class unless their symbol names a subclass; their one script is
    // the "setup" call.
    r.setKindClass("placeholder", "orvo.vellix.library.Placeholder");
    // The call ties the verb to no class or kind; only the handler links "setup" to placeholders.
    r.addScriptVerb("setup", &vellix::library::Placeholder::runSetupScript);
}

// Two lines of buttons meet here. ButtonWithIcon descends from CoreButton and so from IButton,
// while SimpleButton and ButtonWithContent descend from the placeholder components and have no
// link to IButton in these entries.
void registerButtons(platform::ClassRegistry& r) {
    using namespace vellix::display::components::buttons;
    const std::string core = "orvo.display.components.buttons.CoreButton";
    // A prefix that ends in a dot, so placed + "misc.ButtonIcon" gives
    // "orvo.vellix.display.components.buttons.misc.ButtonIcon".
    const std::string placed = "orvo.vellix.display.components.buttons.";
    r.declare("orvo.interfaces.IButton", true);
    r.declare(core).base(CORE_MC).implements("orvo.interfaces.IButton");  // abstract
    r.define<misc::ButtonIcon>(placed + "misc.ButtonIcon").base(CORE_MC);
    // IComponentWithPH is listed explicitly because the CoreButton base does not bring it. The
    // field entry names the member iconType itself, whereas the sound property further down goes
    // through a setter.
    r.define<ButtonWithIcon>(placed + "ButtonWithIcon")
        .base(core)
        .implements("orvo.vellix.interfaces.IComponentWithPH")
        .field("iconType", &ButtonWithIcon::iconType);
    r.define<SimpleButton>(placed + "SimpleButton").base("orvo.vellix.display.components.ComponentWithPH");
    r.define<ButtonWithContent>(placed + "ButtonWithContent")
        .base("orvo.vellix.display.components.ControllerWithPH");
    // Its line of bases is ButtonWithContent, ControllerWithPH, ComponentWithPH, CoreMC. Setting
    // "sound" from data calls setSound, so whatever that setter does also happens for values from
    // data.
    r.define<ButtonWithSound>(placed + "ButtonWithSound")
        .base(placed + "ButtonWithContent")
        .property("sound", &ButtonWithSound::setSound);
}

// Both navigation buttons share the INavigationButton contract but not a button base: one extends
// SimpleButton, the other ButtonWithContent.
void registerMenus(platform::ClassRegistry& r) {
    using namespace vellix::containers::menus;
    // Repeats the prefix used in registerButtons and must stay equal to it, since the two base
    // names built from it refer to entries made there.
    const std::string placed = "orvo.vellix.display.components.buttons.";
    r.declare("orvo.vellix.interfaces.INavigationButton", true)
        .implements("orvo.display.behaviours.interfaces.IAnimatable")
        .implements("orvo.vellix.interfaces.ILibraryComponent");
    r.define<buttons::NavigationButton>("orvo.vellix.containers.menus.buttons.NavigationButton")
        .base(placed + "SimpleButton")
        .implements("orvo.vellix.interfaces.INavigationButton");
    r.define<buttons::NaviButtonWithContent>("orvo.vellix.containers.menus.buttons.NaviButtonWithContent")
        .base(placed + "ButtonWithContent")
        .implements("orvo.vellix.interfaces.INavigationButton");
    r.define<NavigationMenu>("orvo.vellix.containers.menus.NavigationMenu")
        .base("orvo.vellix.display.components.ControllerWithPH");
}

// Enters the title bar with its quit button, and the screens. IModable is declared here, next to
// the one class in this layer's entries that lists it.
void registerTitlebar(platform::ClassRegistry& r) {
    using namespace vellix::display;
    r.declare("orvo.display.behaviours.interfaces.IModable", true);
    r.define<titlebar::Titlebar>("orvo.vellix.display.titlebar.Titlebar")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.ILibraryComponent")
        .implements("orvo.display.behaviours.interfaces.IModable");
    r.define<titlebar::QuitButton>("orvo.vellix.display.titlebar.QuitButton")
        .base("orvo.display.components.buttons.CoreButton");
    // Screen is defined with a C++ type, so it can be made itself as well as serve as the base of
    // QuitScreen.
    r.define<screens::Screen>("orvo.vellix.display.screens.Screen")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.ILibraryComponent")
        .implements("orvo.display.behaviours.interfaces.IAnimatable");
    r.define<screens::QuitScreen>("orvo.vellix.display.screens.QuitScreen")
        .base("orvo.vellix.display.screens.Screen");
}

// The bar's bases: abstract, so only the course's subclasses are made.
void registerButtonBar(platform::ClassRegistry& r) {
    // Joins two contracts from different helpers: IAnimatable comes from registerContracts and
    // IButton from registerButtons, so both have to run before this one.
    r.declare("orvo.vellix.interfaces.IButtonBarButton", true)
        .implements("orvo.display.behaviours.interfaces.IAnimatable")
        .implements("orvo.interfaces.IButton");
    r.declare("orvo.vellix.display.buttonbar.ButtonBar")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.IButtonBar");
    r.declare("orvo.vellix.display.buttonbar.buttons.ButtonBarButton")
        .base("orvo.display.components.buttons.CoreButton")
        .implements("orvo.vellix.interfaces.IButtonBarButton");
}

// The names come from the classes' own CLASS_NAME constants, so C++ code that uses those constants
// cannot drift from the registry. The card IDs arrive through setCardIDs.
void registerCardGame(platform::ClassRegistry& r) {
    using namespace vellix::containers::games::cardgame;
    r.define<Card>(Card::CLASS_NAME).base("orvo.vellix.display.components.buttons.SimpleButton");
    r.define<CardGame>(CardGame::CLASS_NAME)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .property("cardIDs", &CardGame::setCardIDs);
}

}  // namespace

// The order puts every name of this layer into the registry before another entry refers to it:
// contracts first, then clips, then the buttons that the bar, menus, title bar and cards extend. A
// new family belongs after the helpers whose names it uses. CoreMC's base, TimelineClip, is not
// entered here and has to come from the platform's own classes.
void registerOrvoClasses(platform::ClassRegistry& registry) {
    registerContracts(registry);
    registerEnumerations(registry);
    registerClips(registry);
    registerButtons(registry);
    registerButtonBar(registry);
    registerMenus(registry);
    registerTitlebar(registry);
    registerCardGame(registry);
}

}  // namespace orvo
