/*
 * Tests the music player against a real audio device. The fixture writes a MIDI file for every
 * piece into a temporary game folder, opens the device, and sets spies on the player's start and
 * error signals. Pieces load on the audio worker thread, so most checks wait on a spy with a time
 * limit instead of checking right after a call. The cases cover choosing the same piece or another
 * one, turning music off, random play, the options byte, damaged files, closing, and a device that
 * closes before the player or opens after it. The last two tests check the piece draw alone, with
 * seeded generators.
 */
#include "Audio.h"
#include "DossierTemporaire.h"
#include "FixturesAudio.h"
#include "Musique.h"
#include "Tirage.h"

#include <QSignalSpy>
#include <QTest>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace zorvane;
using zorvane::test::DossierTemporaire;
using zorvane::test::EcritMidi;

namespace {

// Long enough for a piece of the fixture (0.2 s) and the synthesiser's release after it.
constexpr int AttenteFinMs = 15000;
// A piece is loaded on the audio's worker thread: long enough for a loaded machine.
constexpr int AttenteChargementMs = 10000;

// Waits until the spy has seen n signals; false when it never does.
bool Attends(QSignalSpy& espion, int n) {
    // qWaitFor keeps processing events while it polls, so signals queued from the worker thread
    // reach the spy; it gives false once AttenteChargementMs has passed.
    return QTest::qWaitFor([&] { return espion.count() >= n; }, AttenteChargementMs);
}

// Members are built in declaration order, so the player gets the folder's path before this
// constructor body writes the MIDI files; no piece is chosen until the test body runs.
class Musique : public testing::Test {
  protected:
    Musique() {
        fs::create_directory(jeu.chemin() / "musique");
        for (int n = 1; n <= TMusique::NbMorceaux; ++n)
            EcritMidi(jeu.chemin() / TMusique::Fichier(n));
    }

    DossierTemporaire jeu;
    TAudio audio;
    TMusique musique{audio, jeu.chemin()};
    // The spies come after the player because they connect to it; in reverse order they are
    // destroyed before the player and the device.
    QSignalSpy demarres{&musique, &TMusique::morceauDemarre};
    QSignalSpy erreurs{&musique, &TMusique::erreur};
};

// Choosing the piece again while it loads or plays must neither reload nor restart it, so exactly
// one start signal is seen.
TEST_F(Musique, ChoosingThePieceThatPlaysChangesNothing) {
    musique.choisit(7);
    musique.choisit(7); // while it is loading
    ASSERT_TRUE(Attends(demarres, 1));
    musique.choisit(7); // while it plays
    QTest::qWait(100);
    EXPECT_EQ(demarres.count(), 1);
    EXPECT_EQ(musique.morceauCourant(), 7);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Musique, ChoosingAnotherPieceStartsItWhenLoaded) {
    musique.choisit(3);
    ASSERT_TRUE(Attends(demarres, 1));
    musique.choisit(7);
    // The choice is recorded at once, while the piece in play stays 3 until 7 has finished
    // loading.
    EXPECT_EQ(musique.morceauCourant(), 3); // goes on until 7 is ready
    EXPECT_EQ(musique.octetOptions(), 7);   // the player's choice
    ASSERT_TRUE(Attends(demarres, 2));
    EXPECT_EQ(demarres.at(1).at(0).toInt(), 7);
    EXPECT_EQ(musique.morceauCourant(), 7);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The halted piece 3 reports nothing that would restart or replace piece 7.
    QTest::qWait(100);
    EXPECT_EQ(demarres.count(), 2);
}

TEST_F(Musique, OffThenRandomStartsARandomPiece) {
    musique.choisit(4);
    ASSERT_TRUE(Attends(demarres, 1));
    // off stops playback at once, since it is checked with no wait, and sets the current piece to
    // 0.
    musique.off();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(musique.morceauCourant(), 0);
    musique.aleatoire();
    ASSERT_TRUE(Attends(demarres, 2));
    const int tire = demarres.at(1).at(0).toInt();
    EXPECT_GE(tire, 1);
    EXPECT_LE(tire, 20);
    EXPECT_EQ(musique.morceauCourant(), tire);
    EXPECT_TRUE(musique.estAleatoire());
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Musique, RandomWhilePlayingMovesToAnotherPiece) {
    musique.choisit(9);
    ASSERT_TRUE(Attends(demarres, 1));
    musique.aleatoire();
    ASSERT_TRUE(Attends(demarres, 2));
    EXPECT_NE(musique.morceauCourant(), 9);
}

// Only the last choice may start: 5 is dropped by off and 6 is replaced by 8. The 300 ms wait
// would catch a late start of a dropped piece.
TEST_F(Musique, OffOrAnotherChoiceDropsThePieceOnItsWay) {
    musique.choisit(5);
    musique.off();
    musique.choisit(6);
    musique.choisit(8);
    ASSERT_TRUE(Attends(demarres, 1));
    QTest::qWait(300);
    ASSERT_EQ(demarres.count(), 1);
    EXPECT_EQ(demarres.at(0).at(0).toInt(), 8);
    EXPECT_EQ(musique.morceauCourant(), 8);
    musique.choisit(2);
    musique.off();
    QTest::qWait(300);
    EXPECT_EQ(demarres.count(), 1);
    EXPECT_EQ(musique.morceauCourant(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

// The options byte reads 0 when off, the piece number for a chosen piece, and 21 for random play,
// which it shows before any random piece has started.
TEST_F(Musique, TheMusicByteOfTheOptions) {
    EXPECT_EQ(musique.octetOptions(), 0);
    musique.choisit(12);
    ASSERT_TRUE(Attends(demarres, 1));
    EXPECT_EQ(musique.octetOptions(), 12);
    musique.aleatoire();
    EXPECT_EQ(musique.octetOptions(), 21);
    musique.choisit(20);
    EXPECT_EQ(musique.octetOptions(), 20);
    musique.off();
    EXPECT_EQ(musique.octetOptions(), 0);
}

TEST_F(Musique, RandomPlayNeverRepeatsThePieceThatEnded) {
    musique.aleatoire();
    ASSERT_TRUE(Attends(demarres, 1));
    for (int fin = 0; fin < 2; ++fin) {
        const int fini = musique.morceauCourant();
        const int avant = demarres.count();
        // wait blocks until the next start signal, which comes when the current piece ends and
        // random play draws the next one.
        ASSERT_TRUE(demarres.wait(AttenteFinMs));
        ASSERT_EQ(demarres.count(), avant + 1);
        const int suivant = demarres.last().at(0).toInt();
        EXPECT_NE(suivant, fini);
        EXPECT_EQ(musique.morceauCourant(), suivant);
        EXPECT_TRUE(musique.estAleatoire());
    }
}

TEST_F(Musique, AChosenPieceRepeatsWithoutEnd) {
    musique.choisit(2);
    ASSERT_TRUE(Attends(demarres, 1));
    // A chosen piece loops instead of ending, so no second start signal appears.
    QTest::qWait(5000); // several times the piece's length with its release
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(musique.morceauCourant(), 2);
    EXPECT_EQ(demarres.count(), 1);
}

// Each case gives a label for the trace, a function that damages piece 4's file, and a word or
// phrase the error message must contain.
struct Fichierabime {
    const char* defaut;
    std::function<void(const DossierTemporaire&)> abime;
    const char* explication;
};

TEST_F(Musique, APieceThatCannotBeOpenedLeavesTheCurrentOneCurrent) {
    const Fichierabime cas[] = {
        {"missing", [](const DossierTemporaire& d) { fs::remove(d.chemin() / "musique/4.mid"); },
         "fichier introuvable"},
        {"empty", [](const DossierTemporaire& d) { d.ecrit("musique/4.mid", {}); }, "illisible"},
        {"not MIDI",
         [](const DossierTemporaire& d) {
             d.ecrit("musique/4.mid", {'M', 'T', 'h', 'd', 0xff});
         },
         "illisible"},
        {"a track cut short",
         [](const DossierTemporaire& d) {
             d.ecrit("musique/4.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0,    0,  1,   1,   0xe0,
                                       'M', 'T', 'r', 'k', 0, 0, 0, 5, 0, 0x90, 60, 100, 0x85});
         },
         "illisible"},
        {"a track longer than the file",
         [](const DossierTemporaire& d) {
             d.ecrit("musique/4.mid", {'M',  'T', 'h', 'd', 0,   0, 0, 6,    0, 0, 0,    1,    1,
                                       0xe0, 'M', 'T', 'r', 'k', 0, 0, 0x10, 0, 0, 0xff, 0x2f, 0});
         },
         "illisible"},
    };
    for (const Fichierabime& c : cas) {
        SCOPED_TRACE(c.defaut);
        // Each round writes a good file again, starts piece 3 and waits until it is current, then
        // clears both spies so only this round's signals are counted.
        EcritMidi(jeu.chemin() / "musique/4.mid");
        musique.choisit(3);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return musique.morceauCourant() == 3; }, AttenteChargementMs));
        demarres.clear();
        erreurs.clear();
        c.abime(jeu);
        musique.choisit(4);
        ASSERT_TRUE(Attends(erreurs, 1));
        // The short extra wait would catch a second error or a late start of the damaged piece.
        QTest::qWait(50);
        ASSERT_EQ(erreurs.count(), 1);
        const QString message = erreurs.at(0).at(0).toString();
        EXPECT_TRUE(message.contains("musique/4.mid")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.explication)) << message.toStdString();
        EXPECT_EQ(musique.morceauCourant(), 3);
        EXPECT_EQ(demarres.count(), 0);
        EXPECT_TRUE(Mix_PlayingMusic()); // piece 3 goes on
    }
}

TEST_F(Musique, AMissingPieceFromSilenceKeepsTheMusicOff) {
    fs::remove(jeu.chemin() / "musique/4.mid");
    musique.choisit(4);
    // From silence the missing file is reported during the call, since the count is read without
    // waiting.
    EXPECT_EQ(erreurs.count(), 1);
    EXPECT_EQ(musique.morceauCourant(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Musique, AfterClosingNothingPlaysOrRestarts) {
    musique.aleatoire();
    ASSERT_TRUE(Attends(demarres, 1));
    musique.ferme();
    EXPECT_FALSE(Mix_PlayingMusic());
    musique.choisit(5);
    musique.aleatoire();
    // After ferme, neither a choice nor random play may start anything, even given time to load.
    QTest::qWait(300);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(demarres.count(), 1);
}

TEST(MusiqueEtPeripherique, TheDeviceMayCloseBeforeThePlayer) {
    DossierTemporaire jeu;
    fs::create_directory(jeu.chemin() / "musique");
    EcritMidi(jeu.chemin() / TMusique::Fichier(1));
    auto audio = std::make_unique<TAudio>();
    TMusique musique(*audio, jeu.chemin());
    musique.choisit(1);
    // The device is destroyed while the player still holds a reference to it; the test passes if
    // the later calls return without crashing.
    audio.reset();
    musique.choisit(2);
    musique.off();
    SUCCEED();
}

TEST(MusiqueEtPeripherique, AChoiceMadeBeforeTheDeviceOpensStartsWithIt) {
    DossierTemporaire jeu;
    fs::create_directory(jeu.chemin() / "musique");
    EcritMidi(jeu.chemin() / TMusique::Fichier(11));
    // With a deferred opening the device is not open, yet the choice already counts as the current
    // piece.
    TAudio audio(TAudio::Ouverture::Differee);
    TMusique musique(audio, jeu.chemin());
    QSignalSpy demarres(&musique, &TMusique::morceauDemarre);
    musique.choisit(11);
    EXPECT_EQ(musique.morceauCourant(), 11);
    musique.reprend(); // not open yet: nothing happens
    std::atomic<bool> ouvert{false};
    // The callback may run on another thread, so the flag is atomic.
    audio.OuvreEnFond([&] { ouvert = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ouvert.load(); }, AttenteChargementMs));
    EXPECT_TRUE(audio.actif());
    musique.reprend();
    ASSERT_TRUE(Attends(demarres, 1));
    EXPECT_EQ(demarres.at(0).at(0).toInt(), 11);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(TirageDeMorceau, NeverTheCurrentPieceAndEveryOtherComesUp) {
    for (int courant = 0; courant <= 20; ++courant) {
        SCOPED_TRACE(courant);
        std::set<int> vus;
        // Each current piece gets its own fixed seed, so a failure can be repeated.
        Generateur g{uint32_t(courant) * 7919u};
        for (int i = 0; i < 2000; ++i) {
            const int n = TireMorceau(g, 20, courant);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 20);
            ASSERT_NE(n, courant);
            vus.insert(n);
        }
        // With 0 current every one of the 20 pieces must come up; otherwise the 19 others must.
        EXPECT_EQ(vus.size(), courant == 0 ? 20u : 19u);
    }
}

TEST(TirageDeMorceau, ScalesTheGeneratorsStateToTheRange) {
    // Seed 12345: the first state is 0x62a6551e, which scales to 7 of 0..19, hence piece 8.
    Generateur g{12345};
    std::vector<int> tires;
    for (int i = 0; i < 8; ++i)
        tires.push_back(TireEntre1Et(g, 20));
    EXPECT_EQ(tires, (std::vector<int>{8, 6, 2, 12, 13, 7, 9, 2}));
}

} // namespace
