/*
 * Loads the bitmaps of a graphics set from the game folder's Graphics subfolder and prepares them
 * for the screen. ImageBitmap reads one bitmap, with LitBitmap24 first and then Qt's own loader,
 * and takes its see-through colour. It then either returns it masked or hands it to
 * AHauteResolution, which prefers a matching @2x or @3x PNG and scales smoothly to the target
 * size. LitGraphisme reads a set's five pictures in order and keeps the first error, while
 * RechercheGraph cycles through the set names that FichiersGraphismes lists.
 */
#include "Graphismes.h"

#include "Bitmap24.h"
#include "Erreur.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace zorvane {

QStringList FichiersGraphismes(const QString& dossierJeu) {
    // The list is sorted by name, so RechercheGraph walks the sets in alphabetical order of their
    // gem files.
    QDir dossier(dossierJeu + "/" + DossierGraphismes);
    return dossier.entryList({"*e.bmp"}, QDir::Files, QDir::Name);
}

QString RechercheGraph::Commence(const QString& dossierJeu) {
    // The folder is read again on each restart, so sets added or removed since then are seen when
    // the walk wraps around.
    fichiers_ = FichiersGraphismes(dossierJeu);
    position_ = 0;
    return fichiers_.isEmpty() ? QString() : NomDuGraphisme(fichiers_.first());
}

QString RechercheGraph::Suivant(const QString& dossierJeu) {
    // The position is incremented before the test. With three sets, positions 1 and 2 are
    // returned, then 3 >= 3 restarts at the first. An empty list, including one emptied by Ferme,
    // also goes through Commence.
    if (++position_ >= fichiers_.size())
        return Commence(dossierJeu);
    return NomDuGraphisme(fichiers_[position_]);
}

// The high-resolution variant at `echelle` times the bitmap's size; null when the set has none,
// or one of another size (its size is read before the picture, so a huge file is never decoded).
static QImage Variante(const QString& dossierJeu, const QString& nom, char terminaison, int echelle,
                       QSize taille) {
    const QString chemin = dossierJeu + "/" + DossierGraphismes + "/" + nom + terminaison +
                           QString("@%1x.png").arg(echelle);
    if (!QFileInfo(chemin).isFile())
        return {};
    QImageReader lecteur(chemin, "PNG");
    // QImageReader::size reads only the header. A 41×41 bitmap at echelle 2 needs an 82×82 PNG,
    // and any other size gives null without decoding.
    if (lecteur.size() != taille * echelle)
        return {};
    return lecteur.read();
}

// The bitmap with its see-through colour made fully transparent, so that scaling blends the
// edges of a tile with nothing instead of with that colour.
static QImage SansCle(const QImage& bitmap, QRgb cle) {
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha is forced to opaque on both sides, so only the colour is compared. Matching pixels
        // become 0, which is fully transparent.
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] | 0xFF000000u) == (cle | 0xFF000000u))
                ligne[x] = 0;
    }
    return image;
}

QImage AHauteResolution(const QImage& bitmap, const QString& dossierJeu, const QString& nom,
                        char terminaison, double ratio) {
    constexpr int Echelles[] = {2, 3};
    QImage source;
    // Ratio 1.5 with a 2x variant stops at 2. Ratio 2.5 goes on to 3 and keeps the 2x variant if
    // no 3x exists.
    for (const int echelle : Echelles) {
        const QImage variante = Variante(dossierJeu, nom, terminaison, echelle, bitmap.size());
        if (!variante.isNull())
            source = variante;
        if (!source.isNull() && echelle >= ratio)
            break;
    }
    if (source.isNull())
        source = bitmap;
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The tiny offset keeps an exact product from going one pixel up through rounding error: 41 ×
    // 2 gives 82, while 41 × 1.5 = 61.5 gives 62.
    const QSize cible(int(std::ceil(bitmap.width() * ratio - 1e-9)),
                      int(std::ceil(bitmap.height() * ratio - 1e-9)));
    // A 2x variant at ratio 2 is already the target size and is returned unscaled.
    if (source.size() == cible)
        return source;
    return source.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageBitmap(const QString& dossierJeu, const QString& nom, char terminaison,
                   bool transparent, double ratio) {
    const QString relatif = QString(DossierGraphismes) + "/" + nom + terminaison + ".bmp";
    // Read whole when it may be one of the game's own bitmaps: a background is about 1 MB.
    constexpr qint64 TailleLueEntiere = 64 << 20;
    QFile fichier(dossierJeu + "/" + relatif);
    QImage image;
    // If the file cannot be opened or is larger than 64 MiB, image stays null and the fallback
    // below is used.
    if (fichier.open(QIODevice::ReadOnly) && fichier.size() <= TailleLueEntiere)
        image = LitBitmap24(fichier.readAll());
    // QImage::load is the second chance. When both readers fail, an existing file means a damaged
    // file and a missing one means not found. Both errors report the relative path.
    if (image.isNull() && !image.load(fichier.fileName())) {
        const bool existe = QFileInfo::exists(fichier.fileName());
        throw ErreurES(existe ? FichierEndommage : FichierIntrouvable,
                       existe ? "image illisible" : "fichier introuvable", relatif.toStdString());
    }
    // For a 1-bit bitmap the key is white. Otherwise it is the bottom-left pixel.
    const QRgb cle = image.depth() == 1 ? qRgb(255, 255, 255) : image.pixel(0, image.height() - 1);
    if (ratio > 1.0) {
        QImage fine = AHauteResolution(transparent ? SansCle(image, cle) : image, dossierJeu, nom,
                                       terminaison, ratio);
        // At ratio 1.5 a 41-pixel-wide tile becomes 62 device pixels, so the ratio is 62/41. Its
        // logical width stays 41.
        fine.setDevicePixelRatio(double(fine.width()) / image.width());
        return fine;
    }
    // What a pixmap masked with the see-through colour holds.
    return transparent ? SansCle(image, cle).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       : image;
}

QPixmap ChargeBitmap(const QString& dossierJeu, const QString& nom, char terminaison,
                     bool transparent, double ratio) {
    return QPixmap::fromImage(ImageBitmap(dossierJeu, nom, terminaison, transparent, ratio));
}

ImagesGraphisme LitGraphisme(const QString& dossierJeu, const QString& nom, double ratio) {
    ImagesGraphisme images;
    // Any exception stops the reading. The pictures assigned before it stay, and the exception is
    // stored in erreur for the caller.
    try {
        // The background and the wall are opaque. The ball, square and gem are drawn with their
        // key colour made transparent.
        images.Fond = ImageBitmap(dossierJeu, nom, 'f', false, ratio);
        images.Boule = ImageBitmap(dossierJeu, nom, 'b', true, ratio);
        images.Carre = ImageBitmap(dossierJeu, nom, 'c', true, ratio);
        images.Zelmite = ImageBitmap(dossierJeu, nom, 'e', true, ratio);
        images.Mur = ImageBitmap(dossierJeu, nom, 'm', false, ratio);
    } catch (...) {
        images.erreur = std::current_exception();
    }
    return images;
}

} // namespace zorvane
