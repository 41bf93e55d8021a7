#include "Vignettes.h"

#include <QPainter>
#include <QSignalBlocker>

namespace zorvane {

namespace {

constexpr int Pixels = 4; // of a cell in a thumbnail

QColor Couleur(char code) {
    switch (code) {
    case CaseMur:
        return {120, 120, 120};
    case CaseZelmite:
        return {60, 140, 255};
    case CaseBoule:
        return {220, 40, 40};
    case CaseCarre:
        return {40, 180, 60};
    default:
        return {20, 24, 32};
    }
}

QPixmap Miniature(const TNiveau& n) {
    QPixmap image(NbColonnes * Pixels, NbLignes * Pixels);
    QPainter p(&image);
    for (uint8_t x = 0; x < NbColonnes; ++x)
        for (uint8_t y = 0; y < NbLignes; ++y)
            p.fillRect(x * Pixels, y * Pixels, Pixels, Pixels, Couleur(LitCase(n, x, y)));
    return image;
}

} // namespace

TVignettes::TVignettes(QWidget* parent, std::function<void(int32_t)> ouvre)
    : QListWidget(parent), ouvre_(std::move(ouvre)) {
    setObjectName("Vignettes");
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(NbColonnes * Pixels, NbLignes * Pixels));
    setSpacing(2);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ouvre_(item->data(Qt::UserRole).toInt()); });
}

void TVignettes::Montre(const std::vector<TVignette>& niveaux) {
    const QSignalBlocker bloque(this);
    clear();
    for (const TVignette& v : niveaux) {
        QString texte = QString("N° %1").arg(v.niveau.Numero);
        if (v.coups > 0)
            texte += QString("\n%1 coup%2").arg(v.coups).arg(v.coups > 1 ? "s" : "");
        auto* item = new QListWidgetItem(QIcon(Miniature(v.niveau)), texte, this);
        item->setData(Qt::UserRole, v.niveau.Numero);
        item->setToolTip(texte.replace('\n', ", "));
    }
}

void TVignettes::Selectionne(int32_t numero) {
    const QSignalBlocker bloque(this);
    clearSelection();
    if (numero >= 1 && numero <= count()) {
        item(numero - 1)->setSelected(true);
        scrollToItem(item(numero - 1));
    }
}

} // namespace zorvane
