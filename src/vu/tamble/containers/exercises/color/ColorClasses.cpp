/*
 * Registers the colouring classes by name: the palette and its two kinds of button, the areas, and
 * the free exercise with its two judging kinds. Each entry ties a library name to a C++ class, its
 * base and the settings it accepts. The bases are given as strings, so they must match the names
 * used where those classes are registered.
 */
#include "vu/tamble/containers/exercises/color/ColorClasses.hpp"

#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorButtonWithContent.hpp"
#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithID.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/containers/exercises/color/ColorPalette.hpp"
#include "vu/tamble/containers/exercises/color/ColorableObject.hpp"
#include "vu/tamble/containers/exercises/color/ColorableObjectWithID.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::exercises::color {

void registerColorClasses(platform::ClassRegistry& r) {
    using library::Library;
    // Only the common prefix of the button classes; the class name is appended at each use.
    const std::string buttons = "orvo.vellix.display.components.buttons.";
    const std::string colorButton = "vu.tamble.interfaces.IColorButton";
    // Declared as a kind of ICoreMC, so both palette buttons, which have different bases, share
    // one contract.
    r.declare(colorButton, true).implements("orvo.interfaces.ICoreMC");
    r.define<ColorPalette>(Library::COLOR_PALETTE)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .field("colorsOrder", &ColorPalette::colorsOrder);
    r.define<ColorButton>(Library::COLOR_BUTTON).base(buttons + "SimpleButton").implements(colorButton);
    r.define<ColorButtonWithContent>(Library::COLOR_BUTTON_WITH_CONTENT)
        .base(buttons + "ButtonWithContent")
        .implements(colorButton)
        .property("sound", &ColorButtonWithContent::setSound);
    // Areas are declared solvable, which is what lets an exercise count them among its items.
    r.define<ColorableObject>(Library::COLORABLE_OBJECT)
        .base(buttons + "ButtonWithContent")
        .implements("vu.tamble.interfaces.ISolvable")
        .property("sound", &ColorableObject::setSound);
    r.define<ColorableObjectWithID>(Library::COLORABLE_OBJECT_WITH_ID).base(Library::COLORABLE_OBJECT);
    r.define<ColorExercise>(Library::COLOR_EXERCISE).base("vu.tamble.containers.exercises.TambleExercise");
    // The two judging kinds build on the free exercise, and each adds one settings list. The
    // entries of colorIDs are matched to the areas by position, so their order matters.
    r.define<ColorExerciseWithID>(Library::COLOR_EXERCISE_WITH_ID)
        .base(Library::COLOR_EXERCISE)
        .property("colorIDs", &ColorExerciseWithID::setColorIDs);
    r.define<ColorExerciseWithSolution>(Library::COLOR_EXERCISE_WITH_SOLUTION)
        .base(Library::COLOR_EXERCISE)
        .property("correctObjects", &ColorExerciseWithSolution::setCorrectObjects);
}

}  // namespace vu::tamble::containers::exercises::color
