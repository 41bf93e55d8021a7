#include "Graphismes.h"

#include "Erreur.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace zorvane {

QStringList FichiersGraphismes(const QString& dossierJeu) {
    QDir dossier(dossierJeu + "/" + DossierGraphismes);
    return dossier.entryList({"*e.bmp"}, QDir::Files, QDir::Name);
}

QString RechercheGraph::Commence(const QString& dossierJeu) {
    fichiers_ = FichiersGraphismes(dossierJeu);
    position_ = 0;
    return fichiers_.isEmpty() ? QString() : NomDuGraphisme(fichiers_.first());
}

QString RechercheGraph::Suivant(const QString& dossierJeu) {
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
    const QSize cible(int(std::ceil(bitmap.width() * ratio - 1e-9)),
                      int(std::ceil(bitmap.height() * ratio - 1e-9)));
    if (source.size() == cible)
        return source;
    return source.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap ChargeBitmap(const QString& dossierJeu, const QString& nom, char terminaison,
                     bool transparent, double ratio) {
    const QString relatif = QString(DossierGraphismes) + "/" + nom + terminaison + ".bmp";
    QImage image;
    if (!image.load(dossierJeu + "/" + relatif)) {
        const bool existe = QFileInfo::exists(dossierJeu + "/" + relatif);
        throw ErreurES(existe ? FichierEndommage : FichierIntrouvable,
                       existe ? "image illisible" : "fichier introuvable", relatif.toStdString());
    }
    const QRgb cle = image.depth() == 1 ? qRgb(255, 255, 255) : image.pixel(0, image.height() - 1);
    if (ratio > 1.0) {
        const QImage fine = AHauteResolution(transparent ? SansCle(image, cle) : image, dossierJeu,
                                             nom, terminaison, ratio);
        QPixmap pixmap = QPixmap::fromImage(fine);
        pixmap.setDevicePixelRatio(double(fine.width()) / image.width());
        return pixmap;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (transparent)
        pixmap.setMask(
            QBitmap::fromImage(image.convertToFormat(QImage::Format_RGB32)
                                   .createMaskFromColor(cle | 0xFF000000u, Qt::MaskInColor)));
    return pixmap;
}

} // namespace zorvane
