#include "VerrouDossier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorvane {

namespace {

enum class Detenteur { Aucun, Autre, MemeProgramme };

// Who holds the lock file: nobody (a dead program left it, or it went meanwhile), another running
// program, or another run of this one. A lock file just created may not hold its owner's name
// yet: it is read again a moment later.
Detenteur LitDetenteur(const fs::path& fichier, const std::string& programme, int& fd) {
    fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Detenteur::Aucun;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Detenteur::Aucun;
    for (int essai = 0; essai < 20; ++essai) {
        char contenu[256] = {};
        const ssize_t n = ::pread(fd, contenu, sizeof contenu - 1, 0);
        const std::string texte(contenu, n > 0 ? std::size_t(n) : 0);
        const std::size_t debut = texte.find('\n');
        if (debut != std::string::npos) {
            const std::size_t fin = texte.find('\n', debut + 1);
            return texte.substr(debut + 1, fin - debut - 1) == programme ? Detenteur::MemeProgramme
                                                                         : Detenteur::Autre;
        }
        ::usleep(50000);
    }
    return Detenteur::Autre;
}

std::string Contenu(const std::string& programme) {
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    return std::to_string(::getpid()) + "\n" + programme + "\n" + hote + "\n";
}

} // namespace

VerrouDossier::VerrouDossier(const fs::path& dossier, const std::string& programme)
    : fichier_(dossier / FichierVerrouDossier) {
    for (int essai = 0; essai < 100 && fd_ < 0; ++essai) {
        fd_ = ::open(fichier_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_); // another program created it between a removal and this creation
            fd_ = -1;
            continue;
        }
        if (fd_ >= 0)
            break;
        if (errno != EEXIST) {
            etat_ = Etat::Impossible;
            return;
        }
        int existant = -1;
        switch (LitDetenteur(fichier_, programme, existant)) {
        case Detenteur::Aucun:
            // Its owner died: the file goes (it may have gone already).
            if (existant >= 0)
                ::unlink(fichier_.c_str());
            break;
        case Detenteur::MemeProgramme:
            // Another run of this program holds the folder for a short while: wait for its end,
            // after which its file is gone.
            ::flock(existant, LOCK_EX);
            break;
        case Detenteur::Autre:
            ::close(existant);
            etat_ = Etat::Occupe;
            return;
        }
        if (existant >= 0)
            ::close(existant);
    }
    if (fd_ < 0) {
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
