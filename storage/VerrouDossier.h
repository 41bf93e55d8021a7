// The game's folder held by one program at a time, the way the game's window takes it: the file
// .zorvane.verrou, created exclusively, holding its owner's process number, name and host, and
// locked with flock() while it is held. The flock ends with the process, however it ends, so a
// lock file whose flock can be taken is what a dead program left, and is replaced.
#pragma once

#include <filesystem>
#include <string>

namespace zorvane {

namespace fs = std::filesystem;

inline constexpr const char* FichierVerrouDossier = ".zorvane.verrou";

class VerrouDossier {
  public:
    enum class Etat {
        Pris,       // held until destruction
        Occupe,     // another running program holds it
        Impossible, // no lock file can be written there (a read-only or missing folder)
    };

    // Takes `dossier` for `programme` (the name written in the lock file). Another run of the
    // same program is waited for; any other holder leaves the folder Occupe.
    VerrouDossier(const fs::path& dossier, const std::string& programme);
    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

    Etat etat() const { return etat_; }

  private:
    fs::path fichier_;
    int fd_ = -1;
    Etat etat_ = Etat::Impossible;
};

} // namespace zorvane
