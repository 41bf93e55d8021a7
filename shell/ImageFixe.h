// A fixed picture of the game's resources on a small window.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace zorvane {

inline QLabel* ImageFixe(QWidget* parent, const QPixmap& image, QRect place) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setPixmap(image);
    l->setScaledContents(true);
    return l;
}

inline QLabel* ImageFixe(QWidget* parent, const char* fichier, QRect place) {
    return ImageFixe(parent, QPixmap(QString(":/images/") + fichier), place);
}

} // namespace zorvane
