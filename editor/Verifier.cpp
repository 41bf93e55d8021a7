// The check of the level as painted: the solver's answer in a box, the optimal solution
// replayed on the board, and offered to the level's index once the painting is stored.
#include "Editeur.h"
#include "Messages.h"
#include "ModeleEditeur.h"
#include "NiveauFichier.h"
#include "Soluce.h"
#include "VerificationEnFond.h"
#include "VueEditeur.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace zorvane {

namespace {

QString Nombre(uint64_t n) {
    return QLocale(QLocale::French).toString(qulonglong(n));
}

// A question whose default answer, the one Enter gives, is Non.
bool ConfirmationNonParDefaut(QWidget* parent, const QString& texte) {
    QMessageBox boite(QMessageBox::Question, "Zorvane", texte, QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton("Oui", QMessageBox::YesRole);
    boite.setDefaultButton(boite.addButton("Non", QMessageBox::NoRole));
    boite.exec();
    return boite.clickedButton() == oui;
}

} // namespace

bool TEditeur::PeintureEnregistree() const {
    return modele_->Existant() && !modele_->Modifie();
}

const ResultatSolveur* TEditeur::ReponsePourPeinture() const {
    if (reponse_ && modele_->NiveauOuvert() && reponse_->first.Grille == modele_->Niveau().Grille)
        return &reponse_->second;
    return nullptr;
}

void TEditeur::VerifierClick() {
    if (!modele_->NiveauOuvert())
        return;
    const TManque manque = modele_->CeQuiManque();
    if (!manque.Rien()) {
        Information(fenetre_,
                    "Ce niveau ne peut pas être vérifié : il manque " + TexteManque(manque) + ".");
        return;
    }
    vue_->MontreVerification("Vérification en cours...", true);
    enVerification_ = std::make_unique<TNiveau>(modele_->Niveau());
    verification_->Lance(modele_->Niveau());
}

void TEditeur::AnnuleVerification() {
    verification_->Annule();
    enVerification_.reset();
    vue_->MontreVerification("", false);
}

void TEditeur::ReponseVerification(const TNiveau& n, const ResultatSolveur& r) {
    enVerification_.reset();
    vue_->MontreVerification("", false);
    reponse_ = std::make_unique<std::pair<TNiveau, ResultatSolveur>>(n, r);
    const bool peintureCourante = ReponsePourPeinture() != nullptr;
    switch (r.verdict) {
    case VerdictSolveur::Resolu: {
        QString texte =
            "Ce niveau a une solution en " + EnCoups(CoupsDesCodes(r.nbCodes)) + " au plus court.";
        if (peintureCourante && PeintureEnregistree()) {
            Commande(fenetre_, [this] { OffreOptimum(); });
            texte += "\nElle est proposée comme solution du niveau.";
        } else if (peintureCourante) {
            texte += "\nElle sera proposée comme solution du niveau quand vous l'enregistrerez.";
        }
        QMessageBox boite(QMessageBox::Information, "Zorvane", texte, QMessageBox::NoButton,
                          fenetre_);
        QPushButton* voir = boite.addButton("Voir la solution", QMessageBox::AcceptRole);
        boite.setDefaultButton(boite.addButton("OK", QMessageBox::RejectRole)); // Enter closes
        boite.exec();
        if (boite.clickedButton() == voir)
            RegardeOptimum();
        break;
    }
    case VerdictSolveur::Insoluble: {
        QString texte = "Ce niveau n'a pas de solution.";
        if (peintureCourante && !r.inaccessibles.empty()) {
            vue_->Encadre(r.inaccessibles);
            texte += r.inaccessibles.size() > 1
                         ? "\nAucune suite de coups n'atteint les zelmites encadrées en rouge "
                           "sur le plateau."
                         : "\nAucune suite de coups n'atteint la zelmite encadrée en rouge sur "
                           "le plateau.";
        }
        Information(fenetre_, texte);
        break;
    }
    default:
        Information(fenetre_, QString("Vérification abandonnée après %1 position%2 : ce niveau n'a "
                                      "pas de solution de moins de %3, mais il peut en avoir une "
                                      "plus longue.")
                                  .arg(Nombre(r.etatsMemorises))
                                  .arg(r.etatsMemorises > 1 ? "s" : "")
                                  .arg(EnCoups(CoupsDesCodes(r.borne))));
    }
}

// The stored-solution path of a solved test: the index record read again, then stored only
// when the level has no solution or a longer one.
void TEditeur::OffreOptimum() {
    const ResultatSolveur* r = ReponsePourPeinture();
    if (!r || r->verdict != VerdictSolveur::Resolu || r->coups.empty())
        return;
    const TNiveau& n = modele_->Niveau();
    Attend([jeu = hote_.Jeu(), j = JournalDesCoups(r->coups, n.NomFichier),
            numero = n.Numero]() mutable { OffreSolution(jeu, j, numero); });
    LitSolution();
    CompteOuvert();
}

// The open level's stored solution replayed from the level as stored, with the solution
// player's controls; the eject gives the level back.
void TEditeur::VoirSolutionClick() {
    Commande(fenetre_, [this] {
        if (!modele_->Existant() || modele_->Modifie())
            return;
        TSoluce soluce;
        soluce.NomFichier = modele_->Ensemble();
        if (!LitIndex(hote_.Jeu(), soluce, modele_->Niveau().Numero))
            return;
        OuvreSoluce(hote_.Jeu(), soluce);
        vue_->ChangeEcran(TVueEditeur::Ecran::Solution);
        hote_.RegardeSolution(modele_->Niveau(), soluce, [this] {
            vue_->ChangeEcran(TVueEditeur::Ecran::Edition);
            fenetre_->setFocus();
        });
    });
}

// The optimal solution replayed with the solution player's controls; the eject gives the
// painting back as it was.
void TEditeur::RegardeOptimum() {
    if (!reponse_ || reponse_->second.verdict != VerdictSolveur::Resolu)
        return;
    const auto& [depart, r] = *reponse_;
    TJournal j = JournalDesCoups(r.coups, depart.NomFichier);
    if (!j.Attente.empty())
        RangeOctet(j); // the replay reads packed bytes only
    TSoluce soluce;
    soluce.NomFichier = j.NomFichier;
    soluce.Octets = j.Octets;
    soluce.Index.NbCodes = j.NbCodes;
    vue_->ChangeEcran(TVueEditeur::Ecran::Solution);
    hote_.RegardeSolution(depart, soluce, [this] {
        vue_->ChangeEcran(TVueEditeur::Ecran::Edition);
        fenetre_->setFocus();
    });
}

// Before saving a painting that has no solution, the designer is asked; Enter answers Non.
bool TEditeur::AccepteSansSolution() {
    const ResultatSolveur* r = ReponsePourPeinture();
    bool insoluble = r && r->verdict == VerdictSolveur::Insoluble;
    if (!r) {
        // No check of this painting yet: a short one, for this question only (only an explicit
        // check offers its optimum to the index), on a worker so that the window stays drawn.
        OptionsSolveur o = verification_->Options;
        o.dureeMax = std::chrono::seconds(1);
        Attend([&, n = modele_->Niveau()] {
            insoluble = ResousEnRetrait(n, o).verdict == VerdictSolveur::Insoluble;
        });
    }
    return !insoluble ||
           ConfirmationNonParDefaut(
               fenetre_, "Ce niveau n'a pas de solution. Voulez-vous l'enregistrer quand même ?");
}

} // namespace zorvane
