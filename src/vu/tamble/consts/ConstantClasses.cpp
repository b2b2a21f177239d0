/*
 * Publishes the course colours in the registry, first each under its own dotted name as a number,
 * then all six together as one list value.
 */
#include "vu/tamble/consts/ConstantClasses.hpp"

#include <string>

#include "vu/tamble/consts/Colors.hpp"

namespace vu::tamble::consts {

void registerConstantClasses(platform::ClassRegistry& r) {
    const std::pair<const char*, uint32_t> colours[] = {
        {"GREEN", Colors::GREEN}, {"YELLOW", Colors::YELLOW}, {"RED", Colors::RED},
        {"BLUE", Colors::BLUE},   {"ORANGE", Colors::ORANGE}, {"PINK", Colors::PINK}};
    for (const auto& [name, rgb] : colours)
        r.addConstant(std::string("Colors.") + name, platform::Value(rgb));
    platform::Value::List all;
    // Copies the order of ALL, so entry 0 is GREEN and entry 5 is PINK.
    for (uint32_t rgb : Colors::ALL) all.emplace_back(rgb);
    r.addConstant("Colors.ALL", platform::Value(std::move(all)));
}

}  // namespace vu::tamble::consts
