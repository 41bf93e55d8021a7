/*
 * Ties one level's controller to the board painter, the switch image and the help panel as its
 * listener. Montre swaps controllers: the old one's slides are finished and it is detached before
 * the new one gets the pause, the listener and the help wake-up. The controller's reports then
 * drive the drawing and the sounds. A step starts the timer, whose ticks advance the controller by
 * pauseMs until it answers false.
 */
#include "VuePlateau.h"

#include "ImageWidget.h"
#include "PanneauAide.h"
#include "PeintrePlateau.h"

#include <QCoreApplication>
#include <QPointer>

namespace zorvane {

TVuePlateau::TVuePlateau(TPeintrePlateau& peintre, ImageWidget& actif, TPanneauAide& aide,
                         std::function<void(const char*, uint8_t)> effet, int pauseMs,
                         QObject* parent)
    : QObject(parent), peintre_(peintre), actif_(actif), aide_(aide), effet_(std::move(effet)),
      pauseMs_(pauseMs), minuterie_(this) {
    minuterie_.setObjectName("MinuterieGlissement");
    // The slide's clock is the controller's: the timer only tells it how much time went by.
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        // Stops on its own once there is no controller or Avance answers false.
        if (!controleur_ || !controleur_->Avance(pauseMs_))
            minuterie_.stop();
    });
}

TVuePlateau::~TVuePlateau() {
    // Detached so that the controller keeps no pointer to this destroyed listener.
    if (controleur_)
        controleur_->RetireEcouteur(this);
}

void TVuePlateau::Montre(TControleurJeu* controleur) {
    // The same controller again only redraws: it is not detached and attached a second time.
    if (controleur_ == controleur) {
        Redessine();
        return;
    }
    if (controleur_) {
        // The old level's slides are played to their end before it stops being listened to.
        controleur_->AcheveTout();
        controleur_->RetireEcouteur(this);
    }
    controleur_ = controleur;
    minuterie_.stop();
    aide_.Montre(controleur_);
    if (!controleur_)
        return;
    controleur_->FixePause(pauseMs_);
    controleur_->AjouteEcouteur(this);
    // The help's thread wakes this thread up; the answer is taken in here, if this controller is
    // still the one shown (another one takes its answers in when it is shown again).
    QPointer<TVuePlateau> vue(this);
    controleur_->FixeReveil([vue, controleur] {
        QMetaObject::invokeMethod(
            qApp,
            [vue, controleur] {
                // vue turns null if the view is destroyed before the queued call runs, so the call
                // then does nothing.
                if (vue && vue->controleur_ == controleur)
                    controleur->RecueilleAide();
            },
            Qt::QueuedConnection);
    });
    controleur_->RecueilleAide();
    Redessine();
}

void TVuePlateau::Lache() {
    if (controleur_)
        controleur_->RetireEcouteur(this);
    controleur_ = nullptr;
    minuterie_.stop();
}

void TVuePlateau::AcheveGlissements() {
    if (controleur_)
        controleur_->AcheveTout();
}

void TVuePlateau::Redessine() {
    if (!controleur_)
        return;
    peintre_.Dessine(controleur_->Niveau());
    DessineActif(controleur_->Boule());
}

void TVuePlateau::DessineActif(bool boule) {
    QPixmap& image = actif_.image();
    // Cleared to the button colour first. The painter's scope ends before repaint, so the drawing
    // is finished when the widget shows it.
    image.fill(actif_.palette().color(QPalette::Button));
    {
        QPainter p(&image);
        p.drawPixmap(0, 0, boule ? peintre_.Tuiles().Boule : peintre_.Tuiles().Carre);
    }
    actif_.repaint();
}

void TVuePlateau::EffaceActif() {
    actif_.image().fill(actif_.palette().color(QPalette::Button));
    actif_.repaint();
}

void TVuePlateau::CoupCommence(const TResultatCoup& r) {
    if (r.change) {
        effet_("slotclck.wav", 2);
        DessineActif(r.boule);
        return;
    }
    effet_(r.boule ? "move01.wav" : "move02.wav", 2);
    if (pauseMs_ > 0)
        minuterie_.start(pauseMs_);
}

void TVuePlateau::PasDeGlissement(const TGlissement& g, TPosition avant, bool zelmite) {
    if (zelmite)
        effet_("zelmite.wav", 1);
    peintre_.DessinePas(avant, g.Position(), g.coup.boule, zelmite);
}

void TVuePlateau::CoupAcheve(const TResultatCoup&) {
    // The timer keeps running while the controller is still sliding, for instance on keys waiting
    // after this move.
    if (controleur_ && !controleur_->EnGlissement())
        minuterie_.stop();
    aide_.Montre(controleur_);
}

void TVuePlateau::PositionRemplacee() {
    Redessine();
    aide_.Montre(controleur_);
}

void TVuePlateau::HistoriqueChange() {
    aide_.Montre(controleur_);
}

void TVuePlateau::AideChange() {
    aide_.Montre(controleur_);
}

} // namespace zorvane
