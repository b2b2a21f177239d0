/*
 * Gives the movie classes the settings they read through AppPropsManager, kept in one PropsFields
 * table of fixed and writable entries. install() empties the manager and then hands it a new
 * table, so values written by an earlier test are gone. The fixture folder comes from the
 * COURSE_SOURCE_DIR macro, which the build has to define for this header to compile.
 */
#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "platform/core/Object.hpp"

namespace orvo_test {

// The settings table the framework reads, with the course's values, for tests of the content tree.
class ContentTreeSettings : public platform::Object, public orvo::vellix::interfaces::IProps {
public:
    explicit ContentTreeSettings(const std::string& library = "library.json") {
        using C = orvo::vellix::consts::CommonProps;
        _fields.addFixed(C::WIDTH, 1024);
        _fields.addFixed(C::HEIGHT, 768);
        _fields.addFixed(C::SWF_HEIGHT, 768);
        _fields.addFixed(C::FRAME_RATE, 24);
        _fields.addFixed(C::COLOR, 0x1A6AA0u);
        _fields.addFixed(C::STAGE_COLOR, 0xDDFAFBu);
        _fields.addFixed(C::LIBRARY, library);
        _fields.addFixed(C::EXTERNAL_SWF_FOLDER, "externalSWF");
        _fields.addFixed(C::DEFAULT_SWF_NAME, "root.json");
        // Starts at false instead of null, so a read before any write still gives a boolean.
        _fields.addWritable(C::IS_DESKTOP, false);
        // These names are declared without a value: PropsFields refuses a write to a name it does
        // not know.
        for (const char* name :
             {C::HAS_TOUCHSCREEN, C::STAGE_REF, C::OS, C::MAIN, C::PATH_TO_ROOT, C::CURRENT_SWF_PATH})
            _fields.addWritable(name);
    }
    platform::Value getProp(const std::string& name) const override { return _fields.get(name); }
    void setProp(const std::string& name, platform::Value value) override {
        _fields.set(name, std::move(value));
    }

    static void install(const std::string& library = "library.json") {
        // The reset has to come first, because the manager keeps the first object it is given and
        // ignores later ones.
        orvo::vellix::utils::AppPropsManager::reset();
        orvo::vellix::utils::AppPropsManager::setPropsObject(std::make_shared<ContentTreeSettings>(library));
    }

private:
    orvo::vellix::utils::PropsFields _fields;
};

// The fixture tree in the installation-folder layout.
inline std::string contentTreeFolder() {
    return std::string(COURSE_SOURCE_DIR) + "/tests/fixtures/content-tree";
}

}  // namespace orvo_test
