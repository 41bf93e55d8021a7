// The solution player: the level's stored solution replayed move by move on a copy of the level,
// like a tape, and the game given back as it was on eject.
#include "LecteurSoluce.h"

#include "Boutons.h"
#include "HoteLecteur.h"
#include "ImageWidget.h"
#include "Messages.h"
#include "Touches.h"

#include <QSlider>
#include <QToolButton>

namespace zorvane {

namespace {

int Intervalle(int position) {
    return 1531 - 170 * position;
}

} // namespace

TLecteurSoluce::TLecteurSoluce(HoteLecteur& hote, QWidget* client)
    : QObject(client), hote_(hote), Timer(this) {
    soluce_.AjouteEcouteur(&finDePas_);
    setObjectName("Lecteur");
    SolucePanel = new Panneau(client, Panneau::Aucun, Panneau::Aucun);
    SolucePanel->setObjectName("SolucePanel");
    SolucePanel->setGeometry(8, 0, 153, 49);
    SolucePanel->hide();
    TrackBar = new QSlider(Qt::Horizontal, client);
    TrackBar->setObjectName("TrackBar");
    TrackBar->setGeometry(216, 2, 150, 45);
    TrackBar->setRange(0, 9);
    TrackBar->setValue(5);
    TrackBar->setTickInterval(1);
    TrackBar->setTickPosition(QSlider::TicksBothSides);
    TrackBar->setToolTip("Vitesse de lecture");
    TrackBar->hide();
    auto bouton = [this](const char* nom, const char* image, const char* bulle, int x) {
        return BoutonPlat(SolucePanel, nom, image, bulle, {x, 4, 36, 41});
    };
    PlaySB = bouton("PlaySB", "jouer.png", "Jouer", 0);
    PauseSB = bouton("PauseSB", "pause.png", "Pause", 38);
    RewindSB = bouton("RewindSB", "rembobiner.png", "Rembobiner", 76);
    EjectSB = bouton("EjectSB", "ejecter.png", "Revenir au jeu", 114);

    Timer.setObjectName("Timer");
    Timer.setInterval(1000);
    QWidget* fenetre = client->window();
    connect(&Timer, &QTimer::timeout, this, EnCommande(fenetre, [this] {
        if (joue_)
            JoueSoluce();
    }));
    connect(PlaySB, &QToolButton::clicked, &Timer, qOverload<>(&QTimer::start));
    connect(PauseSB, &QToolButton::clicked, &Timer, &QTimer::stop);
    connect(RewindSB, &QToolButton::clicked, this,
            EnCommande(fenetre, [this] { RewindSBClick(); }));
    connect(EjectSB, &QToolButton::clicked, this, EnCommande(fenetre, [this] { EjectSBClick(); }));
    connect(TrackBar, &QSlider::valueChanged, this,
            [this](int position) { Timer.setInterval(Intervalle(position)); });
}

// The controls in place of the tool bar, the replay at its start.
void TLecteurSoluce::Montre() {
    TrackBar->show();
    TrackBar->setFocus();
    RewindTag = 1;
    SolucePanel->show();
    affichee_ = true;
}

void TLecteurSoluce::Lance() {
    joue_ = true;
    Timer.setInterval(Intervalle(TrackBar->value()));
    Timer.start();
}

void TLecteurSoluce::SolutionSBClick(const TNiveau& niveauDuJeu) {
    Commande(SolucePanel->window(), [&] {
        hote_.CedeAuLecteur();
        Montre();
        // The editor may have moved the solutions since the level was shown: read the index
        // record again.
        TSoluce stockee;
        stockee.NomFichier = niveauDuJeu.NomFichier;
        bande_.clear();
        lu_ = 0;
        LitIndex(hote_.Jeu(), stockee, NumeroNiveau(niveauDuJeu));
        OuvreSoluce(hote_.Jeu(), stockee);
        bande_ = CoupsDeLaSoluce(stockee);
        soluce_.Charge(hote_.Jeu(), niveauDuJeu);
        hote_.MontrePlateau(soluce_);
        hote_.RetireClavier();
        Lance();
    });
}

void TLecteurSoluce::RegardeSolution(const TNiveau& depart, const TSoluce& soluce,
                                     std::function<void()> retour) {
    ReplayMemoire = ReplayEnMemoire{depart, std::move(retour)};
    TSoluce lue = soluce;
    bande_ = CoupsDeLaSoluce(lue);
    lu_ = 0;
    Montre();
    hote_.MontreActif(true);
    hote_.RetireClavier();
    soluce_.Commence(depart);
    hote_.MontrePlateau(soluce_);
    Lance();
}

// One step of the replay: the timer is off while the move is animated, so steps never overlap.
void TLecteurSoluce::JoueSoluce() {
    Timer.stop();
    if (lu_ >= bande_.size()) {
        // A damaged solution that ends before the level is solved: the replay stops there.
        joue_ = false;
        Timer.start();
        return;
    }
    // The next step comes one whole interval after this one's slide (FinDePas). A move of the
    // other piece takes a step of its own for the switch first.
    const TCoup coup = bande_[lu_];
    if (coup.boule != soluce_.Boule()) {
        soluce_.Change();
        return;
    }
    RewindTag = 0;
    ++lu_;
    // A move the piece cannot make (an outdated solution) is skipped: nothing moves.
    soluce_.Joue(coup.dx, coup.dy);
}

void TLecteurSoluce::FinDePas::CoupAcheve(const TResultatCoup& r) {
    if (!r.change && r.resolu)
        lecteur.joue_ = false;
    lecteur.Timer.start();
}

void TLecteurSoluce::RewindSBClick() {
    if (RewindTag != 0)
        return;
    lu_ = 0;
    if (ReplayMemoire) {
        soluce_.Commence(ReplayMemoire->depart);
        joue_ = true;
        RewindTag = 1;
        return;
    }
    Commande(SolucePanel->window(), [this] {
        soluce_.Charge(hote_.Jeu(), soluce_.Niveau());
        joue_ = true;
        RewindTag = 1;
    });
}

void TLecteurSoluce::EjectSBClick() {
    Arrete();
    affichee_ = false;
    SolucePanel->hide();
    TrackBar->hide();
    if (ReplayMemoire) {
        hote_.MontreActif(false);
        const std::function<void()> retour = std::move(ReplayMemoire->retour);
        ReplayMemoire.reset();
        retour();
        return;
    }
    hote_.RendLeJeu();
}

void TLecteurSoluce::Arrete() {
    soluce_.Arrete();
    joue_ = false;
    Timer.stop();
}

} // namespace zorvane
