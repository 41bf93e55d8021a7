/*
 * Builds the strip of level thumbnails as a Qt list view over a model that is filled lazily.
 * Montre resets the model with a level count and a reader function. Each row's text, tooltip and
 * picture are made together the first time the view asks for any of them, then kept until the next
 * Montre. A reader that throws gives a grey placeholder, with the error text in the tooltip. A
 * delegate gives every item one size, and a click hands the row's 1-based level number to the open
 * callback.
 */
#include "Vignettes.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

namespace zorvane {

namespace {

constexpr int Pixels = 4; // of a cell in a thumbnail

QRgb Couleur(char code) {
    switch (code) {
    case CaseMur:
        return qRgb(120, 120, 120);
    case CaseZelmite:
        return qRgb(60, 140, 255);
    case CaseBoule:
        return qRgb(220, 40, 40);
    case CaseCarre:
        return qRgb(40, 180, 60);
    default:
        return qRgb(20, 24, 32);
    }
}

// One image pixel per cell, then scaled by Pixels with Qt's default fast transformation, so each
// cell becomes a solid 4×4 block of its colour.
QPixmap Miniature(const TNiveau& n) {
    QImage cases(NbColonnes, NbLignes, QImage::Format_RGB32);
    for (uint8_t x = 0; x < NbColonnes; ++x)
        for (uint8_t y = 0; y < NbLignes; ++y)
            cases.setPixel(x, y, Couleur(LitCase(n, x, y)));
    return QPixmap::fromImage(cases.scaled(cases.size() * Pixels));
}

QPixmap Illisible() {
    // Same size as a scaled thumbnail, so an unreadable level keeps the strip's uniform item size.
    QPixmap image(NbColonnes * Pixels, NbLignes * Pixels);
    image.fill(QColor(60, 60, 60));
    return image;
}

// Every thumbnail has room for its number and its solution's length: the view computes one size
// for all, and asks nothing of the levels it does not show.
class TailleFixe : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const QFontMetrics mesure(option.font);
        // Width is the board's pixels plus 8. Height adds two text lines, the number and the
        // solution length, plus 10.
        return {NbColonnes * Pixels + 8, NbLignes * Pixels + 2 * mesure.height() + 10};
    }
};

} // namespace

// The thumbnails' texts and pictures, each made from its level the first time the view asks.
class ListeVignettes : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    void Montre(int nombre, TVignettes::Lecteur lit) {
        beginResetModel();
        lit_ = std::move(lit);
        // A negative count gives an empty list. Every entry starts empty, so nothing from the
        // previous set is shown again.
        faites_.assign(std::size_t(std::max(nombre, 0)), std::nullopt);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(faites_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Rows past the count give no data, as does any child index.
        if (!index.isValid() || index.row() >= rowCount({}))
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return Prepare(index.row()).texte;
        case Qt::ToolTipRole:
            return Prepare(index.row()).bulle;
        case Qt::DecorationRole:
            return Prepare(index.row()).image;
        case Qt::UserRole:
            // Row 0 is level 1. The click handler and Selectionne both rely on this offset.
            return index.row() + 1;
        default:
            return {};
        }
    }

  private:
    struct Faite {
        QString texte;
        QString bulle;
        QPixmap image;
    };
    // A record that cannot be read shows as such; opening that level says why.
    const Faite& Prepare(int ligne) const {
        // The cache is mutable so the const data() can fill it on first request.
        std::optional<Faite>& f = faites_[std::size_t(ligne)];
        if (f)
            return *f;
        const int32_t numero = ligne + 1;
        QString texte = QString("N° %1").arg(numero);
        try {
            const TVignette v = lit_(numero);
            if (v.coups > 0)
                texte += QString("\n%1 coup%2").arg(v.coups).arg(v.coups > 1 ? "s" : "");
            // The tooltip is the text on one line, for example "N° 3, 12 coups".
            f = {texte, QString(texte).replace('\n', ", "), Miniature(v.niveau)};
        } catch (const std::exception& e) {
            // The exception's message is shown in the tooltip, after the level number.
            f = {texte + "\nillisible", texte + " : " + QString::fromUtf8(e.what()), Illisible()};
        }
        return *f;
    }

    TVignettes::Lecteur lit_;
    mutable std::vector<std::optional<Faite>> faites_;
};

TVignettes::TVignettes(QWidget* parent, std::function<void(int32_t)> ouvre)
    : QListView(parent), liste_(new ListeVignettes(this)) {
    setObjectName("Vignettes");
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    // Uniform sizes let the view size every item from one, without asking each row for data.
    setUniformItemSizes(true);
    setIconSize(QSize(NbColonnes * Pixels, NbLignes * Pixels));
    setSpacing(2);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(new TailleFixe(this));
    setModel(liste_);
    // The clicked row's level number is read from UserRole, so the callback gets 1 for the first
    // row.
    connect(this, &QListView::clicked, this, [ouvre = std::move(ouvre)](const QModelIndex& index) {
        ouvre(index.data(Qt::UserRole).toInt());
    });
}

void TVignettes::Montre(int nombre, Lecteur lit) {
    liste_->Montre(nombre, std::move(lit));
}

void TVignettes::Selectionne(int32_t numero) {
    // A number of 0, or one past the count, gives an invalid index. This happens when no level is
    // open or with a new, unsaved level, and the selection is then cleared.
    const QModelIndex index = liste_->index(numero - 1);
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

} // namespace zorvane
