#include "BusDeSession.h"

#include "Dossiers.h"

#include <cstdlib>
#include <filesystem>

namespace zorvane {

bool LanceraitUnBus(const TEnvironnementBus& e) {
    if (const auto adresse = e.Variable("DBUS_SESSION_BUS_ADDRESS"); adresse && !adresse->empty())
        return false;
    // Without an address, the client first looks for the session's socket, then launches.
    const auto dossier = e.Variable("XDG_RUNTIME_DIR");
    return !dossier || dossier->empty() || !e.Existe(*dossier + "/bus");
}

void EmpecheLeLancementDUnBus() {
    const TEnvironnementBus e{VariableDEnvironnement, [](const std::string& chemin) {
                                  std::error_code erreur;
                                  return std::filesystem::exists(chemin, erreur);
                              }};
    // An address of no known kind: every connection fails at once, with nothing launched.
    if (LanceraitUnBus(e))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace zorvane
