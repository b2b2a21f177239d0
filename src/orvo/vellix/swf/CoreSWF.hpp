#pragma once

#include <string>

#include "orvo/display/core/CoreMC.hpp"

namespace orvo::vellix::swf {

// The common base of the main movie, the content movies and the master container: a movie that never
// plays its own frames, with the component library load, the background, the border and the mask.
// Abstract: only subclasses are made.
class CoreSWF : public orvo::display::core::CoreMC {
public:
    CoreSWF();

protected:
    void enforceAbstractClasses() const override;

    // Loads the component library movie; initWithLibrary runs once it is held.
    void loadLibrary(const std::string& path);
    virtual void initWithLibrary() {}
    // A rectangle in the stage colour from (0, 0), the bottom child.
    void setBackground(double width, double height);
    // A 3-pixel outline in the frame colour that keeps its width however it is scaled, the top child.
    void drawBorder(double width, double height);
    // A rectangle from (0, 0) as the mask: nothing outside it shows.
    void setBounds(double width, double height);

    // The qualified class name behind a component identifier of the component library ("BUTTONBAR").
    // Throws when the library's table has no such identifier.
    static std::string componentIdentifier(const std::string& name);
    // A fixed colour setting as a colour.
    static uint32_t colorProp(const std::string& name);
    static double numberProp(const std::string& name);
};

}  // namespace orvo::vellix::swf
