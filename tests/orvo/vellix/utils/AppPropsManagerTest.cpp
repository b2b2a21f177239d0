/*
 * Pins down the rules of the static AppPropsManager and of the PropsFields table behind its
 * settings object. A read or write goes through the manager to the installed TableProps and on to
 * its fields, which decide whether the name is known and may be written. The installed object is
 * shared by the whole process, so the fixture resets the manager around each test and each test
 * installs what it needs.
 */
#include "orvo/vellix/utils/AppPropsManager.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::PropsFields;
using platform::Value;

// A settings table in the shape the course's tables take: fixed sizes, writable run-time values.
class TableProps : public orvo::vellix::interfaces::IProps {
public:
    // The width is a parameter so that a test can tell two tables apart by reading it back.
    explicit TableProps(int width) {
        fields.addFixed(CommonProps::WIDTH, width);
        fields.addFixed(CommonProps::EXTERNAL_SWF_FOLDER, "externalSWF");
        fields.addWritable(CommonProps::IS_DESKTOP, false);
        // Declared without a value, so it reads as null until something is written.
        fields.addWritable(CommonProps::CURRENT_SWF_PATH);
    }
    Value getProp(const std::string& name) const override { return fields.get(name); }
    void setProp(const std::string& name, Value value) override { fields.set(name, std::move(value)); }

    PropsFields fields;
};

class AppPropsManagerTest : public ::testing::Test {
protected:
    // Reset on both sides: before, so that a table left by another suite is not taken for this
    // test's own, and after, so that none is left behind.
    void SetUp() override { AppPropsManager::reset(); }
    void TearDown() override { AppPropsManager::reset(); }
};

TEST_F(AppPropsManagerTest, ReadsAndWritesBeforeAnyInstallThrow) {
    EXPECT_FALSE(AppPropsManager::hasPropsObject());
    // With no table at all the error is a platform::Error; the tests of a bad name below ask for
    // ArgumentError.
    EXPECT_THROW(AppPropsManager::getProp(CommonProps::WIDTH), platform::Error);
    EXPECT_THROW(AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "x"), platform::Error);
}

TEST_F(AppPropsManagerTest, FirstInstalledObjectStaysWithItsWrittenValues) {
    AppPropsManager::setPropsObject(std::make_shared<TableProps>(1024));
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.json");

    // A content movie's own table arriving later changes nothing.
    auto later = std::make_shared<TableProps>(800);
    AppPropsManager::setPropsObject(later);
    // Null does not clear the installed object either; that takes reset().
    AppPropsManager::setPropsObject(nullptr);

    // 1024 comes from the first table; 800 would mean that the later one had replaced it.
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::WIDTH), Value(1024));
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH), Value("externalSWF/root.json"));
    // The write went to the installed table alone, so the later one still has its unset value.
    EXPECT_TRUE(later->getProp(CommonProps::CURRENT_SWF_PATH).isNull());
    // Never written by anyone: stays false.
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::IS_DESKTOP), Value(false));
}

TEST_F(AppPropsManagerTest, UnknownNamesAndFixedSettingsThrowAndChangeNothing) {
    AppPropsManager::setPropsObject(std::make_shared<TableProps>(1024));
    struct Case {
        const char* name;
        bool write;
    };
    // Reads fail for unknown names; writes fail for unknown names and also for fixed ones. The
    // trailing space in the second row shows that names are not trimmed.
    const Case cases[] = {
        {"width", false},  // names match exactly, case included
        {"WIDTH ", false},
        {"NO_SUCH_SETTING", false},
        {"NO_SUCH_SETTING", true},
        {CommonProps::WIDTH, true},  // fixed
        {CommonProps::EXTERNAL_SWF_FOLDER, true},
    };
    for (const auto& c : cases) {
        // Adds the name to a failure message, as the rows share the same two checks.
        SCOPED_TRACE(c.name);
        if (c.write)
            EXPECT_THROW(AppPropsManager::setProp(c.name, 1), platform::ArgumentError);
        else
            EXPECT_THROW(AppPropsManager::getProp(c.name), platform::ArgumentError);
    }
    // A refused write must leave the old value, so the 1 that was offered may not show up here.
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::WIDTH), Value(1024));
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER), Value("externalSWF"));
}

TEST_F(AppPropsManagerTest, RunTimeValuesAreOverwrittenFreely) {
    AppPropsManager::setPropsObject(std::make_shared<TableProps>(1024));
    for (const char* path :
         {"externalSWF/root.json", "externalSWF/{Unit 1}/root.json", "externalSWF/root.json"}) {
        // The third path equals the first, so going back to an earlier value is covered as well.
        AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, path);
        EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH), Value(path));
    }
}

TEST(PropsFieldsTest, ADuplicateDeclarationIsRefused) {
    PropsFields fields;
    fields.addFixed("WIDTH", 1024);
    // The kinds differ, fixed and then writable, yet the name may be declared just once; otherwise
    // a later declaration could open a fixed setting to writes.
    EXPECT_THROW(fields.addWritable("WIDTH"), platform::ArgumentError);
}

}  // namespace
