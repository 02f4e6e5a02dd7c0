// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program once and prints, on one line, the milliseconds from its exec
// to its first painted frame, its peak resident memory (VmHWM, kB) once settled,
// the size of the frame, and the processor time (ms, all its threads) it had used
// when the frame was seen: unlike the first figure, that one hardly moves with
// the load that other programs put on the machine.
//
//   guetteur x11 PROGRAMME [TAMPON]    watched from outside, on $DISPLAY: the X
//       server's damage reports on the screen give the moment the program's
//       window was filled, and reading the window back confirms it was painted.
//       With TAMPON, the stamp's own moment follows on the line, as a check.
//   guetteur offscreen TAMPON PROGRAMME
//       on Qt's offscreen platform nobody outside sees the window: the preloaded
//       TAMPON writes the moment its backing store holds the first frame.
//
// Plain C++ and xcb, no Qt, so the watcher costs the program nothing.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto delaiMax = 30s;     // a program that shows nothing by then has failed
constexpr auto stabilisation = 500ms; // left to settle before its memory is read
constexpr int partCouverte = 9;    // of ten: damage over this much of the window is a frame

struct Mesure
{
    double millisecondes = 0;
    long vmhwm = 0;
    int largeur = 0, hauteur = 0;
    double processeur = 0;
    std::optional<double> tampon; // the stamp's moment too, when checking one against the other
};

[[noreturn]] void echec(const char *pourquoi)
{
    std::fprintf(stderr, "guetteur: %s\n", pourquoi);
    std::exit(1);
}

long crete(pid_t pid)
{
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(etat, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::strtol(ligne.c_str() + std::strlen("VmHWM:"), nullptr, 10);
    return 0;
}

// Processor time of every thread of the process so far, in ms.
double processeur(pid_t pid)
{
    const std::string taches = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *d = opendir(taches.c_str())) {
        while (const dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream stat(taches + "/" + e->d_name + "/schedstat");
            long long ns = 0;
            if (stat >> ns)
                total += double(ns) / 1e6;
        }
        closedir(d);
    }
    return total;
}

pid_t lancer(const char *programme)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programme, programme, static_cast<char *>(nullptr));
        std::perror("exec");
        _exit(127);
    }
    if (pid < 0)
        echec("fork failed");
    return pid;
}

void finir(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

template <typename T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reponse<T> reponse(T *r)
{
    return Reponse<T>(r, &std::free);
}

// The stamp's reading, once the program it is preloaded into has painted.
struct Lecture
{
    Horloge::time_point quand;
    int largeur = 0, hauteur = 0;
};

// Preloads the stamp into the next program started and reads what it writes.
class Tampon
{
public:
    explicit Tampon(const char *bibliotheque)
    {
        if (pipe(tube) != 0)
            echec("pipe failed");
        setenv("LD_PRELOAD", bibliotheque, 1);
        setenv("TAMPON_FD", std::to_string(tube[1]).c_str(), 1);
    }
    ~Tampon() { close(tube[0]); }
    // To be called once the program is started: only it keeps the writing end.
    void lance() { close(tube[1]); }

    std::optional<Lecture> lire(Horloge::duration delai)
    {
        struct pollfd attente{tube[0], POLLIN, 0};
        if (poll(&attente, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(delai).count())) <= 0)
            return std::nullopt;
        char texte[96] = {};
        if (read(tube[0], texte, sizeof texte - 1) <= 0)
            return std::nullopt;
        // The stamp reads the same monotonic clock as steady_clock on Linux.
        char *suite = nullptr;
        Lecture l;
        l.quand = Horloge::time_point(std::chrono::nanoseconds(std::strtoll(texte, &suite, 10)));
        l.largeur = int(std::strtol(suite, &suite, 10));
        l.hauteur = int(std::strtol(suite, &suite, 10));
        return l;
    }

private:
    int tube[2] = {-1, -1};
};

double depuis(Horloge::time_point debut, Horloge::time_point fin)
{
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}

class X11
{
public:
    X11()
    {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            echec("no X display");
        racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto *damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !damage->present)
            echec("the X server has no DAMAGE extension");
        evenementDamage = damage->first_event + XCB_DAMAGE_NOTIFY;
        reponse(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        listeClients = atome("_NET_CLIENT_LIST");
        pidClient = atome("_NET_WM_PID");
        const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, racine, XCB_CW_EVENT_MASK, &masque);
        // Damage on the root window reports drawing in every window of the screen.
        xcb_damage_create(c, xcb_generate_id(c), racine, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        reponse(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // all of it in force
    }
    ~X11() { xcb_disconnect(c); }

    Mesure mesurer(const char *programme, const char *bibliotheque)
    {
        std::optional<Tampon> tampon;
        if (bibliotheque)
            tampon.emplace(bibliotheque);
        const auto debut = Horloge::now();
        const pid_t pid = lancer(programme);
        if (tampon)
            tampon->lance();
        Mesure m;
        xcb_window_t client = XCB_NONE;
        std::optional<xcb_rectangle_t> place;
        long long couvert = 0;
        struct pollfd attente{xcb_get_file_descriptor(c), POLLIN, 0};
        for (;;) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev(xcb_poll_for_event(c), &std::free);
            if (!ev) {
                if (xcb_connection_has_error(c))
                    echec("lost the X display");
                const auto reste = delaiMax - (Horloge::now() - debut);
                if (reste <= 0s) {
                    finir(pid);
                    echec("no frame in time");
                }
                poll(&attente, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(reste).count()));
                continue;
            }
            const auto quand = Horloge::now();
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(ev.get());
                if (client == XCB_NONE && p->atom == listeClients)
                    client = trouver(pid);
                continue;
            }
            if (type != evenementDamage || client == XCB_NONE)
                continue;
            // Asked once the window is on screen, so as not to lag behind the events.
            if (!place && !(place = surEcran(client)))
                continue;
            const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(ev.get());
            couvert += intersection(d->area, *place);
            if (couvert * 10 < surface(*place) * partCouverte)
                continue;
            // As much damage as the window is large: check it did not move meanwhile, and
            // read it back to be sure it holds a picture.
            const auto maintenant = surEcran(client);
            if (!maintenant || !memePlace(*maintenant, *place) || !remplie(*place)) {
                place = maintenant;
                couvert = 0;
                continue;
            }
            m.millisecondes = depuis(debut, quand);
            m.processeur = processeur(pid);
            m.largeur = place->width;
            m.hauteur = place->height;
            break;
        }
        if (tampon) {
            if (const auto lecture = tampon->lire(delaiMax))
                m.tampon = depuis(debut, lecture->quand);
        }
        usleep(std::chrono::duration_cast<std::chrono::microseconds>(stabilisation).count());
        m.vmhwm = crete(pid);
        finir(pid);
        while (auto *ev = xcb_poll_for_event(c))
            std::free(ev);
        return m;
    }

private:
    xcb_atom_t atome(const char *nom)
    {
        auto r = reponse(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr));
        return r ? r->atom : XCB_NONE;
    }

    // The program's top-level window, once the window manager lists it.
    xcb_window_t trouver(pid_t pid)
    {
        auto liste = reponse(xcb_get_property_reply(
            c, xcb_get_property(c, 0, racine, listeClients, XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!liste)
            return XCB_NONE;
        const auto *fenetres = static_cast<const xcb_window_t *>(xcb_get_property_value(liste.get()));
        const int n = xcb_get_property_value_length(liste.get()) / int(sizeof(xcb_window_t));
        for (int i = 0; i < n; ++i) {
            auto p = reponse(xcb_get_property_reply(
                c, xcb_get_property(c, 0, fenetres[i], pidClient, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (p && xcb_get_property_value_length(p.get()) == 4
                && *static_cast<const uint32_t *>(xcb_get_property_value(p.get())) == uint32_t(pid))
                return fenetres[i];
        }
        return XCB_NONE;
    }

    // Where the window is on the screen, while it is mapped.
    std::optional<xcb_rectangle_t> surEcran(xcb_window_t w)
    {
        auto attributs = reponse(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        if (!attributs || attributs->map_state != XCB_MAP_STATE_VIEWABLE)
            return std::nullopt;
        auto g = reponse(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        auto t = reponse(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, racine, 0, 0), nullptr));
        if (!g || !t)
            return std::nullopt;
        return xcb_rectangle_t{t->dst_x, t->dst_y, g->width, g->height};
    }

    static long long surface(const xcb_rectangle_t &r) { return (long long)r.width * r.height; }
    static bool memePlace(const xcb_rectangle_t &a, const xcb_rectangle_t &b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

    static long long intersection(const xcb_rectangle_t &a, const xcb_rectangle_t &b)
    {
        const int x1 = std::max<int>(a.x, b.x), y1 = std::max<int>(a.y, b.y);
        const int x2 = std::min<int>(a.x + a.width, b.x + b.width), y2 = std::min<int>(a.y + a.height, b.y + b.height);
        return x2 > x1 && y2 > y1 ? (long long)(x2 - x1) * (y2 - y1) : 0;
    }

    // An unpainted window shows the black screen under it; a painted one is mostly not black.
    bool remplie(const xcb_rectangle_t &place)
    {
        auto image = reponse(xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, racine, place.x, place.y, place.width, place.height,
                          ~0u),
            nullptr));
        if (!image || image->depth < 24)
            return false;
        const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
        const int n = xcb_get_image_data_length(image.get()) / 4;
        long long noirs = 0;
        for (int i = 0; i < n; ++i)
            noirs += (pixels[i] & 0xffffffu) == 0;
        return noirs * 10 <= (long long)n * (10 - partCouverte);
    }

    xcb_connection_t *c = nullptr;
    xcb_window_t racine = XCB_NONE;
    xcb_atom_t listeClients = XCB_NONE, pidClient = XCB_NONE;
    uint8_t evenementDamage = 0;
};

Mesure horsEcran(const char *bibliotheque, const char *programme)
{
    // Keeps offscreen options given by the caller, such as the size of the screen.
    const char *plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!plateforme || std::strncmp(plateforme, "offscreen", std::strlen("offscreen")) != 0)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Tampon tampon(bibliotheque);
    const auto debut = Horloge::now();
    const pid_t pid = lancer(programme);
    tampon.lance();
    const auto lecture = tampon.lire(delaiMax);
    if (!lecture) {
        finir(pid);
        echec("no frame in time");
    }
    Mesure m;
    m.processeur = processeur(pid);
    m.millisecondes = depuis(debut, lecture->quand);
    m.largeur = lecture->largeur;
    m.hauteur = lecture->hauteur;
    usleep(std::chrono::duration_cast<std::chrono::microseconds>(stabilisation).count());
    m.vmhwm = crete(pid);
    finir(pid);
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    Mesure m;
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "x11") == 0)
        m = X11().mesurer(argv[2], argc == 4 ? argv[3] : nullptr);
    else if (argc == 4 && std::strcmp(argv[1], "offscreen") == 0)
        m = horsEcran(argv[2], argv[3]);
    else
        echec("usage: guetteur x11 PROGRAMME [TAMPON] | guetteur offscreen TAMPON PROGRAMME");
    std::printf("%.2f %ld %dx%d %.2f", m.millisecondes, m.vmhwm, m.largeur, m.hauteur, m.processeur);
    if (m.tampon)
        std::printf(" %.2f", *m.tampon);
    std::printf("\n");
    return 0;
}
