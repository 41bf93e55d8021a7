/*
 * Loads ALSA, SDL and SDL_mixer with dlopen and fills one table of function pointers, looking each
 * name up in any of the three modules. std::call_once makes the load happen once. The table, the
 * outcome and the failure reason stay in file-scope variables, so every later call returns the
 * same answer.
 */
#include "BibliothequesAudio.h"

#include <dlfcn.h>
#include <mutex>

namespace zorvane {

namespace {

BibliothequesAudio bibliotheques;
const BibliothequesAudio* chargees = nullptr;
std::string raison;

// The libraries stay loaded until the process ends: SDL keeps threads and hooks in them.
bool Charge() {
    void* modules[3] = {};
    const char* noms[3] = {"libasound.so.2", "libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0"};
    for (int i = 0; i < 3; ++i)
        if (!(modules[i] = ::dlopen(noms[i], RTLD_NOW | RTLD_GLOBAL))) {
            raison = ::dlerror();
            return false;
        }
    auto trouve = [&](const char* nom) -> void* {
        for (void* m : modules)
            if (void* f = ::dlsym(m, nom))
                return f;
        raison = std::string("fonction absente : ") + nom;
        return nullptr;
    };
#define ZV_TROUVE(nom)                                                                             \
    if (!(bibliotheques.nom = reinterpret_cast<decltype(&::nom)>(trouve(#nom))))                   \
        return false;
    ZV_FONCTIONS_AUDIO(ZV_TROUVE)
#undef ZV_TROUVE
    return true;
}

} // namespace

const BibliothequesAudio* ChargeBibliothequesAudio(std::string* erreur) {
    static std::once_flag une;
    std::call_once(une, [] {
        if (Charge())
            chargees = &bibliotheques;
    });
    if (!chargees && erreur)
        *erreur = raison;
    return chargees;
}

const BibliothequesAudio& Sdl() {
    return bibliotheques;
}

} // namespace zorvane
