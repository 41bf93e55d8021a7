// The game's icon on its windows. Every window the game opens sends its icon to the X server as it
// is created, and decoding the large picture is not free either: the icon is given when the first
// window comes (the main window once painted, or a box shown before it). The boxes and dialogs
// carry a small copy, 16 KB sent for each; the main window, which task switchers show large, the
// whole picture, given to its native window only: a dialog takes the icon of the widget it belongs
// to, and would take the large one too.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace zorvane {

inline void DonneIcone(QWidget* fenetrePrincipale = nullptr) {
    if (!QApplication::windowIcon().isNull() && !fenetrePrincipale)
        return;
    const QImage image(":/images/icone.png");
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QPixmap::fromImage(
            image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    if (fenetrePrincipale && fenetrePrincipale->windowHandle())
        fenetrePrincipale->windowHandle()->setIcon(QPixmap::fromImage(image));
}

} // namespace zorvane
