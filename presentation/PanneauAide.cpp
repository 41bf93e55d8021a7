/*
 * Side panel of the game window that shows what a TControleurJeu reports: the move count, the
 * optimum, the hint or dead-end message, and the last level's summary. A child Fleche widget laid
 * over the board points to the hinted move. Each call to Montre reads every value again from the
 * controller. It hides the panel and the arrow when there is no controller or help is inactive.
 */
#include "PanneauAide.h"

#include "ControleurJeu.h"
#include "PeintrePlateau.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <optional>

namespace zorvane {

namespace {

QString Pluriel(int n, const char* mot) {
    // The plural "s" is added only above 1, giving "0 coup", "1 coup" and "2 coups".
    return QString("%1 %2%3").arg(n).arg(mot).arg(n > 1 ? "s" : "");
}

} // namespace

QString TexteBilan(int32_t numero, int coups, std::optional<int> optimum, int indices) {
    // The optimum and hints clauses are appended only when present; zero hints adds nothing.
    QString texte = QString("Niveau %1 : %2").arg(numero).arg(Pluriel(coups, "coup"));
    if (optimum)
        texte += QString(" (optimum %1)").arg(*optimum);
    if (indices > 0)
        texte += ", avec " + Pluriel(indices, "indice");
    return texte;
}

// The hint's arrow over the board: from the piece that must move, the way it must go. It takes
// no click: the board under it keeps them.
class TPanneauAide::Fleche : public QWidget {
  public:
    explicit Fleche(QWidget* plateau) : QWidget(plateau) {
        // Clicks pass through to the board underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(plateau->rect());
        hide();
    }
    void Montre(std::optional<std::pair<TPosition, TCoup>> fleche) {
        fleche_ = fleche;
        setVisible(fleche.has_value());
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!fleche_)
            return;
        const auto [depuis, coup] = *fleche_;
        // Cell 2 has its centre at 2.5 × 41 = 102.5 pixels.
        const QPointF centre((depuis.x + 0.5) * TailleCase, (depuis.y + 0.5) * TailleCase);
        const QPointF sens(coup.dx, coup.dy);
        // The tip lies 1.35 cells (about 55 pixels) from the centre, past the neighbouring cell's
        // centre. The shaft starts 0.3 cells out and is 10 pixels wide; the head is 24 pixels wide
        // and 14 long.
        const QPointF pointe = centre + sens * (1.35 * TailleCase);
        const QPointF travers(-sens.y(), sens.x());
        QPainterPath f;
        f.moveTo(centre + sens * (0.3 * TailleCase) + travers * 5);
        f.lineTo(pointe - sens * 14 + travers * 5);
        f.lineTo(pointe - sens * 14 + travers * 12);
        f.lineTo(pointe);
        f.lineTo(pointe - sens * 14 - travers * 12);
        f.lineTo(pointe - sens * 14 - travers * 5);
        f.lineTo(centre + sens * (0.3 * TailleCase) - travers * 5);
        f.closeSubpath();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 60, 10), 2));
        p.setBrush(QColor(250, 220, 40, 230));
        p.drawPath(f);
    }

  private:
    std::optional<std::pair<TPosition, TCoup>> fleche_;
};

TPanneauAide::TPanneauAide(QWidget* client, QWidget* plateau) : QWidget(client) {
    setObjectName("PanneauAide");
    setGeometry(692, 118, 100, 402);
    auto etiquette = [this](const char* nom, QRect place) {
        auto* l = new QLabel(this);
        l->setObjectName(nom);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    CoupsLabel = etiquette("CoupsLabel", {0, 0, 100, 16});
    OptimumLabel = etiquette("OptimumLabel", {0, 18, 100, 16});
    AideLabel = etiquette("AideLabel", {0, 48, 100, 90});
    RevenirBtn = new QPushButton(this);
    RevenirBtn->setObjectName("RevenirBtn");
    RevenirBtn->setGeometry(0, 140, 100, 24);
    // The button never takes keyboard focus.
    RevenirBtn->setFocusPolicy(Qt::NoFocus);
    RevenirBtn->hide();
    connect(RevenirBtn, &QPushButton::clicked, this, [this] {
        if (SurRetour)
            SurRetour();
    });
    BilanLabel = etiquette("BilanLabel", {0, 300, 100, 100});
    // The arrow is parented to the board, not the panel, so its coordinates are the board's. It
    // must therefore be hidden separately, as Montre does.
    fleche_ = new Fleche(plateau);
    hide();
}

void TPanneauAide::Montre(const TControleurJeu* c) {
    if (!c || !c->AideActive()) {
        hide();
        fleche_->Montre(std::nullopt);
        return;
    }
    show();
    CoupsLabel->setText(QString("Coups : %1").arg(c->Coups()));
    OptimumLabel->setText(c->Optimum() ? QString("Optimum : %1").arg(*c->Optimum()) : QString());
    QString aide;
    std::optional<std::pair<TPosition, TCoup>> fleche;
    // A value of 0 or more is the last move from which a solution remains, and offers the way
    // back. A negative value means the level itself has no solution, and the button stays hidden.
    if (const std::optional<int> p = c->Impasse()) {
        aide = *p >= 0 ? QString("Plus de solution depuis le coup %1.").arg(*p)
                       : QString("Ce niveau n'a pas de solution.");
        RevenirBtn->setText(QString("Revenir au coup %1").arg(*p));
        RevenirBtn->setVisible(*p >= 0);
    } else {
        RevenirBtn->hide();
        if (const auto& indice = c->IndiceMontre()) {
            aide = QString("Encore %1 au plus court.").arg(Pluriel(indice->restants, "coup"));
            const TNiveau& n = c->Niveau();
            // The arrow starts from the ball when the next move is the ball's, otherwise from the
            // square.
            fleche = {{indice->prochain.boule ? n.PosBoule : n.PosCarre, indice->prochain}};
        } else if (c->IndiceEnAttente()) {
            aide = "Recherche d'un indice...";
        }
    }
    AideLabel->setText(aide);
    fleche_->Montre(fleche);
    const auto& b = c->Bilan();
    // With no solved level yet, the summary label is emptied.
    BilanLabel->setText(b ? TexteBilan(b->numero, b->coups, b->optimum, b->indices) : QString());
}

} // namespace zorvane
