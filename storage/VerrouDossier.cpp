#include "VerrouDossier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorvane {

namespace {

// Removes a lock file whose flock nobody holds: its owner is dead. False when a live program
// holds it (or it went meanwhile, and the next exclusive creation tells).
bool RetireVerrouAbandonne(const fs::path& fichier) {
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT;
    const bool abandonne = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (abandonne)
        ::unlink(fichier.c_str());
    ::close(fd);
    return abandonne;
}

std::string Contenu(const std::string& programme) {
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    return std::to_string(::getpid()) + "\n" + programme + "\n" + hote + "\n";
}

} // namespace

VerrouDossier::VerrouDossier(const fs::path& dossier, const std::string& programme)
    : fichier_(dossier / FichierVerrouDossier) {
    for (int essai = 0; essai < 2; ++essai) {
        fd_ = ::open(fichier_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ >= 0)
            break;
        if (errno != EEXIST) {
            etat_ = Etat::Impossible;
            return;
        }
        if (!RetireVerrouAbandonne(fichier_)) {
            etat_ = Etat::Occupe;
            return;
        }
    }
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Another program created it between the removal and this creation.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        etat_ = Etat::Occupe;
        return;
    }
    const std::string contenu = Contenu(programme);
    if (::write(fd_, contenu.data(), contenu.size()) != ssize_t(contenu.size())) {
        // A full disk: the lock still holds through its flock.
    }
    etat_ = Etat::Pris;
}

VerrouDossier::~VerrouDossier() {
    if (fd_ < 0)
        return;
    ::unlink(fichier_.c_str());
    ::close(fd_);
}

} // namespace zorvane
