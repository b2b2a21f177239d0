#include "orvo/events/ComponentEvent.hpp"

#include <gtest/gtest.h>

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
    EXPECT_STREQ(ComponentEvent::UPDATED, "updated");
    EXPECT_STREQ(ComponentEvent::SELECTED, "selected");
    EXPECT_STREQ(ComponentEvent::DESELECTED, "deselected");
}

TEST(ComponentEventTest, CarriesItsDataThroughADispatch) {
    auto sender = std::make_shared<platform::EventDispatcher>();
    platform::Value seen;
    sender->addEventListener(ComponentEvent::UPDATED,
                             [&](platform::Event& e) { seen = static_cast<ComponentEvent&>(e).data; });
    platform::Record data;
    data.set("selected", true);
    sender->dispatchEvent(ComponentEvent(ComponentEvent::UPDATED, data));
    ASSERT_TRUE(seen.isRecord());
    EXPECT_EQ(seen.asRecord().get("selected"), platform::Value(true));
}

TEST(ButtonBarEventTest, CarriesTheButtonAndItsDownFlag) {
    EXPECT_STREQ(ButtonBarEvent::BUTTON_INTERACTION, "buttonInteraction");
    EXPECT_TRUE(ButtonBarEvent(ButtonBarEvent::BUTTON_INTERACTION).data.isNull());

    ButtonBarEvent event(ButtonBarEvent::BUTTON_INTERACTION,
                         ButtonBarEvent::dataFor(ButtonBarButtons::WORDLIST, false));
    const auto& data = event.data.asRecord();
    EXPECT_EQ(data.get("button"), platform::Value(7));
    EXPECT_EQ(data.get("isDown"), platform::Value(false));
}

}  // namespace
