#include "PeintrePlateau.h"

#include "ImageWidget.h"

namespace zorvane {

namespace {

QRectF Cellule(int x, int y) {
    return QRectF(x * TailleCase, y * TailleCase, TailleCase, TailleCase);
}

// A tile drawn whole on cell (x, y). At a ratio that is not a whole number the tile's pixels
// do not fall on the screen's: they are blended, never repeated.
void PoseSurCase(QPainter& p, int x, int y, const QPixmap& tuile) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(Cellule(x, y), tuile, QRectF(tuile.rect()));
}

// The part of the background under cell (x, y); the source is in the picture's own pixels.
void FondDeCase(QPainter& p, int x, int y, const QPixmap& fond) {
    const QRectF cellule = Cellule(x, y);
    const double r = fond.devicePixelRatio();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(cellule, fond, QRectF(cellule.topLeft() * r, cellule.size() * r));
}

} // namespace

TPeintrePlateau::TPeintrePlateau(ImageWidget& plateau, QObject* parent)
    : QObject(parent), plateau_(plateau) {}

double TPeintrePlateau::Ratio() const {
    return plateau_.image().devicePixelRatio();
}

void TPeintrePlateau::Dessine(const TNiveau& niveau) {
    QPainter p(&plateau_.image());
    p.drawPixmap(0, 0, tuiles_.Fond);
    for (uint8_t x = 0; x < NbColonnes; ++x)
        for (uint8_t y = 0; y < NbLignes; ++y) {
            const char c = LitCase(niveau, x, y);
            if (c == CaseZelmite)
                PoseSurCase(p, x, y, tuiles_.Zelmite);
            else if (c == CaseMur)
                PoseSurCase(p, x, y, tuiles_.Mur);
        }
    PoseSurCase(p, niveau.PosBoule.x, niveau.PosBoule.y, tuiles_.Boule);
    PoseSurCase(p, niveau.PosCarre.x, niveau.PosCarre.y, tuiles_.Carre);
    p.end();
    Rafraichit();
}

void TPeintrePlateau::DessineFond() {
    {
        QPainter p(&plateau_.image());
        p.drawPixmap(0, 0, tuiles_.Fond);
    }
    Rafraichit();
}

void TPeintrePlateau::DessineCase(int x, int y, const QPixmap* tuile) {
    QPainter p(&plateau_.image());
    FondDeCase(p, x, y, tuiles_.Fond);
    if (tuile)
        PoseSurCase(p, x, y, *tuile);
}

void TPeintrePlateau::PoseTuile(int x, int y, const QPixmap& tuile) {
    QPainter p(&plateau_.image());
    PoseSurCase(p, x, y, tuile);
}

void TPeintrePlateau::Rafraichit() {
    plateau_.repaint();
}

void TPeintrePlateau::DessinePas(TPosition avant, TPosition apres, bool boule, bool zelmite) {
    DessineCase(avant.x, avant.y, nullptr);
    if (zelmite)
        DessineCase(apres.x, apres.y, nullptr);
    PoseTuile(apres.x, apres.y, boule ? tuiles_.Boule : tuiles_.Carre);
    Rafraichit();
}

} // namespace zorvane
