#pragma once

#include <string>

#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Value.hpp"

namespace vu::tamble::props {

// The course's settings table: every fixed setting of the course and the empty run-time ones, installed in
// the settings store by the course's document classes. Fixed entries are read-only.
class TambleProps1b : public platform::Object, public orvo::vellix::interfaces::IProps {
public:
    // The movie-file extension of the platform's movie descriptions.
    static constexpr const char* MOVIE_EXTENSION = ".json";

    // One content movie carries its own build with the sub-menu turned off; it only counts when that movie
    // runs by itself, as the application's table is installed first.
    explicit TambleProps1b(bool buttonbarSubmenuDisabled = false);

    platform::Value getProp(const std::string& name) const final;
    void setProp(const std::string& name, platform::Value value) final;

private:
    orvo::vellix::utils::PropsFields _fields;
};

}  // namespace vu::tamble::props
