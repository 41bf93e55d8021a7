/*
 * Builds the dialog that asks for a level set's description, password and file name, and keeps its
 * OK button in step with what is typed. The constructor lays out every control at fixed
 * coordinates and connects the password, confirmation and file name fields to TestOk, which
 * recomputes OK on every keystroke. In Description mode the file name controls are hidden and
 * TestOk skips their checks. The list of existing files is filled once, at construction, and
 * TestOk compares the typed name against it.
 */
#include "CreerEns.h"

#include "Champs.h"
#include "ChoixNiv.h"
#include "Ensemble.h"
#include "Texte.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zorvane {

namespace {

// The label is owned by the parent widget; only its position is set, so its size comes from its
// text.
QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, QPoint ou) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->move(ou);
    return l;
}

// Upper-cases the letters a to z only, as the comparison with the existing files does.
QString MajusculesAZ(QString texte) {
    // Only ASCII a to z are shifted down by 32, so "bench.niv" becomes "BENCH.NIV" while an
    // accented letter stays as typed.
    for (QChar& c : texte)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    return texte;
}

} // namespace

TEntreDes::TEntreDes(Mode mode, const QString& dossierJeu, QWidget* parent)
    : QDialog(parent), mode_(mode) {
    setObjectName("EntreDes");
    setWindowTitle("Zorvane - Editeur de niveaux");
    setFixedSize(536, 297);
    auto* Label1 = Etiquette(
        this, "Label1",
        "Entrez une description pour l'ensemble de niveaux que vous allez créer :", {8, 8});
    (void)Label1;
    Edit1 = Champ1252(this, "Edit1", {8, 32, 513, 21}, 100);
    // Two lines, ending just above its field.
    auto* Label2 = Etiquette(this, "Label2",
                             "Entrez un mot de passe (pour que vos niveaux ne puissent pas être "
                             "modifiés par quelqu'un d'autre) :",
                             {8, 60});
    // The geometry replaces the position given above: 34 pixels of height hold the two wrapped
    // lines, and bottom alignment ends them at 94, just above the field at 96.
    Label2->setGeometry(8, 60, 520, 34);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Edit2 = ChampMajuscules(this, "Edit2", {8, 96, 129, 21}, 30, true);
    Etiquette(this, "Label3", "Confirmez le mot de passe :", {8, 136});
    Edit3 = ChampMajuscules(this, "Edit3", {8, 160, 129, 21}, 30, true);
    auto* Label4 = Etiquette(this, "Label4", "Entrer un nom pour le fichier :", {8, 200});
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName("Edit4");
    Edit4->setGeometry(8, 224, 97, 21);
    Edit4->setMaxLength(8);
    Raison = new QLabel(this);
    Raison->setObjectName("Raison");
    Raison->setGeometry(112, 226, 220, 18);
    Raison->setStyleSheet("color: #b00000");
    RaisonMotDePasse = new QLabel(this);
    RaisonMotDePasse->setObjectName("RaisonMotDePasse");
    RaisonMotDePasse->setGeometry(144, 162, 186, 18);
    RaisonMotDePasse->setStyleSheet("color: #b00000");
    auto* Label5 = Etiquette(this, "Label5", "Fichiers déjà existants :", {336, 120});
    FileList = new QListWidget(this);
    FileList->setObjectName("FileList");
    FileList->setGeometry(336, 144, 145, 97);
    FileList->setFocusPolicy(Qt::NoFocus);
    // The list is only read by TestOk for the duplicate-name check; without focus, tabbing skips
    // it.
    FileList->addItems(FichiersNiveaux(dossierJeu));
    OkBtn = new QPushButton("OK", this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setGeometry(160, 264, 75, 25);
    // Stays disabled until TestOk, called at the end of the constructor and on each text change,
    // finds valid input.
    OkBtn->setEnabled(false);
    OkBtn->setDefault(true);
    auto* BitBtn2 = new QPushButton("Annuler", this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(296, 264, 75, 25);
    BitBtn2->setAutoDefault(false);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, OkBtn);
    setTabOrder(OkBtn, BitBtn2);
    // These controls only concern the file name, which a re-description does not change.
    if (mode_ == Mode::Description)
        for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Edit4, FileList, Raison})
            w->hide();
    // The description field is not connected: it never affects whether OK is allowed.
    for (QLineEdit* e : {Edit2, Edit3, Edit4})
        connect(e, &QLineEdit::textChanged, this, &TEntreDes::TestOk);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    TestOk();
}

void TEntreDes::TestOk() {
    // A password is required, and it must equal its confirmation.
    bool ok = !Edit2->text().isEmpty() && Edit2->text() == Edit3->text();
    // Said once the confirmation is typed: while it is empty, nothing is wrong yet.
    RaisonMotDePasse->setText(!Edit3->text().isEmpty() && Edit2->text() != Edit3->text()
                                  ? "Les mots de passe diffèrent"
                                  : "");
    if (mode_ == Mode::Creation) {
        const QString nom = Edit4->text();
        QString raison;
        // An empty name disables OK without a reason shown, as nothing wrong has been typed yet.
        if (nom.isEmpty()) {
            ok = false;
        } else if (const std::optional<std::string> octets = Vers1252Exact(nom);
                   !octets || !NomEnsembleValide(*octets) || nom.contains(':') ||
                   nom.trimmed() != nom) {
            // The name is refused when it has no exact Windows-1252 form, fails NomEnsembleValide,
            // contains a colon, or has leading or trailing blanks.
            raison = "Nom de fichier invalide";
        } else {
            // A typed "bench" matches an existing "BENCH.NIV" and is refused.
            const QString fichier = MajusculesAZ(nom + ".niv");
            for (int i = 0; i < FileList->count(); ++i)
                if (MajusculesAZ(FileList->item(i)->text()) == fichier)
                    raison = "Ce nom existe déjà";
        }
        Raison->setText(raison);
        // OK needs a valid password, a non-empty name and no reason against it.
        ok = ok && !nom.isEmpty() && raison.isEmpty();
    }
    OkBtn->setEnabled(ok);
}

} // namespace zorvane
