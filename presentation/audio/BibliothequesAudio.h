// SDL, SDL_mixer and ALSA, loaded when the audio device opens (on the audio's worker thread)
// rather than when the game starts: with the MIDI synthesiser's own libraries they are some forty
// shared libraries, whose loading would delay the window by about ten milliseconds.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <string>

namespace zorvane {

// Every function of the three libraries the game calls.
#define ZV_FONCTIONS_AUDIO(F)                                                                      \
    F(SDL_SetHint)                                                                                 \
    F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_GetError) F(SDL_RWFromConstMem)                \
        F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_QuerySpec) F(Mix_Init) F(Mix_Quit)                \
            F(Mix_SetSoundFonts) F(Mix_VolumeMusic) F(Mix_AllocateChannels) F(Mix_ChannelFinished) \
                F(Mix_HookMusicFinished) F(Mix_HaltMusic) F(Mix_HaltChannel) F(Mix_FreeChunk)      \
                    F(Mix_FreeMusic) F(Mix_Playing) F(Mix_PlayingMusic) F(Mix_PlayChannelTimed)    \
                        F(Mix_GetChunk) F(Mix_LoadWAV_RW) F(Mix_LoadMUSType_RW) F(Mix_PlayMusic)   \
                            F(snd_lib_error_set_handler)

struct BibliothequesAudio {
#define ZV_POINTEUR(nom) decltype(&::nom) nom = nullptr;
    ZV_FONCTIONS_AUDIO(ZV_POINTEUR)
#undef ZV_POINTEUR
};

// Loads the libraries once, from any thread; later calls return the same answer. Null when one
// of them or one of its functions is missing, with the reason in *erreur.
const BibliothequesAudio* ChargeBibliothequesAudio(std::string* erreur = nullptr);

// The loaded functions: only once ChargeBibliothequesAudio has succeeded.
const BibliothequesAudio& Sdl();

} // namespace zorvane
