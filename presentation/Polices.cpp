#include "Polices.h"

#include <QApplication>
#include <QFontMetrics>

namespace zorvane {

QFont PoliceDesTitres() {
    QFont gras = QApplication::font();
    gras.setBold(true);
    return gras;
}

QFont PoliceDesListes() {
    QFont police = QApplication::font("QListWidget");
    police.setPixelSize(13);
    return police;
}

QFont PoliceDuJoueur() {
    QFont police("Times New Roman");
    police.setPixelSize(15);
    police.setBold(true);
    police.setItalic(true);
    return police;
}

void PrechauffePolices() {
    // Accented letters too: a font without them would send the text to a fallback font, which is
    // looked up on first use as well. The line spacing is what a button's text is laid out with:
    // it loads the font for the characters common to every script.
    const QString exemple = "Double-cliquez sur le fichier à charger";
    for (const QFont& police : {PoliceDesTitres(), PoliceDesListes(), PoliceDuJoueur(),
                                QApplication::font("QPushButton")}) {
        const QFontMetricsF mesures(police);
        mesures.horizontalAdvance(exemple);
        mesures.leading();
    }
}

} // namespace zorvane
