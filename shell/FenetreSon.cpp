// The main window's sound effects and music menu, on the audio device and the music player.
#include "Audio.h"
#include "MainForm.h"
#include "Messages.h"
#include "Musique.h"

#include <QAction>
#include <utility>

namespace zorvane {

bool TMainForm::EffetsSonores() const {
    return SonM->isChecked();
}

void TMainForm::JoueSon(const char* fichier, uint8_t rang) {
    audio_->JoueSon(rangSon_, Donnees() / fichier, rang);
}

// The congratulation and the farewell sound to their end, whatever the effects switch says.
void TMainForm::JoueSonBloquant(const char* fichier) {
    uint8_t etat = 0;
    audio_->JoueSon(etat, Donnees() / fichier, 0);
}

uint8_t TMainForm::OctetMusique() const {
    return musique_->octetOptions();
}

void TMainForm::ArreteMusique() {
    musique_->ferme();
}

// The device, the sound font and the first piece are made ready after the window shows, on the
// audio's worker thread: the window never waits for them.
void TMainForm::OuvreAudio() {
    audio_->OuvreEnFond([this] {
        QMetaObject::invokeMethod(
            this, [this] { AudioOuvert(); }, Qt::QueuedConnection);
    });
}

// The last start-up steps, once the device is open: the music chosen, then the start-up sound.
void TMainForm::AudioOuvert() {
    musique_->reprend();
    if (std::exchange(sonDeDemarrage_, false))
        JoueSon("PILO.WAV", 1);
}

void TMainForm::ConnecteMusique() {
    audio_ = std::make_unique<TAudio>(TAudio::Ouverture::Differee);
    musique_ = new TMusique(*audio_, Donnees(), this);
    connect(musique_, &TMusique::erreur, this,
            [this](const QString& texte) { Erreur(this, texte); });
    for (int i = 1; i <= 20; ++i)
        connect(Mus[i], &QAction::triggered, this,
                EnCommande(this, [this, i] { musique_->choisit(i); }));
    connect(MusRandom, &QAction::triggered, this,
            EnCommande(this, [this] { musique_->aleatoire(); }));
    connect(MusOff, &QAction::triggered, this, EnCommande(this, [this] { musique_->off(); }));
}

} // namespace zorvane
