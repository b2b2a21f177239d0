#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace window_bench {

// A virtual X server of its own (Xvfb on a display it picks), with what a person does at a screen: find a
// window, look at it, move the pointer, click. Clicks go through the server's test extension, so the
// program sees them exactly as real ones.
class VirtualScreen {
public:
    static constexpr int WIDTH = 1280, HEIGHT = 1024;

    VirtualScreen();  // throws std::runtime_error when no server starts
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& displayName() const { return _name; }

    struct Place {
        Window window = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The viewable top-level window with this title; window 0 when there is none yet.
    Place findWindow(const std::string& title);

    void movePointer(int screenX, int screenY);
    void click(int screenX, int screenY);  // press and release of the left button there

    // The window's pixels as 0x00RRGGBB, rows top to bottom; false when it cannot be read.
    bool grab(const Place& place, std::vector<uint32_t>& pixels);

private:
    void releaseImage();

    pid_t _server = -1;
    std::string _name;
    Display* _display = nullptr;
    XImage* _image = nullptr;
    XShmSegmentInfo _shm{};
    int _imageWidth = 0, _imageHeight = 0;
};

}  // namespace window_bench
