#include <gmock/gmock.h>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/library/PlacementFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieParser.hpp"

namespace orvo_test {
namespace {

using orvo::vellix::consts::CommonProps;
using orvo::vellix::library::LibraryManager;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::RefreshManager;
using ::testing::HasSubstr;

using ComponentWithPHTest = PlacementFixture;

template <class T>
std::shared_ptr<T> make(const std::string& className) {
    return std::dynamic_pointer_cast<T>(LibraryManager::getObject(className));
}

platform::Value params(const std::string& json) {
    return platform::MovieParser::parseValue(json, "params.json", platform::ClassRegistry::instance());
}

// Keys are copied onto the properties of the same name, the class's own and its bases'; unknown keys are
// ignored; what the params leave out keeps the constructor's value; a value of the wrong type names the key.
TEST_F(ComponentWithPHTest, InitWithParams_CopiesByNameIgnoresUnknownKeysAndNamesBadOnes) {
    struct Case {
        const char* params;
        const char* sound;
        int count;
        double alpha;
        const char* error;  // part of the message, or null
    } cases[] = {
        {R"({"sound": "sun.mp3", "nothing": 7})", "sun.mp3", 0, 1, nullptr},
        {R"({"count": 3, "alpha": 0.5})", "default.mp3", 3, 0.5, nullptr},
        {"null", "default.mp3", 0, 1, nullptr},
        {R"({})", "default.mp3", 0, 1, nullptr},
        {R"({"sound": 5})", "default.mp3", 0, 1, "property \"sound\""},
        {R"({"count": "three"})", "default.mp3", 0, 1, "property \"count\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        auto component = make<TestPlain>("test.Plain");
        ASSERT_TRUE(component);
        if (c.error) {
            try {
                component->initWithParams(params(c.params));
                ADD_FAILURE() << "no error";
            } catch (const platform::ArgumentError& e) {
                EXPECT_THAT(e.what(), HasSubstr(c.error));
            }
        } else {
            component->initWithParams(params(c.params));
        }
        EXPECT_EQ(component->sound, c.sound);
        EXPECT_EQ(component->count, c.count);
        EXPECT_DOUBLE_EQ(component->alpha(), c.alpha);
    }
}

// A plain component takes position and displayed size; a controller only the position; art of no size
// keeps its scale.
TEST_F(ComponentWithPHTest, SetBounds_PlainSizesControllerOnlyMoves) {
    struct Case {
        const char* className;
        bool sized;
        double scaleX, scaleY;
    } cases[] = {
        {"test.Plain", true, 2, 0.5},      // art 100 x 50
        {"test.Controller", false, 1, 1},  // keeps its own size
        {"test.Empty", false, 1, 1},       // no art to scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto component =
            std::dynamic_pointer_cast<platform::DisplayObject>(LibraryManager::getObject(c.className));
        auto placed = std::dynamic_pointer_cast<orvo::vellix::interfaces::IComponentWithPH>(component);
        ASSERT_TRUE(placed);
        double width = component->width(), height = component->height();
        placed->setBounds(platform::Rect::of(10, 20, 200, 25));
        EXPECT_DOUBLE_EQ(component->x(), 10);
        EXPECT_DOUBLE_EQ(component->y(), 20);
        EXPECT_DOUBLE_EQ(component->width(), c.sized ? 200 : width);
        EXPECT_DOUBLE_EQ(component->height(), c.sized ? 25 : height);
        EXPECT_DOUBLE_EQ(component->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(component->scaleY(), c.scaleY);
    }
}

// Registered for refresh once, from its first arrival on the stage, however often it comes back; after
// destroy a refresh no longer reaches it.
TEST_F(ComponentWithPHTest, Refresh_RegisteredOnceFromTheStageUntilDestroy) {
    auto component = make<TestPlain>("test.Plain");
    RefreshManager::refreshRequest();
    stage->addChild(component);
    stage->removeChild(component);
    stage->addChild(component);
    RefreshManager::refreshRequest();
    component->destroy();
    RefreshManager::refreshRequest();

    int refreshes = 0;
    for (const auto& line : Journal::lines) refreshes += line == "Plain1 refresh";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(RefreshManager::count(), 0u);
}

class TouchProps : public orvo::vellix::interfaces::IProps {
public:
    TouchProps() {
        fields.addWritable(CommonProps::HAS_TOUCHSCREEN, false);
        fields.addWritable(CommonProps::MAIN);
    }
    platform::Value getProp(const std::string& name) const override { return fields.get(name); }
    void setProp(const std::string& name, platform::Value value) override {
        fields.set(name, std::move(value));
    }
    orvo::vellix::utils::PropsFields fields;
};

class CachingMain : public platform::Object, public orvo::vellix::interfaces::IMainApplication {
public:
    void quit() override {}
    void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& object) override {
        cached.push_back(object);
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> cached;
};

// Only on a touch screen is the component handed to the running application for caching.
TEST_F(ComponentWithPHTest, CacheAsBmpMatrix_AsksTheApplicationOnTouchScreensOnly) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        AppPropsManager::reset();
        AppPropsManager::setPropsObject(std::make_shared<TouchProps>());
        auto main = std::make_shared<CachingMain>();
        AppPropsManager::setProp(CommonProps::MAIN, platform::Value(std::shared_ptr<platform::Object>(main)));
        AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, touch);
        auto component = make<TestPlain>("test.Plain");

        component->cache();

        ASSERT_EQ(main->cached.size(), touch ? 1u : 0u);
        if (touch) {
            EXPECT_EQ(main->cached[0], component);
        }
    }
    AppPropsManager::reset();
}

}  // namespace
}  // namespace orvo_test
