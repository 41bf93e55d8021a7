#include "Audio.h"

#include "LectureBornee.h"
#include "Musique.h"

#include "BibliothequesAudio.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace zorvane {

namespace {

constexpr int CanalEffets = 0;
constexpr int FrequenceSortie = 44100;
constexpr std::size_t TailleMaxEffet = 16 << 20;
constexpr const char* PoliceSonore = "/usr/share/sounds/sf2/TimGM6mb.sf2";

TAudio* ouvert = nullptr;

// The end of an effect, reported by the mixer from the audio thread (or from a halt call).
std::mutex verrouFin;
std::condition_variable finEffet;
uint64_t effetsFinis = 0;

void SDLCALL EffetFini(int) {
    {
        std::lock_guard l(verrouFin);
        ++effetsFinis;
    }
    finEffet.notify_all();
}

uint64_t EffetsFinis() {
    std::lock_guard l(verrouFin);
    return effetsFinis;
}

// Set by a stop signal: blocking effects end and no longer wait. Lock-free, so that a signal
// handler may set it.
std::atomic<bool> interrompu{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// How often a blocking wait looks at that flag: well within the half second a stop may take.
constexpr auto PasAttente = std::chrono::milliseconds(20);

// Waits until the given moment, or until the wait is interrupted.
void AttendsJusqua(std::chrono::steady_clock::time_point fin) {
    while (!interrompu.load() && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_until(std::min(fin, std::chrono::steady_clock::now() + PasAttente));
}

// ALSA writes its own lines on standard error when it finds no card or no configuration; the
// game says it once in its own words. ALSA is one library per process, also when SDL loads it.
void AlsaSilencieux(const char*, int, const char*, int, const char*, ...) {}

std::string ErreurSdl() {
    std::string e = Sdl().SDL_GetError();
    for (char& c : e)
        if (c == '\n' || c == '\r')
            c = ' ';
    return e;
}

} // namespace

TAudio::TAudio(Ouverture ouverture) {
    if (ouvert)
        throw std::logic_error("TAudio: the audio device is already open");
    ouvert = this;
    if (ouverture == Ouverture::Maintenant) {
        Ouvre();
        std::promise<void> faite;
        faite.set_value();
        ouverture_ = faite.get_future().share();
    }
}

void TAudio::OuvreEnFond(std::function<void()> fini) {
    if (ouverture_.valid())
        return; // opening already asked for
    auto faite = std::make_shared<std::promise<void>>();
    ouverture_ = faite->get_future().share();
    atelier_.Confie([this, faite, fini = std::move(fini)] {
        Ouvre();
        faite->set_value();
        if (fini)
            fini();
    });
}

void TAudio::Interromps() noexcept {
    interrompu.store(true); // the waits look at it every step: nothing else is signal-safe
}

void TAudio::Ouvre() {
    std::string raison;
    if (!ChargeBibliothequesAudio(&raison)) {
        std::cerr << "Zorvane : pas de périphérique audio, le jeu reste silencieux (" << raison
                  << ")" << std::endl;
        return;
    }
    Sdl().snd_lib_error_set_handler(AlsaSilencieux);
    // SIGTERM and SIGINT belong to the window, which closes the game properly on them.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        std::cerr << "Zorvane : pas de périphérique audio, le jeu reste silencieux (" << ErreurSdl()
                  << ")" << std::endl;
        return;
    }
    if (Sdl().Mix_OpenAudio(FrequenceSortie, AUDIO_S16SYS, 2, TramesTampon) < 0) {
        std::cerr << "Zorvane : pas de périphérique audio, le jeu reste silencieux (" << ErreurSdl()
                  << ")" << std::endl;
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int canaux = 0;
    Sdl().Mix_QuerySpec(&frequence_, &format, &canaux);
    octetsParTrame_ = canaux * int(SDL_AUDIO_BITSIZE(format) / 8);
    latence_ = std::chrono::microseconds(int64_t(TramesTampon) * 1000000 / frequence_);
    Sdl().Mix_Init(MIX_INIT_MID);
    Sdl().Mix_SetSoundFonts(PoliceSonore);
    Sdl().Mix_VolumeMusic(VolumeMusique);
    Sdl().Mix_AllocateChannels(1);
    Sdl().Mix_ChannelFinished(EffetFini);
    actif_ = true;
}

TAudio::~TAudio() {
    atelier_.AttendsFin(); // an opening or a piece being loaded ends before the device closes
    if (musique_)
        musique_->OublieAudio();
    atelier_.AttendsFin(); // and the pieces the player handed back are freed
    if (actif_) {
        Sdl().Mix_HookMusicFinished(nullptr);
        Sdl().Mix_HaltMusic();
        Sdl().Mix_ChannelFinished(nullptr);
        Sdl().Mix_HaltChannel(-1);
        for (auto& [chemin, son] : sons_)
            Sdl().Mix_FreeChunk(son);
        Sdl().Mix_CloseAudio();
        Sdl().Mix_Quit();
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ouvert = nullptr;
}

void TAudio::JoueSon(uint8_t& etat, const fs::path& chemin, uint8_t rang) {
    if (rang == 0) {
        JoueBloquant(chemin);
        return;
    }
    const bool sansArret = etat < rang;
    etat = rang;
    if (!actif_)
        return;
    if (sansArret) {
        if (Sdl().Mix_Playing(CanalEffets))
            return;
    } else {
        Sdl().Mix_HaltChannel(CanalEffets);
    }
    if (Mix_Chunk* son = Charge(chemin))
        Sdl().Mix_PlayChannelTimed(CanalEffets, son, 0, -1);
}

void TAudio::JoueBloquant(const fs::path& chemin) {
    if (ouverture_.valid())
        ouverture_.wait(); // the farewell may come before the device has finished opening
    if (!actif_ || interrompu.load())
        return;
    Sdl().Mix_HaltChannel(CanalEffets);
    Mix_Chunk* son = Charge(chemin);
    if (!son)
        return;
    // The channel is silent now, so the next end reported is this sound's.
    const uint64_t avant = EffetsFinis();
    const auto debut = std::chrono::steady_clock::now();
    if (Sdl().Mix_PlayChannelTimed(CanalEffets, son, 0, -1) < 0)
        return;
    // The mixer reports the end when it has mixed the last samples; the loudspeaker still has
    // one buffer to play, hence the latency.
    const auto fin = debut + Duree(*son) + latence_;
    {
        std::unique_lock l(verrouFin);
        // The margin only matters if the device stalls: the wait never outlasts the sound much.
        // A stop signal cannot notify the condition: each step looks at its flag.
        const auto limite = fin + std::chrono::seconds(1);
        while (effetsFinis == avant && !interrompu.load() &&
               std::chrono::steady_clock::now() < limite)
            finEffet.wait_for(l, PasAttente);
    }
    AttendsJusqua(fin);
    Sdl().Mix_HaltChannel(CanalEffets);
}

fs::path TAudio::sonEnCours() const {
    if (!actif_ || !Sdl().Mix_Playing(CanalEffets))
        return {};
    const Mix_Chunk* son = Sdl().Mix_GetChunk(CanalEffets);
    for (const auto& [chemin, charge] : sons_)
        if (charge == son)
            return chemin;
    return {};
}

Mix_Chunk* TAudio::Charge(const fs::path& chemin) {
    if (auto trouve = sons_.find(chemin); trouve != sons_.end())
        return trouve->second;
    const auto octets = LitFichierBorne(chemin, TailleMaxEffet);
    if (!octets || octets->empty())
        return nullptr;
    Mix_Chunk* son =
        Sdl().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(octets->data(), int(octets->size())), 1);
    if (son)
        sons_.emplace(chemin, son);
    return son;
}

std::chrono::microseconds TAudio::Duree(const Mix_Chunk& son) const {
    const int64_t trames = int64_t(son.alen) / octetsParTrame_;
    return std::chrono::microseconds(trames * 1000000 / frequence_);
}

} // namespace zorvane
