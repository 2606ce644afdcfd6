// Times one start of a program under X: from just before exec until the X server maps a
// top-level window with the given title. Prints the milliseconds and ends the program.
//   cold_start_watch TITLE TIMEOUT_MS PROGRAM [ARGS...]
// Exit status 0 when the window was mapped, 1 on a timeout or an X error.
// COLD_START_SETTLE_MS=N lets the program run N ms more once the window is mapped (its first
// paint) and ends it with SIGTERM, so a profiler it runs under writes its counts.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

std::string title_of(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
    const std::pair<xcb_atom_t, xcb_atom_t> names[] = {{netName, utf8},
                                                       {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}};
    for (auto [prop, type] : names) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 256), nullptr);
        if (!r) continue;
        std::string t(static_cast<const char*>(xcb_get_property_value(r)),
                      xcb_get_property_value_length(r));
        std::free(r);
        if (!t.empty()) return t;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string want = argv[1];
    const int timeoutMs = std::atoi(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    xcb_flush(c);

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    bool seen = false;
    const int fd = xcb_get_file_descriptor(c);
    while (!seen) {
        const auto left =
            timeoutMs -
            std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!seen && title_of(c, m->window, netName, utf8) == want) seen = true;
            }
            std::free(e);
            if (seen) break;
        }
        if (xcb_connection_has_error(c)) break;
    }
    const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
    const char* settle = std::getenv("COLD_START_SETTLE_MS");
    bool ended = false;
    if (seen && settle && *settle) {
        ::usleep(static_cast<useconds_t>(std::atoi(settle)) * 1000);
        kill(child, SIGTERM);
        // A profiler writing its counts takes a while; one that hangs is ended all the same.
        for (int i = 0; i < 600 && !ended; ++i) {
            ended = waitpid(child, nullptr, WNOHANG) == child;
            if (!ended) ::usleep(50000);
        }
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    xcb_disconnect(c);
    if (!seen) {
        std::fprintf(stderr, "no window \"%s\" within %d ms\n", want.c_str(), timeoutMs);
        return 1;
    }
    std::printf("%.2f\n", ms);
    return 0;
}
