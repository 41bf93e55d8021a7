#include "Musique.h"

#include "Audio.h"
#include "Erreur.h"
#include "LectureBornee.h"
#include "Tirage.h"
#include "VerifieMidi.h"

#include "BibliothequesAudio.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {

// A piece loaded in the mixer, with the file's bytes it was decoded from.
struct Morceau {
    std::vector<uint8_t> octets;
    Mix_Music* musique = nullptr;
    ~Morceau() {
        if (musique)
            Sdl().Mix_FreeMusic(musique);
    }
};

namespace {

constexpr std::size_t TailleMaxMorceau = 1 << 20;
// A piece that ends sooner than this after its start did not really play: it is not restarted.
constexpr auto DureeMinimale = std::chrono::milliseconds(250);

// Who hears the end of the music, and the number of the playback under way. Both are written on
// the event-loop thread while the hook is detached, and read by the hook on the audio thread.
std::atomic<TMusique*> ecouteur{nullptr};
std::atomic<quint64> lectureEnCours{0};

// Runs on the audio thread: it only posts the report to the event loop.
void SDLCALL FinDeMorceau() {
    if (TMusique* m = ecouteur.load())
        QMetaObject::invokeMethod(m, "MediaPlayerNotify", Qt::QueuedConnection,
                                  Q_ARG(quint64, lectureEnCours.load()));
}

// On the worker: the file's bytes, their structure, then the synthesiser, which reads the sound
// font. A file that cannot be played gives a piece without music.
std::unique_ptr<Morceau> ChargeMorceau(const fs::path& chemin) {
    auto morceau = std::make_unique<Morceau>();
    if (auto octets = LitFichierBorne(chemin, TailleMaxMorceau);
        octets && EstFichierMidi(*octets)) {
        morceau->octets = std::move(*octets);
        SDL_RWops* flux =
            Sdl().SDL_RWFromConstMem(morceau->octets.data(), int(morceau->octets.size()));
        morceau->musique = Sdl().Mix_LoadMUSType_RW(flux, MUS_MID, 1);
    }
    return morceau;
}

QString Message(int numero, const std::string& explication, int morceau) {
    return QString::fromStdString(
        ErreurES(numero, explication, TMusique::Fichier(morceau).generic_string()).what());
}

} // namespace

TMusique::TMusique(TAudio& audio, fs::path jeu, QObject* parent)
    : QObject(parent), audio_(&audio), jeu_(std::move(jeu)) {
    if (audio.musique_)
        throw std::logic_error("TMusique: the audio device already has a music player");
    audio.musique_ = this;
}

TMusique::~TMusique() {
    if (audio_) {
        ferme();
        audio_->Atelier().AttendsFin(); // no load posts to this object any more
        OublieLivraison();
        audio_->musique_ = nullptr;
    }
}

fs::path TMusique::Fichier(int numero) {
    return fs::path("musique") / (std::to_string(numero) + ".mid");
}

void TMusique::choisit(int numero) {
    if (numero >= 1 && numero <= NbMorceaux)
        Mus1Click(numero);
}

void TMusique::aleatoire() {
    Mus1Click(ItemAleatoire);
}

void TMusique::off() {
    aleatoire_ = false;
    MorceauCourant = 0;
    attendu_ = 0;
    ++demande_; // a piece on its way is dropped
    if (Actif())
        Arrete();
}

void TMusique::ferme() {
    ferme_ = true;
    attendu_ = 0;
    ++demande_;
    if (Actif())
        Arrete();
}

void TMusique::reprend() {
    if (ferme_ || !Actif() || morceau_ || attendu_)
        return;
    // The choice made while the device was closed: it becomes current when it starts.
    if (const int numero = std::exchange(MorceauCourant, 0))
        Change(numero);
}

uint8_t TMusique::octetOptions() const {
    return aleatoire_ ? uint8_t(NbMorceaux + 1) : uint8_t(Vise());
}

// The device closes: the worker is idle by now, and a piece it delivered is freed first.
void TMusique::OublieAudio() {
    ferme();
    OublieLivraison();
    audio_ = nullptr;
}

void TMusique::OublieLivraison() {
    std::lock_guard l(verrouLivraison_);
    livre_.reset();
}

bool TMusique::Actif() const {
    return audio_ && audio_->actif();
}

// Returns whether a new piece is on its way.
bool TMusique::Mus1Click(int item) {
    if (ferme_)
        return false;
    aleatoire_ = item == ItemAleatoire;
    if (!aleatoire_ && item == Vise())
        return false;
    int numero = item;
    if (aleatoire_) {
        generateur_.etat = GraineHorloge();
        numero = TireMorceau(generateur_, NbMorceaux, MorceauCourant);
    }
    return Change(numero);
}

// Asks for piece numero in place of the current one. A missing file is reported at once and the
// current piece goes on; the new piece is loaded on the worker and replaces the current one when
// it is ready (MorceauPret).
bool TMusique::Change(int numero) {
    if (!Actif()) {
        MorceauCourant = numero;
        return true;
    }
    std::error_code e;
    if (!fs::exists(jeu_ / Fichier(numero), e)) {
        emit erreur(Message(FichierIntrouvable, "fichier introuvable", numero));
        return false;
    }
    Charge(numero);
    return true;
}

void TMusique::Charge(int numero) {
    attendu_ = numero;
    const quint64 demande = ++demande_;
    audio_->Atelier().Confie([this, demande, chemin = jeu_ / Fichier(numero)] {
        if (demande == demande_.load())
            Livre(demande, ChargeMorceau(chemin));
    });
}

// On the worker: keeps the piece for the window's thread, unless a newer load was asked for
// meanwhile; what is dropped is freed here, off the window's thread.
void TMusique::Livre(quint64 demande, std::unique_ptr<Morceau> morceau) {
    std::unique_ptr<Morceau> remplace;
    {
        std::lock_guard l(verrouLivraison_);
        if (demande != demande_.load())
            return;
        remplace = std::exchange(livre_, std::move(morceau));
        demandeLivree_ = demande;
    }
    QMetaObject::invokeMethod(this, "MorceauPret", Qt::QueuedConnection);
}

void TMusique::MorceauPret() {
    std::unique_ptr<Morceau> morceau;
    quint64 demande = 0;
    {
        std::lock_guard l(verrouLivraison_);
        morceau = std::move(livre_);
        demande = demandeLivree_;
    }
    if (!morceau || demande != demande_.load() || ferme_ || !Actif()) {
        Abandonne(std::move(morceau));
        return;
    }
    const int numero = std::exchange(attendu_, 0);
    if (!morceau->musique) {
        Abandonne(std::move(morceau));
        emit erreur(Message(FichierEndommage, "morceau de musique illisible", numero));
        // The piece playing goes on; a piece that had ended starts again.
        if (morceau_ && !Sdl().Mix_PlayingMusic() && !Demarre()) {
            Arrete();
            MorceauCourant = 0;
        }
        return;
    }
    Arrete();
    morceau_ = std::move(morceau);
    MorceauCourant = numero;
    if (!Demarre()) {
        Arrete();
        MorceauCourant = 0;
    }
}

// Starts the loaded piece from its beginning: looping by itself when it is chosen, once in
// random play, whose end draws the next piece.
bool TMusique::Demarre() {
    lectureEnCours = ++lecture_;
    ecouteur = this;
    Sdl().Mix_HookMusicFinished(FinDeMorceau);
    debut_ = std::chrono::steady_clock::now();
    if (Sdl().Mix_PlayMusic(morceau_->musique, aleatoire_ ? 1 : -1) < 0) {
        emit erreur(Message(FichierEndommage, "lecture du morceau impossible", MorceauCourant));
        return false;
    }
    emit morceauDemarre(MorceauCourant);
    return true;
}

// Stops and unloads the current piece, detaching the hook first: nothing is reported.
void TMusique::Arrete() {
    Sdl().Mix_HookMusicFinished(nullptr);
    ecouteur = nullptr;
    Sdl().Mix_HaltMusic();
    Abandonne(std::move(morceau_));
}

// Freeing a piece deletes its synthesiser, which takes a while: the worker does it.
void TMusique::Abandonne(std::unique_ptr<Morceau> morceau) {
    if (morceau && audio_)
        audio_->Atelier().Confie([m = std::shared_ptr<Morceau>(std::move(morceau))] {});
}

// The report comes straight from the event loop: any failure is reported, and the music stops.
void TMusique::MediaPlayerNotify(quint64 lecture) {
    try {
        Enchaine(lecture);
    } catch (const std::exception& e) {
        Arrete();
        MorceauCourant = 0;
        emit erreur(QString::fromUtf8(e.what()));
    }
}

void TMusique::Enchaine(quint64 lecture) {
    // A report from a playback that has since been replaced or stopped changes nothing.
    if (ferme_ || !Actif() || lecture != lecture_ || !morceau_)
        return;
    if (std::chrono::steady_clock::now() - debut_ < DureeMinimale) {
        emit erreur(Message(FichierEndommage, "morceau de musique illisible", MorceauCourant));
        Arrete();
        MorceauCourant = 0;
        return;
    }
    if (aleatoire_ && Mus1Click(ItemAleatoire))
        return; // the drawn piece starts when it is loaded
    // A chosen piece, or a drawn piece that could not be opened: the one that ended starts again.
    if (!Demarre()) {
        Arrete();
        MorceauCourant = 0;
    }
}

} // namespace zorvane
