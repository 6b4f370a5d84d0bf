// SPDX-License-Identifier: MIT
// Xlib helpers of the process tests and the benchmark.
#include "xsession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace xs {
namespace {

// The length counts 32-bit units, so at most 16384 bytes are read. A property of another type or
// format gives an empty string, yet its buffer is still freed.
std::string TextProperty(Display* d, Window w, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actual, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (actual == type && format == 8) text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return text;
}

std::string Title(Display* d, Window w) {
    std::string title = TextProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False));
    if (title.empty()) title = TextProperty(d, w, XA_WM_NAME, XA_STRING);
    return title;
}

pid_t PidOf(Display* d, Window w) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &actual, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits, so the value
        // is read as unsigned long and not as a 32-bit integer.
        if (format == 32 && count == 1) pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

bool HasWmState(Display* d, Window w) {
    Atom wmState = XInternAtom(d, "WM_STATE", False);
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The type comes back as None when the property does not exist, so asking for any type tests
    // for presence alone; the value is never looked at.
    bool has = XGetWindowProperty(d, w, wmState, 0, 1, False, AnyPropertyType, &actual, &format, &count, &after,
                                  &data) == Success &&
               actual != None;
    if (data != nullptr) XFree(data);
    return has;
}

bool AcceptsDelete(Display* d, Window w) {
    Atom* protocols = nullptr;
    int count = 0;
    bool accepts = false;
    if (XGetWMProtocols(d, w, &protocols, &count) != 0) {
        Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
        for (int i = 0; i < count; ++i) accepts = accepts || protocols[i] == del;
        XFree(protocols);
    }
    return accepts;
}

// Returns false before touching the output when the window has no attributes or is not viewable.
bool Describe(Display* d, Window w, TopWindow& out) {
    XWindowAttributes attrs;
    if (XGetWindowAttributes(d, w, &attrs) == 0 || attrs.map_state != IsViewable) return false;
    out.Id = w;
    out.Title = Title(d, w);
    out.Pid = PidOf(d, w);
    out.Width = attrs.width;
    out.Height = attrs.height;
    out.Border = attrs.border_width;
    // With a border of 2 and an inner origin at (102, 52), the point (-2, -2) translates to (100,
    // 50) on the root. The child is an output the call demands; it is not used.
    Window child = 0;
    // The outer edge: the border lies outside the window's own origin.
    XTranslateCoordinates(d, w, attrs.root, -attrs.border_width, -attrs.border_width, &out.X, &out.Y, &child);
    out.AcceptsDelete = AcceptsDelete(d, w);
    return true;
}

}  // namespace

// Walks the root's children in the order XQueryTree lists them, bottom to top, and swaps a frame
// for the client inside it before describing it.
std::vector<TopWindow> ViewableTopWindows(Display* d) {
    std::vector<TopWindow> result;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &count) == 0) return result;
    for (unsigned int i = 0; i < count; ++i) {
        Window w = children[i];
        // A window manager's frame holds the client one level down.
        if (!HasWmState(d, w)) {
            Window r = 0, p = 0, *inner = nullptr;
            unsigned int n = 0;
            if (XQueryTree(d, w, &r, &p, &inner, &n) != 0) {
                // If no inner window carries WM_STATE, w stays the root's child itself, which is
                // how windows are found when no window manager runs. With several matches the last
                // one wins.
                for (unsigned int k = 0; k < n; ++k) {
                    if (HasWmState(d, inner[k])) w = inner[k];
                }
                if (inner != nullptr) XFree(inner);
            }
        }
        TopWindow top;
        // A window with neither title nor process id cannot be matched to a program and is
        // dropped; either one is enough to keep it.
        if (Describe(d, w, top) && (!top.Title.empty() || top.Pid != 0)) result.push_back(top);
    }
    if (children != nullptr) XFree(children);
    return result;
}

bool RequestClose(Display* d, Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window. True means only
    // that the event was sent, not that the program agreed to close.
    const Status sent = XSendEvent(d, w, False, NoEventMask, &event);
    // Xlib buffers requests, so without the flush the event could wait here until some later call.
    XFlush(d);
    return sent != 0;
}

long PixelAt(Display* d, Window w, int x, int y) {
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // The mask drops bits above the 24 colour bits, so a pixel lies between 0 and 0xFFFFFF and
    // cannot be mistaken for -1.
    return static_cast<long>(pixel & 0xFFFFFF);
}

pid_t Spawn(const std::vector<std::string>& argv, bool quiet) {
    std::vector<char*> args;
    // The pointers borrow the caller's strings, which stay alive through the fork; execv needs the
    // null entry that follows them.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Set after the fork, so the parent's own environment keeps its value.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
        }
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the parent sees status 127 through WaitExit.
        _exit(127);
    }
    return pid;
}

bool WaitExit(pid_t pid, int timeoutMs, int& status) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Polling comes before the deadline check, so a timeout of 0 still looks once. Success
        // reaps the child, so a second wait for the same pid gets an error and returns false.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace xs
