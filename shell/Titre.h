// TTitre: the title picture over the main window for a few seconds, not modal.
#pragma once

#include <QDialog>
#include <QImage>

namespace zorvane {

class TTitre : public QDialog {
    Q_OBJECT
  public:
    // image: the title picture, read beforehand (LitImageTitre).
    TTitre(QWidget* parent, int dureeMs, const QImage& image);
};

// The title picture, decoded on any thread.
QImage LitImageTitre();

} // namespace zorvane
