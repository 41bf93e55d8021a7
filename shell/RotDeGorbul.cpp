/*
 * A farewell dialog with no close button that shows a fixed picture and, once the given delay has
 * run, repaints, plays the sound it was given and closes itself.
 */
#include "RotDeGorbul.h"

#include "BarreDeTitre.h"
#include "ImageFixe.h"

#include <QCloseEvent>
#include <QTimer>

namespace zorvane {

TRotDeGorbul::TRotDeGorbul(QWidget* parent, int delaiMs, std::function<void()> son)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("RotDeGorbul");
    DemandeBarreDeTitre(this, BarreDeTitre::SansBouton);
    setWindowTitle("Gorbul vous dit à bientôt  !!!");
    setFixedSize(241, 169);
    ImageFixe(this, "gorbul.png", {64, 16, 117, 139});
    QTimer::singleShot(delaiMs, this, [this, son] {
        repaint();
        son();
        fini_ = true;
        accept();
    });
}

void TRotDeGorbul::closeEvent(QCloseEvent* e) {
    // fini_ is set only by the timer, so any close request before the delay has run is refused.
    e->setAccepted(fini_);
}

} // namespace zorvane
