// The board image of a level: drawn whole, tile by tile, and one step of a slide at a time, as
// the level's controller tells. It only draws: the level record is never written here.
// The board image and the tiles may have more device pixels than pixels (a high-density screen):
// the painter works in pixels, and the tiles land on the screen's own pixels.
#pragma once

#include "Niveau.h"

#include <QObject>
#include <QPixmap>

namespace zorvane {

class ImageWidget;

constexpr int TailleCase = 41; // pixels of one cell on the board image

// The pictures of a graphics set: the background and the four tiles.
struct TTuiles {
    QPixmap Fond, Boule, Carre, Zelmite, Mur;
};

class TPeintrePlateau : public QObject {
    Q_OBJECT
  public:
    TPeintrePlateau(ImageWidget& plateau, QObject* parent);

    TTuiles& Tuiles() { return tuiles_; }
    const TTuiles& Tuiles() const { return tuiles_; }
    // Device pixels per pixel of the board image: the resolution to load the tiles at.
    double Ratio() const;

    // The whole board: background, gems and walls, then the ball and the square.
    void Dessine(const TNiveau& niveau);
    void DessineFond();
    // Cell (x, y): the background, then the tile if any.
    void DessineCase(int x, int y, const QPixmap* tuile);
    // A tile drawn over what the cell shows.
    void PoseTuile(int x, int y, const QPixmap& tuile);
    void Rafraichit(); // shows what was drawn, at once

    // One step of a slide, shown at once: the piece leaves cell `avant` for `apres`, where a
    // gem it takes is wiped first. Only the tiles that change are drawn.
    void DessinePas(TPosition avant, TPosition apres, bool boule, bool zelmite);

  private:
    ImageWidget& plateau_;
    TTuiles tuiles_;
};

} // namespace zorvane
