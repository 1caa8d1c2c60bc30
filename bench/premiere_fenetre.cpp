// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and watches the X server for its first window, with no hook
// in the program: the time until a window is mapped, the time until something
// is drawn in it (the first DAMAGE report inside it), the program's resident
// memory at that moment; then it ends the program from outside with SIGTERM,
// so that a program run under callgrind counts exactly its start-up.
//
// Usage: premiere_fenetre PROGRAM [ARGUMENT...]
// Prints: carte_ms=<ms> dessin_ms=<ms> rss_ko=<kB> pic_ko=<kB>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using horloge = std::chrono::steady_clock;

struct Rectangle {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool touche(int rx, int ry, int rl, int rh) const {
        return rx < x + largeur && x < rx + rl && ry < y + hauteur && y < ry + rh;
    }
};

// VmRSS or VmHWM of /proc/<pid>/status, in kB.
long memoire(pid_t pid, const char* cle) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(cle, 0) == 0)
            return std::strtol(ligne.c_str() + std::strlen(cle), nullptr, 10);
    return -1;
}

double ms(horloge::time_point debut, horloge::time_point fin) {
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: premiere_fenetre PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("premiere_fenetre: no X display\n", stderr);
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fputs("premiere_fenetre: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));

    // The creation, placing and mapping of top-level windows, and every
    // drawing on the screen (damage on the root window covers its children).
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, racine, XCB_CW_EVENT_MASK, &masque);
    xcb_damage_create(x, xcb_generate_id(x), racine, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip: both are in force before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const horloge::time_point debut = horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::map<xcb_window_t, Rectangle> fenetres;
    xcb_window_t montree = XCB_NONE;
    horloge::time_point carte{}, dessin{};
    long rss = -1, pic = -1;
    bool fini = false;
    pollfd attente{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!fini) {
        if (ms(debut, horloge::now()) > 600000 || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fputs("premiere_fenetre: the program drew no window\n", stderr);
            kill(pid, SIGKILL);
            return 1;
        }
        poll(&attente, 1, 100);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const int type = e->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                fenetres[c->window] = {c->x, c->y, c->width, c->height};
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                fenetres[c->window] = {c->x, c->y, c->width, c->height};
            } else if (type == XCB_MAP_NOTIFY && montree == XCB_NONE) {
                montree = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                carte = horloge::now();
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && montree != XCB_NONE) {
                auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (fenetres[montree].touche(d->area.x, d->area.y, d->area.width, d->area.height)) {
                    dessin = horloge::now();
                    rss = memoire(pid, "VmRSS:");
                    pic = memoire(pid, "VmHWM:");
                    fini = true;
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(x)) {
            kill(pid, SIGKILL);
            return 2;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("carte_ms=%.2f dessin_ms=%.2f rss_ko=%ld pic_ko=%ld\n", ms(debut, carte),
                ms(debut, dessin), rss, pic);
    return 0;
}
