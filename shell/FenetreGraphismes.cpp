// The main window's graphics set: loading its bitmaps, choosing it, changing it every level.
#include "ChoixGraph.h"
#include "ImageWidget.h"
#include "MainForm.h"
#include "Messages.h"
#include "PeintrePlateau.h"
#include "VuePlateau.h"

#include <QAction>
#include <QLabel>

namespace zorvane {

void TMainForm::ChargeGraphiques() {
    NommeGraphisme();
    // At the board's resolution: sharp on a high-density screen.
    InstalleGraphiques(LitGraphisme(DossierDonnees_, NomGraphisme, peintre_->Ratio()));
}

void TMainForm::NommeGraphisme() {
    Graphisme1->setText("&Graphisme (actuellement: " + NomGraphisme + ")");
}

// The pictures read become the tiles, the background drawn as soon as it is there; the error
// that stopped the reading comes after them.
void TMainForm::InstalleGraphiques(const ImagesGraphisme& images) {
    TTuiles& t = peintre_->Tuiles();
    if (!images.Fond.isNull()) {
        t.Fond = QPixmap::fromImage(images.Fond);
        peintre_->DessineFond();
    }
    const std::pair<QPixmap*, const QImage*> tuiles[] = {{&t.Boule, &images.Boule},
                                                         {&t.Carre, &images.Carre},
                                                         {&t.Zelmite, &images.Zelmite},
                                                         {&t.Mur, &images.Mur}};
    for (const auto& [tuile, image] : tuiles)
        if (!image->isNull())
            *tuile = QPixmap::fromImage(*image);
    if (images.erreur)
        std::rethrow_exception(images.erreur);
}

void TMainForm::Graphisme1Click() {
    TChoisirGraph choix(DossierDonnees_, this);
    if (choix.exec() != QDialog::Accepted)
        return;
    graphismeAuto_ = choix.auto_();
    NomGraphisme = graphismeAuto_ ? Recherche.Commence(DossierDonnees_) : choix.choix();
    Commande(this, [this] {
        ChargeGraphiques();
        // The board and the indicator are redrawn with the new tiles; the active piece stays.
        if (plateau_->Controleur())
            plateau_->Redessine();
        else
            peintre_->DessineFond();
    });
}

void TMainForm::GraphismeSuivant() {
    NomGraphisme = Recherche.Suivant(DossierDonnees_);
    ChargeGraphiques();
}

} // namespace zorvane
