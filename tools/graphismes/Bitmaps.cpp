/*
 * Turns a Graphisme's drawings into the files the game reads. ecrisGraphisme writes the BMP set
 * first, then each high-resolution scale, and stops at the first file that fails. In the BMPs the
 * pieces are flattened by tuileAvecCle over a grey of the board's brightness and the wall over the
 * board's average colour; the PNG variants keep the pieces' alpha and flatten only the wall, over
 * the average of the scale-1 board.
 */
#include "Bitmaps.h"

#include <QPainter>

namespace zorvane::graphismes {

// Below this opacity a pixel is left to the board: laid over the average colour it would
// differ from the board by less than the board's own texture.
constexpr int SeuilOpacite = 20;

// Blends with integer division, which rounds down: a = 128, top 255 over 100 gives (255*128 +
// 100*127) / 255 = 177. Pixels under SeuilOpacite take the key whatever their colour.
QImage tuileAvecCle(const QImage& argb, const QColor& dessous) {
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage sortie(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb s = source.pixel(x, y);
            const int a = qAlpha(s);
            QRgb c = Cle;
            if (a >= SeuilOpacite) {
                const auto pose = [a](int haut, int bas) {
                    return (haut * a + bas * (255 - a)) / 255;
                };
                c = qRgb(pose(qRed(s), dessous.red()), pose(qGreen(s), dessous.green()),
                         pose(qBlue(s), dessous.blue()));
                // A blend that lands exactly on the key would turn see-through in the game; one
                // step less of red keeps it drawn.
                if (c == Cle)
                    c = qRgb(254, 0, 255);
            }
            sortie.setPixel(x, y, c);
        }
    }
    // The game takes its key from the bottom-left pixel, so this one is set to it even when the
    // drawing covers that corner.
    sortie.setPixel(0, sortie.height() - 1, Cle);
    return sortie;
}

// The per-channel mean over all pixels, rounded to the nearest integer.
QColor couleurMoyenne(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    double r = 0, v = 0, b = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            r += qRed(c);
            v += qGreen(c);
            b += qBlue(c);
        }
    }
    const double n = double(source.width()) * source.height();
    return QColor(qRound(r / n), qRound(v / n), qRound(b / n));
}

// A picture laid over a plain colour, so nothing of it can be see-through.
static QImage opaque(const QImage& image, const QColor& dessous) {
    QImage sortie(image.size(), QImage::Format_RGB32);
    sortie.fill(dessous);
    // The painter draws in Qt's default source-over mode, so the picture's alpha blends it into
    // the fill.
    QPainter p(&sortie);
    p.drawImage(0, 0, image);
    return sortie;
}

static bool ecrisBmp(const QImage& image, const QDir& dossier, const QString& nom) {
    // RGB888 is what makes Qt write 24 bits per pixel with no alpha.
    return image.convertToFormat(QImage::Format_RGB888).save(dossier.filePath(nom), "BMP");
}

static bool ecrisPng(const QImage& image, const QDir& dossier, const QString& nom) {
    return image.save(dossier.filePath(nom), "PNG");
}

static bool ecrisHauteResolution(const Graphisme& g, const QDir& dossier, int echelle) {
    const QImage fond = g.fond(echelle);
    // The wall's background comes from the scale-1 board, the same colour as in its BMP.
    const QColor dessous = couleurMoyenne(g.fond(1));
    const QString n = g.nom(), fin = QString("@%1x.png").arg(echelle);
    // The tile side in pixels at this scale.
    const int cote = Case * echelle;
    // The && chain stops at the first failed write; files already written stay.
    return ecrisPng(fond, dossier, n + "f" + fin) &&
           ecrisPng(tuile(g, &Graphisme::boule, cote), dossier, n + "b" + fin) &&
           ecrisPng(tuile(g, &Graphisme::carre, cote), dossier, n + "c" + fin) &&
           ecrisPng(tuile(g, &Graphisme::zelmite, cote), dossier, n + "e" + fin) &&
           ecrisPng(opaque(tuile(g, &Graphisme::mur, cote), dessous), dossier, n + "m" + fin);
}

static bool ecrisBmpDuJeu(const Graphisme& g, const QDir& dossier) {
    const QImage fond = g.fond(1).convertToFormat(QImage::Format_RGB32);
    const QColor dessous = couleurMoyenne(fond);
    // The pieces also show beside the board, in the grey active-piece box and the editor's
    // palette: their shadows and edges are laid over the board's brightness, not its colour.
    const int gris = qGray(dessous.rgb());
    const QColor sousLesPieces(gris, gris, gris);
    const QString n = g.nom();
    // Pieces keep their alpha up to here and are keyed only for the BMP.
    auto piece = [&](Peintre peintre) { return tuileAvecCle(tuile(g, peintre), sousLesPieces); };
    return ecrisBmp(fond, dossier, n + "f.bmp") &&
           ecrisBmp(piece(&Graphisme::boule), dossier, n + "b.bmp") &&
           ecrisBmp(piece(&Graphisme::carre), dossier, n + "c.bmp") &&
           ecrisBmp(piece(&Graphisme::zelmite), dossier, n + "e.bmp") &&
           ecrisBmp(opaque(tuile(g, &Graphisme::mur), dessous), dossier, n + "m.bmp");
}

bool ecrisGraphisme(const Graphisme& g, const QDir& dossier) {
    if (!ecrisBmpDuJeu(g, dossier))
        return false;
    for (const int echelle : EchellesHauteResolution)
        if (!ecrisHauteResolution(g, dossier, echelle))
            return false;
    return true;
}

} // namespace zorvane::graphismes
