#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IModeBehaviour.hpp"
#include "platform/core/Value.hpp"

namespace orvo::display::behaviours::mode {

// The base of every mode: keeps what it changes and what it shows; applying it does nothing here.
// The owner is held weakly, as the owner holds its mode.
class Mode : public virtual interfaces::IModeBehaviour {
public:
    explicit Mode(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

    void apply() override;
    void setOwner(const std::shared_ptr<platform::DisplayObject>& owner) override;
    void setData(const platform::Value& data) override;

protected:
    std::shared_ptr<platform::DisplayObject> owner() const { return _owner.lock(); }

    std::weak_ptr<platform::DisplayObject> _owner;
    platform::Value _data;
};

}  // namespace orvo::display::behaviours::mode
