// A flat speed button with a glyph of the game's pictures and a hint; it never takes the focus,
// so the keys keep reaching the board.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QToolButton>
#include <QToolTip>

namespace zorvane {

inline QToolButton* BoutonPlat(QWidget* parent, const char* nom, const char* image,
                               const QString& bulle, QRect place) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(QString(":/images/") + image));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(bulle);
    return b;
}

// Gives a button a new hint; when its old hint is on screen, the shown one follows at once (the
// countdown's hint changes every second while the player reads it).
inline void ChangeBulle(QWidget* bouton, const QString& bulle) {
    const QString avant = bouton->toolTip();
    bouton->setToolTip(bulle);
    if (QToolTip::isVisible() && QToolTip::text() == avant && avant != bulle)
        QToolTip::showText(QCursor::pos(), bulle, bouton);
}

} // namespace zorvane
