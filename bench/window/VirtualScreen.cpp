/*
 * Forks an Xvfb process, connects to it as an ordinary X client, and serves window lookup, pointer
 * input and pixel copies over that one connection. A Place from findWindow is a snapshot that grab
 * reads later, so it goes stale when the window moves, resizes or closes. Pointer coordinates are
 * the screen's, not the window's. grab keeps one shared-memory image between calls and rebuilds it
 * only when the size changes.
 */
#include "VirtualScreen.hpp"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace window_bench {

namespace {

bool titled(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    bool same = XFetchName(d, w, &name) && name && title == name;
    if (name) XFree(name);
    return same;
}

// Windows come and go while they are looked at (a course closing); such errors are no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would end the whole process. With this one, which holds process-wide,
    // the failed call returns zero and its caller tests that.
    return 0;
}

}  // namespace

VirtualScreen::VirtualScreen() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe for the X server");
    _server = fork();
    if (_server == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        std::string screen = std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24";
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and closing the pipe here leaves the parent with an empty number.
        _exit(127);
    }
    // The parent must drop its own write end, or a server that dies early would give no end of
    // file and the loop below would sit out its timeout.
    close(fds[1]);
    // The server writes its display number once it listens.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The ten seconds apply to each wait for a byte, not to the whole number. "5\n" gives ":5" as
    // the display name.
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    _name = ":" + number;
    _display = XOpenDisplay(_name.c_str());
    if (!_display) throw std::runtime_error("cannot open the virtual display " + _name);
    XSetErrorHandler(ignoreErrors);
    int event, error, major, minor;
    if (!XTestQueryExtension(_display, &event, &error, &major, &minor))
        throw std::runtime_error("the virtual display has no test extension for clicks");
}

VirtualScreen::~VirtualScreen() {
    // The order matters: detaching the image needs the connection, and closing the connection
    // needs a live server. waitpid then reaps the child.
    releaseImage();
    if (_display) XCloseDisplay(_display);
    if (_server > 0) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
}

VirtualScreen::Place VirtualScreen::findWindow(const std::string& title) {
    Window root = DefaultRootWindow(_display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Place found;
    if (!XQueryTree(_display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && !found.window; ++i) {
        XWindowAttributes a;
        // A window that vanished since the tree was read fails here and is skipped.
        if (!XGetWindowAttributes(_display, children[i], &a) || a.map_state != IsViewable) continue;
        if (!titled(_display, children[i], title)) continue;
        // Positions are relative to the parent, here the root, so they serve as screen
        // coordinates.
        found = {children[i], a.x, a.y, a.width, a.height};
    }
    if (children) XFree(children);
    return found;
}

void VirtualScreen::movePointer(int x, int y) {
    XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
    XFlush(_display);
}

void VirtualScreen::click(int x, int y) {
    // Button events carry no position, so the pointer has to move first.
    XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(_display, 1, False, CurrentTime);
    XFlush(_display);
}

void VirtualScreen::releaseImage() {
    if (!_image) return;
    XShmDetach(_display, &_shm);
    XDestroyImage(_image);
    shmdt(_shm.shmaddr);
    // A System V segment outlives its process unless it is removed.
    shmctl(_shm.shmid, IPC_RMID, nullptr);
    _image = nullptr;
}

bool VirtualScreen::grab(const Place& place, std::vector<uint32_t>& pixels) {
    if (!place.window) return false;
    if (!_image || _imageWidth != place.width || _imageHeight != place.height) {
        releaseImage();
        int screen = DefaultScreen(_display);
        _image = XShmCreateImage(_display, DefaultVisual(_display, screen), DefaultDepth(_display, screen),
                                 ZPixmap, nullptr, &_shm, place.width, place.height);
        if (!_image) return false;
        _shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(_image->bytes_per_line) * _image->height,
                            IPC_CREAT | 0600);
        _shm.shmaddr = _image->data = static_cast<char*>(shmat(_shm.shmid, nullptr, 0));
        _shm.readOnly = False;
        XShmAttach(_display, &_shm);
        _imageWidth = place.width;
        _imageHeight = place.height;
    }
    // Fails when part of the window lies off the screen; `pixels` is then left as it was.
    if (!XShmGetImage(_display, place.window, _image, 0, 0, AllPlanes)) return false;
    pixels.resize(static_cast<size_t>(place.width) * place.height);
    // Image rows may be padded to bytes_per_line, while `pixels` is packed, so rows are copied
    // singly.
    for (int y = 0; y < place.height; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * place.width,
                    _image->data + static_cast<size_t>(y) * _image->bytes_per_line,
                    static_cast<size_t>(place.width) * 4);
    // At depth 24 the top byte carries no colour; clearing it lets equal colours compare equal, as
    // 0xFF336699 becomes 0x00336699.
    for (auto& p : pixels) p &= 0x00FFFFFFu;
    return true;
}

}  // namespace window_bench
