#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

// Reads SVG path data (M L H V C S Q T A Z, absolute and relative) into segments. Relative commands are
// relative to the current point; a first relative move is taken as absolute. Arcs become cubic pieces.
// Every error is an ArgumentError naming the byte offset where the data went wrong.
class SvgPathParser {
public:
    explicit SvgPathParser(std::string_view data) : _s(data) {}

    std::vector<PathSegment> parse();
    // The current point once the data is read: where the pen stands after it.
    Point end() const { return _cur; }

private:
    static bool isCommand(char c);
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void fail(const std::string& what, size_t at) const;
    void skipSpaces();
    // Whitespace with at most one comma between arguments.
    void skipSeparator();
    bool atNumber() const;
    double number();
    bool flag();
    Point checked(Point p, size_t at) const;
    void emit(PathSegment::Op op, Point a = {}, Point b = {}, Point c = {});
    void runCommand(char c);
    Point reflect() const;
    void arc(Point p0, double rx, double ry, double rotationDeg, bool large, bool sweep, Point p1, size_t at);

    std::string_view _s;
    size_t _i = 0;
    std::vector<PathSegment> _out;
    Point _cur, _start, _lastCtrl;
    char _command = 0;  // the last command letter, repeated by bare numbers
    char _prev = 0;     // the last command, upper case, for the smooth curve reflections
};

}  // namespace platform
