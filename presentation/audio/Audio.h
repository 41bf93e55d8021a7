// The game's audio device. Sound effects play on one SDL_mixer channel, music on the mixer's
// music stream (see Musique.h). Without a device the game runs silent: every call does nothing.
#pragma once

#include "Atelier.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

struct Mix_Chunk;

namespace zorvane {

namespace fs = std::filesystem;

class TMusique;

class TAudio {
  public:
    // Frames of one buffer of the device: about 23 ms at 44100 Hz, the effects' latency.
    static constexpr int TramesTampon = 1024;
    // The music plays under the effects: the synthesiser's gain goes up to 1.2 at full volume,
    // which would saturate the mix.
    static constexpr int VolumeMusique = 40;

    enum class Ouverture { Maintenant, Differee };

    // Opens the audio device now, or leaves it closed until OuvreEnFond (the window shows
    // first). When there is no device, says so in one line on standard error and stays silent.
    // One TAudio exists at a time.
    explicit TAudio(Ouverture ouverture = Ouverture::Maintenant);
    ~TAudio();
    TAudio(const TAudio&) = delete;
    TAudio& operator=(const TAudio&) = delete;

    // Opens the device on the worker thread; `fini` runs there once it is open or known to be
    // missing. Until then the effects are silent; a blocking effect waits for the opening.
    void OuvreEnFond(std::function<void()> fini);
    bool actif() const { return actif_.load(); }
    // The worker thread where the slow work of the audio runs (see Atelier.h).
    TAtelier& Atelier() { return atelier_; }

    // Ends the blocking effect sounding now, and makes every later one return at once: the game
    // is stopping. Async-signal-safe: a signal handler may call it.
    static void Interromps() noexcept;

    // Plays the WAV effect at chemin.
    // - Rank 0: cuts off the effect still sounding, plays this one and returns when it has
    //   ended. etat is neither read nor changed.
    // - Rank 1 or more, etat lower than the rank: starts it only if no effect is sounding.
    // - Rank 1 or more, etat equal or higher: cuts off the effect sounding and starts it.
    //   In both asynchronous cases etat becomes the rank, also when nothing was played.
    // A smaller rank is the more important sound. A missing or unreadable file is silent.
    void JoueSon(uint8_t& etat, const fs::path& chemin, uint8_t rang);

    // The file of the effect sounding now, or an empty path when the effects channel is silent.
    fs::path sonEnCours() const;

  private:
    friend class TMusique;

    void Ouvre();
    void JoueBloquant(const fs::path& chemin);
    Mix_Chunk* Charge(const fs::path& chemin);
    std::chrono::microseconds Duree(const Mix_Chunk& son) const;

    std::atomic<bool> actif_{false};     // set once the device is fully set up
    std::shared_future<void> ouverture_; // valid once the opening has been asked for
    int frequence_ = 0;
    int octetsParTrame_ = 0;
    std::chrono::microseconds latence_{0}; // one buffer of the device
    std::map<fs::path, Mix_Chunk*> sons_;  // decoded effects, kept until the device closes
    TMusique* musique_ = nullptr;          // stopped before the device closes
    TAtelier atelier_;                     // drained before the device closes
};

} // namespace zorvane
