// The game's icon on its windows. Decoding its large picture and sending it to the X server is
// not free: it is given when the first window comes, the main window once painted, or a box
// shown before it.
#pragma once

#include <QApplication>
#include <QIcon>

namespace zorvane {

inline void DonneIcone() {
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(":/images/icone.png"));
}

} // namespace zorvane
