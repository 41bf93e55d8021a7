// The longest time the window's event loop is held during a scripted run of the game: start-up
// (shipped options: music and sound on), a game with a few moves, the editor, a hard level
// checked and saved, the exit. A thread posts a ping to the window's thread whenever the last one
// has come back; the time a ping waits is the time the loop could not serve anything. The
// farewell's sound holds the loop on purpose (it plays to its end): it is shown apart. Each long
// wait gives the window thread's time on a processor, in the run queue and asleep, and its page
// faults. For each wait over 30 ms it also says who ran on the machine from its 20th millisecond to
// its end: the game's threads, the X server, another program, or nobody (the processors idle, or
// taken by the hypervisor), and how late the measuring thread's own turns came meanwhile: it only
// sleeps a millisecond between them, so 10 ms or more is a stall of the machine, and the longest
// block is also given without those.
//
// Usage: zv_mesure_blocage [--piles] GAME_FOLDER [LEVELS]
//   GAME_FOLDER: a built game folder, copied to a temporary folder;
//   LEVELS: how many levels the set opened in the editor holds (1 by default), the hard one first;
//   --piles: the window thread's stacks during each wait over 30 ms, a millisecond apart.
// zv_mesure_blocage --temoin: the same pings, for as long, to a bare window of the game's size that
//   does nothing: the waits this machine gives any window (its load, the X server), to read the
//   game's figures against.
// zv_mesure_blocage --etalon: the same window, drawing a board every 100 ms: how long the same
//   work takes the window's thread from one moment of the machine to the next.
#include "BusDeSession.h"
#include "CopieDossier.h"
#include "Ensemble.h"
#include "MainForm.h"
#include "NiveauFichier.h"
#include "Piles.h"
#include "Processeurs.h"
#include "Statistiques.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace zorvane;
using Horloge = std::chrono::steady_clock;

namespace {

enum Phase { Demarrage, Partie, Editeur, Enregistrement, Sortie, Adieu, NbPhases };
constexpr std::array<const char*, NbPhases> NomsPhases = {
    "start-up (window, audio, music, title)", "a game: new game, moves",
    "the editor: open a set and a level",     "check and save a hard level",
    "leaving (questions, options)",           "farewell sound (held on purpose)"};

double MsCpu(clockid_t horloge = CLOCK_THREAD_CPUTIME_ID) {
    timespec t{};
    clock_gettime(horloge, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Where a thread's time went, from the scheduler's account of it: on a processor, or runnable
// but waiting for one (the machine's load). Whatever else a wait holds, the thread slept: a
// system call, the X server, a lock.
class Ordonnancement {
  public:
    explicit Ordonnancement(pid_t fil) {
        const std::string chemin = "/proc/self/task/" + std::to_string(fil) + "/schedstat";
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~Ordonnancement() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Ordonnancement(const Ordonnancement&) = delete;
    Ordonnancement& operator=(const Ordonnancement&) = delete;
    struct Temps {
        double cpuMs = 0;
        double fileMs = 0; // runnable, waiting for a processor
    };
    Temps Lit() const {
        char texte[128] = {};
        if (fd_ < 0 || ::pread(fd_, texte, sizeof texte - 1, 0) <= 0)
            return {};
        unsigned long long cpu = 0, file = 0;
        std::sscanf(texte, "%llu %llu", &cpu, &file);
        return {double(cpu) / 1e6, double(file) / 1e6};
    }

  private:
    int fd_ = -1;
};

// The system call a thread of this process is in now ("fsync", "poll"...), or "" when it is not in
// one (it runs or waits for a processor).
std::string AppelSysteme(pid_t fil) {
    const std::string chemin = "/proc/self/task/" + std::to_string(fil) + "/syscall";
    std::ifstream f(chemin);
    std::string premier;
    if (!(f >> premier) || premier == "running" || premier == "-1")
        return {};
    static const std::map<std::string, std::string> noms = {{"0", "read"},
                                                            {"1", "write"},
                                                            {"7", "poll"},
                                                            {"23", "select"},
                                                            {"35", "nanosleep"},
                                                            {"74", "fsync"},
                                                            {"75", "fdatasync"},
                                                            {"82", "rename"},
                                                            {"87", "unlink"},
                                                            {"202", "futex"},
                                                            {"230", "clock_nanosleep"},
                                                            {"232", "epoll_wait"},
                                                            {"257", "openat"},
                                                            {"271", "ppoll"}};
    const auto n = noms.find(premier);
    return n != noms.end() ? n->second : "system call " + premier;
}

// The calling thread's page faults so far, and those of them read from the disk.
struct Fautes {
    long toutes = 0;
    long disque = 0;
};
Fautes FautesDuFil() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {u.ru_minflt + u.ru_majflt, u.ru_majflt};
}

// Pings the window's thread from a thread of its own; keeps the longest waits by phase, each
// with the window thread's processor time and run-queue time meanwhile: a wait spent in the run
// queue was the machine's load, not work of the game; one with neither was a sleep, and the
// system calls the thread was seen in, every millisecond past the first 10, say where it slept.
class Sentinelle : public QObject {
  public:
    Sentinelle() : fenetre_(::gettid()), lecteurFenetre_(::gettid()) {}
    // From the event loop's first turn: before it the window is being built and shown, the
    // start-up's time, which zv_mesure_demarrage measures.
    void Demarre(bool piles) {
        debut_ = Horloge::now();
        fautes_ = FautesDuFil(); // on the window's thread, as the answers are
        if (piles)
            mesures::Piles::Installe(debut_);
        fil_ = std::thread([this, piles] {
            const Ordonnancement lecteur(fenetre_);
            auto envoi = Horloge::now();
            // This thread sleeps a millisecond between its turns: when a turn came 10 ms or more
            // after the last one ended during a wait, the machine held every thread back (a full
            // run queue, or a pause of the virtual machine), whatever the game did.
            auto tour = envoi;
            double plusLongTour = 0;                         // during the ping waiting now
            std::optional<mesures::Processeurs> auVingtieme; // of the ping waiting now
            while (!fin_) {
                const auto maintenant = Horloge::now();
                plusLongTour =
                    std::max(plusLongTour,
                             std::chrono::duration<double, std::milli>(maintenant - tour).count());
                if (!enAttente_.exchange(true)) {
                    if (maintenant - envoi > std::chrono::milliseconds(30)) {
                        const std::lock_guard verrou(appelsVerrou_);
                        tourSentinelle_[Ms(envoi)] = plusLongTour;
                    }
                    plusLongTour = 0;
                    if (auVingtieme) {
                        const std::string autres = mesures::Processeurs::Releve().Depuis(
                            *auVingtieme, {{fenetre_, "window thread"}, {::gettid(), "pings"}});
                        const std::lock_guard verrou(appelsVerrou_);
                        autres_[Ms(envoi)] = autres;
                        auVingtieme.reset();
                    }
                    const Ordonnancement::Temps avant = lecteur.Lit();
                    const int phase = phase_.load();
                    {
                        const std::lock_guard verrou(appelsVerrou_);
                        appels_.clear();
                    }
                    envoi = Horloge::now();
                    QMetaObject::invokeMethod(
                        this, [this, envoi, avant, phase] { Recu(envoi, avant, phase); },
                        Qt::QueuedConnection);
                    // Held back while posting, this thread would come back to a wait already
                    // over: the next turn's lateness counts from the ping's sending.
                    tour = envoi;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                } else if (Horloge::now() - envoi > std::chrono::milliseconds(10)) {
                    if (!auVingtieme && Horloge::now() - envoi > std::chrono::milliseconds(20))
                        auVingtieme = mesures::Processeurs::Releve();
                    if (piles)
                        mesures::Piles::Preleve(fenetre_);
                    const std::string appel = AppelSysteme(fenetre_);
                    if (!appel.empty()) {
                        const std::lock_guard verrou(appelsVerrou_);
                        ++appels_[appel];
                    }
                }
                tour = Horloge::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~Sentinelle() override {
        fin_ = true;
        if (fil_.joinable())
            fil_.join();
    }
    void Phase(int p) { phase_ = p; }
    int Phase() const { return phase_; }
    double Depuis() const { return Ms(Horloge::now()); }
    // The longest the measuring thread was held between two of its turns, past its millisecond
    // of sleep, during the wait that began at `aMs` (over 30 ms long).
    double TourSentinelle(double aMs) {
        const std::lock_guard verrou(appelsVerrou_);
        const auto t = tourSentinelle_.find(aMs);
        return t != tourSentinelle_.end() ? t->second : 0.0;
    }
    // Who ran from the 20th millisecond of the wait that began at `aMs` to its end.
    std::string Autres(double aMs) {
        const std::lock_guard verrou(appelsVerrou_);
        const auto a = autres_.find(aMs);
        return a != autres_.end()
                   ? a->second
                   : "(no reading: the measuring thread was not there at its 20th ms)";
    }
    struct Attente {
        double ms;
        double cpuMs;  // used by the window's thread meanwhile
        double fileMs; // spent by it waiting for a processor
        int phase;
        double aMs;         // since the start of the run
        std::string appels; // where it slept: "fsync x12, poll x3"
        // The window thread's page faults meanwhile. On a virtual machine a fault can cost tens
        // of microseconds: after a fork, hundreds of them in one drawing. Those read from the disk
        // were pages the system had dropped (the code of a library unused for a while).
        long fautes;
        long fautesDisque;
    };
    std::vector<Attente> attentes; // every wait over 5 ms
    std::array<double, NbPhases> max{};
    // The window thread's own processor time in one wait: the game's work, whatever the load.
    std::array<double, NbPhases> maxCpu{};
    uint64_t recus = 0; // pings answered so far

  private:
    void Recu(Horloge::time_point envoi, Ordonnancement::Temps avant, int phase) {
        const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - envoi).count();
        max[phase] = std::max(max[phase], ms);
        // Since the last ping's answer: the next ping leaves a millisecond after it.
        const Fautes avantFautes = std::exchange(fautes_, FautesDuFil());
        if (ms > 5) {
            const Ordonnancement::Temps apres = lecteurFenetre_.Lit();
            std::string appels;
            {
                const std::lock_guard verrou(appelsVerrou_);
                for (const auto& [nom, fois] : appels_)
                    appels += (appels.empty() ? "" : ", ") + nom + " x" + std::to_string(fois);
            }
            maxCpu[phase] = std::max(maxCpu[phase], apres.cpuMs - avant.cpuMs);
            attentes.push_back({ms, apres.cpuMs - avant.cpuMs, apres.fileMs - avant.fileMs, phase,
                                Ms(envoi), appels, fautes_.toutes - avantFautes.toutes,
                                fautes_.disque - avantFautes.disque});
        }
        ++recus;
        enAttente_ = false;
    }
    double Ms(Horloge::time_point t) const {
        return std::chrono::duration<double, std::milli>(t - debut_).count();
    }
    const pid_t fenetre_;
    const Ordonnancement lecteurFenetre_;
    Horloge::time_point debut_ = Horloge::now();
    std::atomic<bool> fin_{false};
    std::atomic<bool> enAttente_{false};
    std::atomic<int> phase_{Demarrage};
    Fautes fautes_; // the window thread's, at the last answer
    std::mutex appelsVerrou_;
    std::map<std::string, int> appels_;       // of the ping waiting now
    std::map<double, std::string> autres_;    // by the start of each wait over 20 ms
    std::map<double, double> tourSentinelle_; // by the start of each wait over 30 ms
    std::thread fil_;
};

// The work done on the window's thread, event by event: the processor time of each delivery,
// without the deliveries nested in it. A delivery that runs an event loop of its own (a modal
// dialog, a wait that keeps the window served) is not one block: pings were answered inside it,
// and it is left out.
class Application : public QApplication {
  public:
    using QApplication::QApplication;
    struct Travail {
        double cpuMs;
        std::string quoi;
        int phase;
        double aMs;
    };
    std::vector<Travail> travaux; // every delivery over 5 ms of processor time
    Sentinelle* sentinelle = nullptr;

    bool notify(QObject* o, QEvent* e) override {
        // The receiver may delete itself while it handles the event (a single-shot timer does):
        // what describes it is taken before.
        const QEvent::Type type = e->type();
        const char* classe = o->metaObject()->className();
        const QPointer<QObject> receveur(o);
        const double debut = MsCpu(CLOCK_THREAD_CPUTIME_ID);
        const uint64_t recus = sentinelle ? sentinelle->recus : 0;
        enfants_.push_back(0);
        const bool r = QApplication::notify(o, e);
        const double total = MsCpu(CLOCK_THREAD_CPUTIME_ID) - debut;
        const double propre = total - enfants_.back();
        enfants_.pop_back();
        if (!enfants_.empty())
            enfants_.back() += total;
        if (propre > 5 && sentinelle && sentinelle->recus == recus)
            travaux.push_back({propre, Description(type, classe, receveur), sentinelle->Phase(),
                               sentinelle->Depuis()});
        return r;
    }

  private:
    static std::string Description(QEvent::Type t, const char* classe, const QObject* o) {
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(t);
        std::string d = std::string(type ? type : "event") + " to " + classe;
        if (o && !o->objectName().isEmpty())
            d += " " + o->objectName().toStdString();
        return d;
    }
    std::vector<double> enfants_;
};

// Answers every modal dialog the way the script wants: the set chooser picks `ensemble`, the
// password dialog gets `motDePasse`, the level number dialog gets 1, a question gets Oui and a
// message OK.
class Pilote : public QObject {
  public:
    QString ensemble;
    QString motDePasse;
    Pilote() {
        minuterie_.setInterval(10);
        connect(&minuterie_, &QTimer::timeout, this, [this] { Repond(); });
        minuterie_.start();
    }

  private:
    static void Clique(QWidget* w, const QString& texte) {
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->text().remove('&') == texte || b->objectName() == texte) {
                b->click();
                return;
            }
    }
    void Repond() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto* boite = qobject_cast<QMessageBox*>(w)) {
            for (auto* b : boite->buttons())
                if (b->text().remove('&') == "Oui") {
                    b->click();
                    return;
                }
            Clique(boite, "OK");
        } else if (auto* liste = w->findChild<QListWidget*>("FileListBox1")) {
            const auto trouves = liste->findItems(ensemble, Qt::MatchStartsWith);
            liste->setCurrentRow(trouves.isEmpty() ? 0 : liste->row(trouves.first()));
            QTest::keyClick(liste, Qt::Key_Return);
        } else if (auto* mdp = w->findChild<QLineEdit*>("Passw"); mdp && mdp->text().isEmpty()) {
            QTest::keyClicks(mdp, motDePasse);
            Clique(w, "Ok");
        } else if (auto* numero = w->findChild<QLineEdit*>("Edit");
                   numero && w->objectName() == "EntrerNiv") {
            numero->setText("1");
            Clique(w, "Ok");
        }
    }
    QTimer minuterie_;
};

// A board of `zelmites` gems drawn with `alea`, walls with probability 0.12; the cells left free
// after the pieces, in a random order.
std::vector<std::pair<uint8_t, uint8_t>> Tire(TNiveau& n, std::mt19937& alea, int zelmites) {
    std::vector<std::pair<uint8_t, uint8_t>> libres;
    for (uint8_t x = 0; x < NbColonnes; ++x)
        for (uint8_t y = 0; y < NbLignes; ++y) {
            if (std::uniform_real_distribution<>(0, 1)(alea) < 0.12)
                EcritCase(n, x, y, CaseMur);
            else
                libres.push_back({x, y});
        }
    std::shuffle(libres.begin(), libres.end(), alea);
    EcritCase(n, libres[0].first, libres[0].second, CaseBoule);
    EcritCase(n, libres[1].first, libres[1].second, CaseCarre);
    for (int i = 2; i < zelmites + 2; ++i)
        EcritCase(n, libres[i].first, libres[i].second, CaseZelmite);
    libres.erase(libres.begin(), libres.begin() + zelmites + 2);
    return libres;
}

// A set MESURE (password P) of `nombre` levels: first a hard one, 20 gems on a board with a few
// walls, drawn with a fixed seed, on which the save's short check runs to its bound; then boards
// of a few gems. Returns an empty cell of the first.
std::pair<int, int> EnsembleDifficile(const fs::path& jeu, int nombre) {
    TNiveau n;
    EcrireDescription(jeu, n, "MESURE", "", "P", true);
    std::mt19937 alea(20241212);
    const auto libres = Tire(n, alea, 20);
    n.Numero = 1;
    EcritNiveau(jeu, n);
    for (int32_t numero = 2; numero <= nombre; ++numero) {
        TNiveau autre;
        autre.NomFichier = n.NomFichier;
        Tire(autre, alea, 1 + numero % 6);
        autre.Numero = numero;
        EcritNiveau(jeu, autre);
    }
    const std::string sansSolution(8 * std::size_t(nombre), '\0');
    std::ofstream(jeu / "niveaux/MESURE.ind", std::ios::binary) << sansSolution;
    return libres.front();
}

// About as long as the scripted run below, from the event loop's start to the farewell.
constexpr int DureeDuScenarioMs = 9500;

// Runs the steps one after the other, each after its pause, on the window's event loop.
void Enchaine(std::vector<std::pair<int, std::function<void()>>> etapes, std::size_t i = 0) {
    if (i >= etapes.size())
        return;
    const int pause = etapes[i].first;
    QTimer::singleShot(pause, [etapes = std::move(etapes), i]() mutable {
        etapes[i].second();
        Enchaine(std::move(etapes), i + 1);
    });
}

template <class T> T* Controle(QWidget& f, const char* nom) {
    T* c = f.findChild<T*>(nom);
    if (!c) {
        std::fprintf(stderr, "control %s not found\n", nom);
        std::exit(1);
    }
    return c;
}

} // namespace

// A fixed piece of work on the window's thread: a board of 16 x 12 tiles drawn into an image of
// the board's size, then painted on the screen at once.
class PlateauEtalon : public QWidget {
  public:
    explicit PlateauEtalon(QWidget* parent) : QWidget(parent), tuile_(41, 41), image_(656, 492) {
        tuile_.fill(Qt::darkBlue);
        setFixedSize(656, 492);
    }
    double Dessine() {
        const double debut = MsCpu();
        {
            QPainter p(&image_);
            p.fillRect(image_.rect(), Qt::lightGray);
            for (int x = 0; x < 16; ++x)
                for (int y = 0; y < 12; ++y)
                    p.drawPixmap(8 + x * 40, 6 + y * 40, tuile_);
        }
        repaint();
        return MsCpu() - debut;
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, image_); }

  private:
    QPixmap tuile_, image_;
};

// The bare window's run: its longest waits, which no work of its own explains. With `etalon` it
// draws a board every 100 ms: what the machine's moments make of that same work.
int Temoin(Application& application, bool etalon) {
    const char* nom = etalon ? "window drawing a board" : "bare window";
    Sentinelle sentinelle;
    application.sentinelle = &sentinelle;
    QMainWindow fenetre;
    fenetre.setFixedSize(810, 600);
    auto* plateau = etalon ? new PlateauEtalon(&fenetre) : nullptr;
    fenetre.show();
    std::vector<double> dessins; // the fixed work's processor time, each time
    QTimer cadence;
    if (plateau) {
        QObject::connect(&cadence, &QTimer::timeout,
                         [&] { dessins.push_back(plateau->Dessine()); });
        cadence.start(100);
    }
    QTimer::singleShot(0, [&] { sentinelle.Demarre(false); });
    QTimer::singleShot(DureeDuScenarioMs, [] { QCoreApplication::quit(); });
    application.exec();
    cadence.stop();
    if (plateau)
        std::printf("a board drawn and shown every 100 ms, %zu times: the window thread's "
                    "processor time, median %.2f ms, 90th centile %.2f ms, max %.2f ms\n",
                    dessins.size(), Mediane(dessins), Centile(dessins, 0.9), Centile(dessins, 1.0));
    application.sentinelle = nullptr;
    auto& a = sentinelle.attentes;
    std::sort(a.begin(), a.end(), [](auto& x, auto& y) { return x.ms > y.ms; });
    std::printf("%s, %d s: longest waits", nom, DureeDuScenarioMs / 1000);
    for (std::size_t i = 0; i < std::min<std::size_t>(5, a.size()); ++i)
        std::printf(" %.1f", a[i].ms);
    std::printf(" ms\nlongest block of a %s: %.1f ms, most work of its thread in one: %.1f ms\n",
                nom, a.empty() ? 0.0 : a[0].ms, sentinelle.maxCpu[Demarrage]);
    for (const auto& attente : a)
        if (attente.ms > 30)
            std::printf("  %.1f ms at %.0f ms, who ran from its 20th ms (ms of processor): %s; "
                        "measuring thread late %.1f\n",
                        attente.ms, attente.aMs, sentinelle.Autres(attente.aMs).c_str(),
                        sentinelle.TourSentinelle(attente.aMs));
    return 0;
}

int main(int argc, char* argv[]) {
    EmpecheLeLancementDUnBus(); // as the game does, for the bare window too
    Application application(argc, argv);
    if (argc == 2 && std::string(argv[1]) == "--temoin")
        return Temoin(application, false);
    if (argc == 2 && std::string(argv[1]) == "--etalon")
        return Temoin(application, true);
    const bool piles = argc > 1 && std::string(argv[1]) == "--piles";
    if (piles) {
        --argc;
        ++argv;
    }
    const int niveaux = argc == 3 ? std::atoi(argv[2]) : 1;
    if (argc < 2 || argc > 3 || niveaux < 1 || niveaux > 100000) {
        std::fprintf(stderr, "usage: zv_mesure_blocage [--piles] GAME_FOLDER [LEVELS]\n");
        return 2;
    }
    QTemporaryDir temporaire;
    const QString dossier = temporaire.path() + "/jeu";
    if (!CopieDossier(argv[1], dossier)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    QFile::remove(dossier + "/.zorvane.verrou");
    const auto libre = EnsembleDifficile(dossier.toStdString(), niveaux);

    Sentinelle sentinelle;
    application.sentinelle = &sentinelle;
    // The events of the window's destruction come after the sentinel is gone: none is counted.
    const std::unique_ptr<Sentinelle*, void (*)(Sentinelle**)> detache(
        &application.sentinelle, [](Sentinelle** s) { *s = nullptr; });
    Pilote pilote;
    qint64 msEnregistrement = -1;
    QElapsedTimer construction;
    construction.start();
    TMainForm f(dossier);
    f.show();
    const qint64 msConstruction = construction.elapsed();
    QTimer::singleShot(0, [&] { sentinelle.Demarre(piles); });
    struct GuetteurAdieu : QObject {
        Sentinelle* s;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->objectName() == "RotDeGorbul")
                s->Phase(Adieu);
            return false;
        }
    } guetteur;
    guetteur.s = &sentinelle;
    application.installEventFilter(&guetteur);

    auto touche = [&](Qt::Key k) { return [&f, k] { QTest::keyClick(&f, k); }; };
    Enchaine({
        {3500, [&] { sentinelle.Phase(Partie); }},
        {0,
         [&] {
             pilote.ensemble = "MESURE";
             Controle<QToolButton>(f, "NouveauSB")->click();
         }},
        {500, touche(Qt::Key_Right)},
        {400, touche(Qt::Key_Down)},
        {400, touche(Qt::Key_Left)},
        {400, touche(Qt::Key_Space)},
        {400, touche(Qt::Key_Up)},
        {600, [&] { sentinelle.Phase(Editeur); }},
        {0, [&] { Controle<QToolButton>(f, "EditeurSB")->click(); }},
        {300,
         [&] {
             pilote.motDePasse = "P";
             Controle<QToolButton>(f, "ChargeNivSB")->click();
         }},
        {300, [&] { Controle<QAction>(f, "ModifNiveau")->trigger(); }},
        {500, [&] { sentinelle.Phase(Enregistrement); }},
        {0,
         [&] {
             // One more wall in the first empty cell of the board: the level has changed.
             Controle<QRadioButton>(f, "MurRB")->click();
             QWidget* plateau = Controle<QWidget>(f, "ImgFond");
             QTest::mouseClick(plateau, Qt::LeftButton, {},
                               {libre.first * 41 + 20, libre.second * 41 + 20});
         }},
        // A designer's next click comes a moment later, not in the same turn of the loop.
        {300,
         [&] {
             QElapsedTimer enregistrement;
             enregistrement.start();
             Controle<QToolButton>(f, "SaveLevSB")->click();
             msEnregistrement = enregistrement.elapsed();
         }},
        {500, [&] { sentinelle.Phase(Sortie); }},
        {0, [&] { f.close(); }},
        {300, [&] { QCoreApplication::quit(); }},
    });
    application.exec();

    std::printf(
        "window built and shown in %lld ms, before the event loop ran (not a block of it)\n",
        msConstruction);
    // The script did what it says: the level was saved with its new wall.
    TNiveau sauve;
    sauve.NomFichier = "MESURE";
    sauve.Numero = 1;
    LitNiveau(dossier.toStdString(), sauve);
    const bool mur = LitCase(sauve, uint8_t(libre.first), uint8_t(libre.second)) == CaseMur;
    std::printf("save command (its short check included): %lld ms, level saved: %s\n",
                msEnregistrement, mur ? "yes" : "NO");
    double pire = 0, travail = 0;
    int phasePire = 0;
    for (int p = 0; p < NbPhases; ++p) {
        std::printf("%-44s longest wait %7.1f ms, most work in one %5.1f ms\n", NomsPhases[p],
                    sentinelle.max[p], sentinelle.maxCpu[p]);
        if (p == Adieu)
            continue;
        travail = std::max(travail, sentinelle.maxCpu[p]);
        if (sentinelle.max[p] > pire) {
            pire = sentinelle.max[p];
            phasePire = p;
        }
    }
    auto& a = sentinelle.attentes;
    std::sort(a.begin(), a.end(), [](auto& x, auto& y) { return x.ms > y.ms; });
    std::printf(
        "longest waits (over 5 ms): the window thread's time in them on a processor, in the "
        "run queue (load), asleep (a system call, the X server), and its page faults (those "
        "read from the disk):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(8, a.size()); ++i)
        std::printf("  %7.1f ms (CPU %6.1f, queue %6.1f, asleep %6.1f; faults %ld (%ld)) at %6.0f "
                    "ms, %s%s%s\n",
                    a[i].ms, a[i].cpuMs, a[i].fileMs,
                    std::max(0.0, a[i].ms - a[i].cpuMs - a[i].fileMs), a[i].fautes,
                    a[i].fautesDisque, a[i].aMs, NomsPhases[a[i].phase],
                    a[i].appels.empty() ? "" : "; seen in ", a[i].appels.c_str());
    std::printf("who ran from the 20th ms of each wait over 30 ms to its end (ms of processor), "
                "and the longest the measuring thread's turn was late in it:\n");
    for (const auto& attente : a)
        if (attente.ms > 30 && attente.phase != Adieu)
            std::printf("  %7.1f ms at %6.0f ms: %s; measuring thread late %.1f\n", attente.ms,
                        attente.aMs, sentinelle.Autres(attente.aMs).c_str(),
                        sentinelle.TourSentinelle(attente.aMs));
    if (piles)
        for (const auto& attente : a)
            if (attente.ms > 30 && attente.phase != Adieu) {
                std::printf("stacks in the %.1f ms wait at %.0f ms (%s):\n", attente.ms,
                            attente.aMs, NomsPhases[attente.phase]);
                mesures::Piles::Affiche(attente.aMs, attente.aMs + attente.ms);
            }
    auto& t = application.travaux;
    std::sort(t.begin(), t.end(), [](auto& x, auto& y) { return x.cpuMs > y.cpuMs; });
    std::printf("longest work of one event on the window's thread (processor time):%s\n",
                t.empty() ? " none over 5 ms" : "");
    for (std::size_t i = 0; i < std::min<std::size_t>(8, t.size()); ++i)
        std::printf("  %7.1f ms at %6.0f ms, %s: %s\n", t[i].cpuMs, t[i].aMs,
                    NomsPhases[t[i].phase], t[i].quoi.c_str());
    std::printf("longest block outside the farewell sound: %.1f ms (%s)\n", pire,
                NomsPhases[phasePire]);
    // Waits during which a turn of the measuring thread, which only sleeps, came 10 ms or more
    // late: the machine held every thread back, whatever the game did.
    double pireSansArret = 0;
    for (const auto& attente : a)
        if (attente.phase != Adieu && sentinelle.TourSentinelle(attente.aMs) < 10)
            pireSansArret = std::max(pireSansArret, attente.ms);
    std::printf("longest block outside the farewell sound and the machine's stalls (a turn of the "
                "measuring thread 10 ms or more late): %.1f ms\n",
                pireSansArret);
    std::printf(
        "most work of the window's thread in one wait outside the farewell sound: %.1f ms\n",
        travail);
    return 0;
}
