#pragma once

namespace orvo::vellix::interfaces {

// Marks what the component library may create and hand out.
class ILibraryComponent {
public:
    virtual ~ILibraryComponent() = default;
};

}  // namespace orvo::vellix::interfaces
