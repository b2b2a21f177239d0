/*
 * Checks the component event and the button bar event built on it, both alone and sent through a
 * dispatcher. The type text alone decides which listeners are called, while the data travels as a
 * generic value that listeners read back. Button data is packed by dataFor and unpacked by
 * buttonOf, so the two have to agree on its layout.
 */
#include "orvo/events/ComponentEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace {

using orvo::events::ComponentEvent;
using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::events::ButtonBarEvent;

TEST(ComponentEventTest, MadeWithATypeOnlyCarriesNullDataAndNeitherBubblesNorCancels) {
    for (const char* type : {ComponentEvent::UPDATED, ComponentEvent::SELECTED, ComponentEvent::DESELECTED}) {
        ComponentEvent event(type);
        EXPECT_EQ(event.type(), type);
        EXPECT_TRUE(event.data.isNull());
        EXPECT_FALSE(event.bubbles());
        EXPECT_FALSE(event.cancelable());
    }
}

// A story panel listens for "selected" and "deselected" on its bubbles and for "complete" on the same
// objects: each type reaches its own listener only, also beside the platform's types.
TEST(ComponentEventTest, EachTypeReachesOnlyItsOwnListeners) {
    // The list mixes types from three classes, so two constants with the same text would show up
    // as a listener called twice.
    const std::vector<std::string> types = {ComponentEvent::UPDATED, ComponentEvent::SELECTED,
                                            ComponentEvent::DESELECTED, platform::Event::COMPLETE,
                                            ButtonBarEvent::BUTTON_INTERACTION};
    auto sender = std::make_shared<platform::EventDispatcher>();
    std::vector<std::string> heard;
    for (const auto& type : types)
        sender->addEventListener(type, [&heard, type](platform::Event&) { heard.push_back(type); });
    for (const auto& type : types) {
        heard.clear();
        // The same event class is used for every type, which leaves the type text as the only
        // thing to tell the listeners apart.
        sender->dispatchEvent(ComponentEvent(type));
        EXPECT_EQ(heard, std::vector<std::string>{type});
    }
}

TEST(ComponentEventTest, CarriesItsDataThroughADispatch) {
    auto sender = std::make_shared<platform::EventDispatcher>();
    platform::Value seen;
    // The downcast holds because only a ComponentEvent is dispatched here. The data is copied out,
    // since the event is a temporary that is gone after the dispatch.
    sender->addEventListener(ComponentEvent::UPDATED,
                             [&](platform::Event& e) { seen = static_cast<ComponentEvent&>(e).data; });
    platform::Record data;
    data.set("selected", true);
    sender->dispatchEvent(ComponentEvent(ComponentEvent::UPDATED, data));
    ASSERT_TRUE(seen.isRecord());
    EXPECT_EQ(seen.asRecord().get("selected"), platform::Value(true));
}

// The master container and the shown movie read which button was tapped back out of the bar's event.
TEST(ButtonBarEventTest, CarriesTheButtonAndItsDownFlag) {
    EXPECT_TRUE(ButtonBarEvent(ButtonBarEvent::BUTTON_INTERACTION).data.isNull());
    // -1 stands for no button, both for a bar event without data and for an event of the base
    // class, so callers need no test of their own beforehand.
    EXPECT_EQ(ButtonBarEvent::buttonOf(ButtonBarEvent(ButtonBarEvent::BUTTON_INTERACTION)), -1);
    EXPECT_EQ(ButtonBarEvent::buttonOf(ComponentEvent(ComponentEvent::UPDATED)), -1);
    for (int button : {ButtonBarButtons::HOME, ButtonBarButtons::NEXT, ButtonBarButtons::WORDLIST,
                       ButtonBarButtons::AUDIOPLAYER})
        for (bool isDown : {false, true}) {
            ButtonBarEvent event(ButtonBarEvent::BUTTON_INTERACTION, ButtonBarEvent::dataFor(button, isDown));
            EXPECT_EQ(ButtonBarEvent::buttonOf(event), button);
            EXPECT_EQ(event.data.asRecord().get("isDown"), platform::Value(isDown)) << button;
        }
}

}  // namespace
