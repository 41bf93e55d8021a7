/*
 * Lists the level-set files in the game folder's niveaux subfolder and lets the player pick one in
 * a fixed-size dialog. The chosen row is turned back into a Windows-1252 set name for the records.
 * ChoisitEnsemble runs the dialog modally or takes a lone set directly, while PrepareLeChoix
 * builds and draws a throwaway dialog ahead of time.
 */
#include "ChoixNiv.h"

#include "BarreDeTitre.h"
#include "Ensemble.h"

#include "ListeAChoix.h"
#include "Messages.h"
#include "Polices.h"
#include "Preparation.h"
#include "Texte.h"

#include <QDirIterator>
#include <QPushButton>
#include <QTimer>

namespace zorvane {

TChoisiNiv::TChoisiNiv(const QString& dossierJeu, QWidget* parent)
    // A title bar without icons: the dialog closes through its own buttons.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ChoisiNiv");
    DemandeBarreDeTitre(this, BarreDeTitre::SansBouton);
    setWindowTitle("Double-cliquez sur le fichier à charger");
    // The list and the centred Cancel button are both placed from this width: at 241, the list is
    // 225 wide and the button starts at x 83.
    const int largeur = LargeurPourLeTitre(windowTitle(), 241);
    setFixedSize(largeur, 262);
    auto* liste = new ListeAChoix(this);
    FileListBox1 = liste;
    FileListBox1->setObjectName("FileListBox1");
    FileListBox1->setGeometry(8, 8, largeur - 16, 209);
    FileListBox1->setFont(PoliceDesListes());
    FileListBox1->addItems(FichiersNiveaux(dossierJeu));
    // Only a non-empty list has a row 0 to select.
    if (FileListBox1->count() > 0)
        FileListBox1->setCurrentRow(0);
    liste->SurChoix([this](int ligne) { Choisit(ligne); });
    auto* BitBtn1 = new QPushButton("Annuler", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry((largeur - 75) / 2, 228, 75, 25);
    // Not auto-default, so the Cancel button does not become the dialog's default button.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

int TChoisiNiv::NombreEnsembles() const {
    return FileListBox1->count();
}

void TChoisiNiv::Choisit(int ligne) {
    // Rows hold names ending in ".niv". left(12) keeps at most eight characters plus the suffix,
    // and dropping the last four removes the suffix: "LEVELS.niv" gives "LEVELS".
    const QString texte = FileListBox1->item(ligne)->text().left(12);
    FichierChoisi = Vers1252(texte.left(texte.size() - 4));
    accept();
}

QStringList FichiersNiveaux(const QString& dossierJeu) {
    QStringList fichiers;
    // The suffix is compared here: a name filter would compile a pattern at every listing. The
    // set's files are opened under "<name>.niv": "<name>.NIV" is not one of them.
    for (QDirIterator f(dossierJeu + "/niveaux", QDir::Files); f.hasNext();) {
        const QString nomFichier = f.nextFileInfo().fileName();
        if (!nomFichier.endsWith(".niv", Qt::CaseSensitive))
            continue;
        // A name is listed only if it converts to Windows-1252 without loss and NomEnsembleValide
        // accepts it, so the conversion in Choisit gives back that same name.
        if (const std::optional<std::string> nom = Vers1252Exact(nomFichier.chopped(4));
            nom && NomEnsembleValide(*nom))
            fichiers << nomFichier;
    }
    fichiers.sort(Qt::CaseSensitive);
    return fichiers;
}

void PrepareLeChoix(const QString& dossierJeu, QWidget* parent) {
    // Built, given its style, then drawn, each in a turn of the loop of its own, and dropped.
    auto* choix = new TChoisiNiv(dossierJeu, parent);
    // Each step is queued with the dialog as its context, so its deletion cancels any step still
    // waiting. grab paints the dialog into a pixmap without showing it.
    QTimer::singleShot(PauseEntreLesTours, choix, [choix] {
        choix->ensurePolished();
        QTimer::singleShot(PauseEntreLesTours, choix, [choix] {
            choix->grab();
            choix->deleteLater();
        });
    });
}

bool ChoisitEnsemble(QWidget* parent, const QString& dossierJeu, bool unSeul, std::string& fichier,
                     const QString& titre) {
    TChoisiNiv choix(dossierJeu, parent);
    if (!titre.isEmpty())
        choix.setWindowTitle(titre);
    if (choix.NombreEnsembles() == 0) {
        Information(parent, "Aucun ensemble de niveaux n'est disponible !!!");
        return false;
    }
    // With a single set, Choisit(0) fills FichierChoisi directly and the dialog is never executed.
    if (unSeul && choix.NombreEnsembles() == 1)
        choix.Choisit(0);
    else if (choix.exec() != QDialog::Accepted)
        return false;
    fichier = choix.FichierChoisi;
    return true;
}

} // namespace zorvane
