// SIGTERM and SIGINT end the game at once, with status 0: during a blocking sound (the
// congratulation's applause, the farewell) the sound stops, and at a message of the start-up (a
// folder another game holds, damaged options) the message goes and the game's own lock with it.
// A stop ends every event loop of the process for good: each case runs in a process of its own
// (`test_signaux CASE`), the first two in this one, the last two in the real game.
#include "Audio.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Fixture.h"
#include "FixturesAudio.h"
#include "MainForm.h"
#include "Signaux.h"
#include "Verrou.h"

#include <QLockFile>
#include <QProcess>
#include <QToolButton>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace zorvane;
using namespace zorvane::test;
using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

namespace {

// Far longer than a stop may take.
constexpr auto DureeSon = 6s;
// What a stop may take on a machine loaded by other builds; it is about 20 ms when idle.
constexpr auto DelaiArret = 1500ms;

// Sends the signal to this process after the delay, from another thread (the window's is held by
// the blocking sound), and notes when.
class Envoi {
  public:
    Envoi(int signal, std::chrono::milliseconds apres)
        : fil_([=, this] {
              std::this_thread::sleep_for(apres);
              moment_ = Horloge::now();
              envoye_ = true;
              ::kill(::getpid(), signal);
          }) {}
    ~Envoi() { fil_.join(); }
    bool envoye() const { return envoye_; }
    Horloge::time_point moment() const { return moment_; }

  private:
    std::atomic<bool> envoye_{false};
    Horloge::time_point moment_;
    std::thread fil_;
};

// The waits a stop may cut short.
void PreparePartie(DossierJeu& d) {
    EcritWav(d.chemin() / "GORBUL.WAV", DureeSon);
    EcritWav(d.chemin() / "applau.wav", DureeSon);
    d.Ensemble("UN", {{"o*"}});
}

// A game folder of the real game (its executable copied in, portable mode).
void CopieJeu(const DossierJeu& d) {
    std::filesystem::copy_file(ZV_ZORVANE, d.chemin() / "zorvane");
}

// Waits until the game sleeps in its event loop (its message is up): its processor time stays
// still for a while.
bool AttendsRepos(qint64 pid) {
    auto temps = [pid] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string champ;
        long total = 0;
        for (int i = 1; i <= 15 && stat >> champ; ++i)
            if (i == 14 || i == 15)
                total += std::stol(champ);
        return total;
    };
    const auto limite = Horloge::now() + 60s;
    long avant = -1;
    int calmes = 0;
    while (Horloge::now() < limite && calmes < 5) {
        const long t = temps();
        calmes = t == avant ? calmes + 1 : 0;
        avant = t;
        QTest::qWait(100);
    }
    return calmes >= 5;
}

// Starts the game in its folder, waits for its message, sends SIGTERM, and checks that it ends
// soon with status 0.
void ArreteLeJeuAuMessage(const DossierJeu& d, int signal) {
    QProcess jeu;
    jeu.setWorkingDirectory(d.qchemin());
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    jeu.setProcessEnvironment(env);
    jeu.setProcessChannelMode(QProcess::ForwardedChannels);
    jeu.start(d.qchemin() + "/zorvane", {});
    QVERIFY(jeu.waitForStarted());
    QVERIFY(AttendsRepos(jeu.processId()));
    QCOMPARE(jeu.state(), QProcess::Running); // waiting for an answer
    const auto envoi = Horloge::now();
    ::kill(pid_t(jeu.processId()), signal);
    QVERIFY(jeu.waitForFinished(10000));
    QVERIFY(Horloge::now() - envoi < DelaiArret);
    QCOMPARE(jeu.exitStatus(), QProcess::NormalExit);
    QCOMPARE(jeu.exitCode(), 0);
}

} // namespace

class TestSignaux : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { ArreteAuxSignaux(); }

    void adieu() {
        DossierJeu d;
        PreparePartie(d);
        TMainForm f(d.qchemin(), TDelais{.pauseAnimationMs = 0, .titreMs = 0, .adieuMs = 100});
        FermeAuxSignaux(f);
        f.show();
        QTRY_VERIFY(f.Audio()->actif());
        Envoi envoi(SIGTERM, 600ms); // the farewell sounds by then
        f.close();
        QVERIFY(envoi.envoye());
        QVERIFY2(Horloge::now() - envoi.moment() < DelaiArret, "the farewell played to its end");
        QTRY_VERIFY(ArretDemande());
        QVERIFY(!f.isVisible());
    }

    void applaudissements() {
        DossierJeu d;
        PreparePartie(d);
        TMainForm f(d.qchemin(), DelaisDeTest());
        FermeAuxSignaux(f);
        f.show();
        QTRY_VERIFY(f.Audio()->actif());
        Bouton(f, "NouveauSB")->click();
        Envoi envoi(SIGINT, 800ms); // the last level is won, the applause sounds by then
        QTest::keyClick(&f, Qt::Key_Right);
        QVERIFY(QTest::qWaitFor([&] { return !f.isVisible(); }, 20000));
        QVERIFY(envoi.envoye());
        QVERIFY2(Horloge::now() - envoi.moment() < DelaiArret, "the applause played to its end");
        QVERIFY(std::filesystem::exists(d.chemin() / "options.dat"));
    }

    void dossierPris() {
        DossierJeu d;
        CopieJeu(d);
        QLockFile autre(d.qchemin() + "/" + FichierVerrou);
        QVERIFY(autre.tryLock(0));
        ArreteLeJeuAuMessage(d, SIGTERM);
        QVERIFY(std::filesystem::exists(d.chemin() / FichierVerrou)); // the other game's lock
    }

    void optionsEndommagees() {
        DossierJeu d;
        CopieJeu(d);
        d.ecrit("options.dat", {38, 0, 40}); // cut short
        ArreteLeJeuAuMessage(d, SIGTERM);
        QVERIFY(!std::filesystem::exists(d.chemin() / FichierVerrou));
        QCOMPARE(d.lit("options.dat"), (std::vector<uint8_t>{38, 0, 40}));
    }
};

QTEST_MAIN(TestSignaux)
#include "test_signaux.moc"
