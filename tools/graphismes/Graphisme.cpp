/*
 * Collects the four graphics sets into one list and holds the helpers they share.
 * fondPixelParPixel builds a board-sized background by asking a callback for the colour of each
 * pixel. pose and tuile replay one of a set's painting members through a member pointer, under a
 * scale that maps the 41-unit tile onto a target square or image.
 */
#include "Graphisme.h"

#include "Dessin.h"

namespace zorvane::graphismes {

std::vector<std::unique_ptr<Graphisme>> tousLesGraphismes() {
    std::vector<std::unique_ptr<Graphisme>> liste;
    liste.push_back(clair());
    liste.push_back(nuit());
    liste.push_back(pierre());
    liste.push_back(jardin());
    return liste;
}

void pose(QPainter& p, const Graphisme& g, Peintre peintre, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    // Maps tile units onto r: a 38-pixel square gives 38 / 41, about 0.93 pixels per unit.
    p.scale(r.width() / Case, r.height() / Case);
    (g.*peintre)(p);
    p.restore();
}

QImage fondPixelParPixel(int echelle,
                         const std::function<QRgb(int px, int py, double x, double y)>& couleur) {
    // At echelle 2 the image is 656 x 2 by 492 x 2, that is 1312 x 984 pixels.
    QImage image(Colonnes * Case * echelle, Lignes * Case * echelle, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        const double y = double(py) / echelle;
        for (int px = 0; px < image.width(); ++px)
            image.setPixel(px, py, couleur(px, py, double(px) / echelle, y));
    }
    return image;
}

QImage tuile(const Graphisme& g, Peintre peintre, int taille) {
    QImage image = imageVide(taille, taille);
    QPainter p(&image);
    prepare(p);
    // No save or restore is needed because this painter ends with the function.
    p.scale(taille / double(Case), taille / double(Case));
    (g.*peintre)(p);
    return image;
}

} // namespace zorvane::graphismes
