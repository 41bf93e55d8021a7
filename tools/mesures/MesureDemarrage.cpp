// Start-up time of the game against a bare Qt main window of the same size: the time from the
// process's start to the X map of its window named "Zorvane", seen on one X connection (no
// polling). The two alternate, each several times; the medians and their ratio are printed with
// the machine's load. Run it on a bare X server (Xvfb, no window manager), whose DISPLAY is set.
//
// Usage: zv_mesure_demarrage GAME_FOLDER [EXECUTABLE] [--fois N]
//   GAME_FOLDER: a built game folder (its options.dat, as shipped, decides music and sound);
//   EXECUTABLE:  the game to time (default GAME_FOLDER/zorvane). Both are copied to a temporary
//                portable folder, so the game writes nowhere else.
// zv_mesure_demarrage --fenetre-nue: the bare window itself (started by the tool).
#include "BusDeSession.h"
#include "CopieDossier.h"
#include "Statistiques.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;
using zorvane::CopieDossier;
using zorvane::Mediane;

// The game's client area with its menu bar: the same outer size.
int FenetreNue(int argc, char* argv[]) {
    zorvane::EmpecheLeLancementDUnBus(); // as the game does
    QApplication application(argc, argv);
    application.setApplicationName("Zorvane");
    QMainWindow fenetre;
    fenetre.setWindowTitle("Zorvane");
    for (const char* menu : {"&Jeu", "&Options", "&Editeur de Niveaux", "&Aide"})
        fenetre.menuBar()->addMenu(menu);
    auto* client = new QWidget(&fenetre);
    client->setFixedSize(792, 554);
    fenetre.setCentralWidget(client);
    fenetre.show();
    return application.exec();
}

std::string Charge() {
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Watches the maps of the root window's children on one X connection.
class Observateur {
  public:
    Observateur() : connexion_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connexion_))
            throw std::runtime_error("no X display (DISPLAY)");
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->root;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connexion_, racine_, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(connexion_);
    }
    ~Observateur() { xcb_disconnect(connexion_); }

    // The moment a window named titre is mapped, or nothing after the delay.
    std::optional<Horloge::time_point> AttendsCarte(const std::string& titre,
                                                    std::chrono::milliseconds delai) {
        const auto limite = Horloge::now() + delai;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connexion_)) {
                const auto moment = Horloge::now();
                const bool carte = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t fenetre = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                free(e);
                if (carte && Nom(fenetre) == titre)
                    return moment;
            }
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now());
            if (reste.count() <= 0)
                return std::nullopt;
            pollfd p{xcb_get_file_descriptor(connexion_), POLLIN, 0};
            ::poll(&p, 1, int(reste.count()));
        }
    }

  private:
    std::string Nom(xcb_window_t fenetre) {
        auto demande =
            xcb_get_property(connexion_, 0, fenetre, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64);
        xcb_get_property_reply_t* r = xcb_get_property_reply(connexion_, demande, nullptr);
        if (!r)
            return {};
        std::string nom(static_cast<const char*>(xcb_get_property_value(r)),
                        std::size_t(xcb_get_property_value_length(r)));
        free(r);
        return nom;
    }

    xcb_connection_t* connexion_;
    xcb_window_t racine_;
};

// One run: starts the program, times its window's map, then stops it with SIGTERM.
std::optional<double> UnTour(Observateur& x, const std::vector<std::string>& commande,
                             const std::string& dossier) {
    std::vector<char*> args;
    for (const std::string& a : commande)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
    pid_t pid = 0;
    const auto debut = Horloge::now();
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return std::nullopt;
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto carte = x.AttendsCarte("Zorvane", std::chrono::seconds(20));
    ::kill(pid, SIGTERM);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    if (!carte)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*carte - debut).count();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--fenetre-nue") == 0)
        return FenetreNue(argc, argv);
    int fois = 7;
    std::vector<std::string> positionnels;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fois") == 0 && i + 1 < argc)
            fois = std::max(1, std::atoi(argv[++i]));
        else
            positionnels.push_back(argv[i]);
    }
    if (positionnels.empty() || positionnels.size() > 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER [EXECUTABLE] [--fois N]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv); // for the folder copies only
    const QString source = QString::fromStdString(positionnels[0]);
    const QString executable =
        positionnels.size() == 2 ? QString::fromStdString(positionnels[1]) : source + "/zorvane";
    QTemporaryDir temporaire;
    const QString jeu = temporaire.path() + "/jeu";
    if (!CopieDossier(source, jeu)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
        return 1;
    }
    QFile::remove(jeu + "/zorvane");
    QFile::remove(jeu + "/.zorvane.verrou");
    if (!QFile::copy(executable, jeu + "/zorvane") ||
        !QFile::setPermissions(jeu + "/zorvane",
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(executable));
        return 1;
    }
    // Both programs on the X server, however the caller's shell is set up.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const char* audio = getenv("SDL_AUDIODRIVER");

    try {
        Observateur x;
        const std::string chargeAvant = Charge();
        std::vector<double> jeuMs, nueMs;
        const std::vector<std::string> commandeJeu{(jeu + "/zorvane").toStdString()};
        const std::vector<std::string> commandeNue{
            QCoreApplication::applicationFilePath().toStdString(), "--fenetre-nue"};
        for (int i = 0; i < fois; ++i) {
            const auto j = UnTour(x, commandeJeu, jeu.toStdString());
            const auto n = UnTour(x, commandeNue, temporaire.path().toStdString());
            if (!j || !n) {
                std::fprintf(stderr, "run %d: no window named Zorvane was mapped\n", i + 1);
                return 1;
            }
            jeuMs.push_back(*j);
            nueMs.push_back(*n);
            std::printf("run %d: game %.1f ms, bare window %.1f ms\n", i + 1, *j, *n);
        }
        const double mj = Mediane(jeuMs), mn = Mediane(nueMs);
        std::printf("load average before: %s, after: %s; SDL_AUDIODRIVER=%s\n", chargeAvant.c_str(),
                    Charge().c_str(), audio ? audio : "(unset)");
        std::printf("median of %d: game %.1f ms, bare window %.1f ms, ratio %.2f\n", fois, mj, mn,
                    mj / mn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
