// Graphics sets: five bitmaps in the Graphics folder named by the set's name followed by f.bmp
// (background), b.bmp (ball), c.bmp (square), e.bmp (gem) and m.bmp (wall). A set exists when
// its gem file exists.
#pragma once

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <exception>

namespace zorvane {

inline constexpr const char* DossierGraphismes = "Graphics";

// The gem files of the Graphics folder ("*e.bmp"), sorted.
QStringList FichiersGraphismes(const QString& dossierJeu);
// A set's name: the gem file's name without its last five characters.
inline QString NomDuGraphisme(const QString& fichier) {
    return fichier.left(fichier.size() - 5);
}

// RechercheGraph: walks the sets in order for the change of set after every level.
class RechercheGraph {
  public:
    // Starts again from the first set; returns its name (empty when there is none).
    QString Commence(const QString& dossierJeu);
    // The next set, or the first one again after the last.
    QString Suivant(const QString& dossierJeu);
    void Ferme() { fichiers_.clear(); }

  private:
    QStringList fichiers_;
    int position_ = 0;
};

// Loads one bitmap of a set; a tile drawn transparent takes the colour of its bottom-left pixel
// (white for a two-colour bitmap) as see-through. Throws ErreurES when the file cannot be read.
// For a screen of `ratio` device pixels per pixel above 1, the picture comes at the screen's
// resolution (see AHauteResolution), its device pixel ratio set so that it keeps the bitmap's
// size in pixels.
QPixmap ChargeBitmap(const QString& dossierJeu, const QString& nom, char terminaison,
                     bool transparent, double ratio = 1.0);
// The same picture as an image, see-through where the pixmap would be masked: any thread may
// read it; the window's thread makes it a pixmap.
QImage ImageBitmap(const QString& dossierJeu, const QString& nom, char terminaison,
                   bool transparent, double ratio = 1.0);

// A set's five pictures read in order (background, ball, square, gem, wall), as images: a worker
// may read them while the window is built. The first one that cannot be read stops the reading:
// its error is kept, and the pictures read before it stay.
struct ImagesGraphisme {
    QImage Fond, Boule, Carre, Zelmite, Mur;
    std::exception_ptr erreur;
};
ImagesGraphisme LitGraphisme(const QString& dossierJeu, const QString& nom, double ratio);

// The picture of a bitmap for a screen of `ratio` device pixels per pixel: drawn from the set's
// high-resolution variant <nom><terminaison>@2x.png or @3x.png (the coarsest at least as fine
// as the screen, else the finest) when the set has one of exactly 2 or 3 times the bitmap's
// size, else from the bitmap itself; then scaled smoothly, never by repeating pixels, to the
// bitmap's size times the ratio, rounded up. `bitmap` is the loaded bitmap, see-through where
// it is transparent.
QImage AHauteResolution(const QImage& bitmap, const QString& dossierJeu, const QString& nom,
                        char terminaison, double ratio);

} // namespace zorvane
