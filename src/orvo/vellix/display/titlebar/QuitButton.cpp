/*
 * Builds the quit button with nothing beyond its CoreButton base.
 */
#include "orvo/vellix/display/titlebar/QuitButton.hpp"

namespace orvo::vellix::display::titlebar {

QuitButton::QuitButton() = default;

}  // namespace orvo::vellix::display::titlebar
