/*
 * Wraps POSIX file descriptors, turning each failing errno into an ErreurES through ErreurSysteme.
 * Fichier reads and writes at given offsets of an existing regular file. FichierTemporaire builds
 * a new version in a hidden file beside the target, filled in order by ecrit and recopie, then
 * fsynced and renamed over the target by remplace. Recompose copies an old file around a changed
 * byte range into such a version, so a failure before the rename leaves the old file whole.
 */
#include "Fichier.h"

#include "Erreur.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvane {

void ErreurSysteme(int err, const std::string& nom) {
    // Always throws. Each listed errno maps to a CodeErreur, and any other keeps its system
    // message under ErreurEcriture.
    switch (err) {
    case ENOENT:
        throw ErreurES(FichierIntrouvable, "fichier introuvable", nom);
    case ENOTDIR:
        throw ErreurES(CheminIntrouvable, "chemin introuvable", nom);
    case EACCES:
    case EPERM:
        throw ErreurES(AccesRefuse, "accès refusé", nom);
    case EROFS:
        throw ErreurES(LectureSeule, "système de fichiers en lecture seule", nom);
    case ENOSPC:
    case EDQUOT:
        throw ErreurES(ErreurEcriture, "disque plein", nom);
    default:
        throw ErreurES(ErreurEcriture, std::string("erreur système : ") + std::strerror(err), nom);
    }
}

Fichier::Fichier(const fs::path& jeu, const fs::path& relatif, Mode mode)
    : nom_(relatif.generic_string()) {
    int drapeaux = O_CLOEXEC;
    switch (mode) {
    case Mode::Lecture:
        drapeaux |= O_RDONLY;
        break;
    case Mode::LectureEcriture:
        drapeaux |= O_RDWR;
        break;
    case Mode::Creation:
        // Creation empties an existing file. Mode 0644 is used only when O_CREAT makes a new one.
        drapeaux |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    fd_ = ::open((jeu / relatif).c_str(), drapeaux, 0644);
    if (fd_ < 0)
        ErreurSysteme(errno, nom_);
    struct stat st {};
    // A non-regular file such as a directory is refused. Its descriptor is closed here because the
    // destructor does not run when a constructor throws.
    if (::fstat(fd_, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw ErreurES(AccesRefuse, "ce n'est pas un fichier", nom_);
    }
}

Fichier::~Fichier() {
    if (fd_ >= 0)
        ::close(fd_);
}

uint64_t Fichier::taille() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        ErreurSysteme(errno, nom_);
    return uint64_t(st.st_size);
}

std::size_t Fichier::lit(uint64_t pos, void* tampon, std::size_t n) {
    std::size_t total = 0;
    auto* p = static_cast<char*>(tampon);
    // Reads until n bytes or end of file, retrying on EINTR. The returned count is short only when
    // pread reports end of file.
    while (total < n) {
        const ssize_t r = ::pread(fd_, p + total, n - total, off_t(pos + total));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            ErreurSysteme(errno, nom_);
        }
        if (r == 0)
            break;
        total += std::size_t(r);
    }
    return total;
}

void Fichier::litExactement(uint64_t pos, void* tampon, std::size_t n) {
    if (lit(pos, tampon, n) != n)
        throw ErreurES(LectureAuDelaDeLaFin, "lecture au-delà de la fin du fichier", nom_);
}

void Fichier::ecrit(uint64_t pos, const void* tampon, std::size_t n) {
    std::size_t total = 0;
    const auto* p = static_cast<const char*>(tampon);
    while (total < n) {
        const ssize_t r = ::pwrite(fd_, p + total, n - total, off_t(pos + total));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            ErreurSysteme(errno, nom_);
        }
        total += std::size_t(r);
    }
}

namespace {

// The mode a new version keeps: the old file's, or the usual one for a new file.
mode_t ModeDe(const fs::path& cible) {
    struct stat st {};
    if (::stat(cible.c_str(), &st) == 0)
        return st.st_mode & 0777;
    return 0644;
}

} // namespace

FichierTemporaire::FichierTemporaire(const fs::path& jeu, const fs::path& relatif,
                                     const std::string& nom)
    : cible_(jeu / relatif), nom_(nom.empty() ? relatif.generic_string() : nom) {
    // The temporary sits in the target's own directory, so rename stays within one file system.
    // mkstemp replaces the six Xs with a unique suffix.
    temporaire_ = cible_.parent_path() / ("." + cible_.filename().string() + ".XXXXXX");
    fd_ = ::mkstemp(temporaire_.data());
    if (fd_ < 0)
        ErreurSysteme(errno, nom_);
    if (::fchmod(fd_, ModeDe(cible_)) != 0)
        abandonne();
}

FichierTemporaire::~FichierTemporaire() {
    // A version never ceded is closed and unlinked, so a throw while building it leaves no stray
    // file.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporaire_.c_str());
    }
}

// Removes the temporary file and throws the error in errno.
void FichierTemporaire::abandonne() {
    // errno is saved first because close and unlink may change it.
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporaire_.c_str());
    ErreurSysteme(err, nom_);
}

void FichierTemporaire::ecrit(const void* octets, std::size_t n) {
    const auto* p = static_cast<const char*>(octets);
    std::size_t total = 0;
    while (total < n) {
        const ssize_t r = ::write(fd_, p + total, n - total);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            abandonne();
        }
        total += std::size_t(r);
    }
}

void FichierTemporaire::recopie(Fichier& source, uint64_t debut, uint64_t fin, std::size_t tampon,
                                const Retouche& retouche) {
    std::vector<uint8_t> bloc(tampon);
    for (uint64_t pos = debut; pos < fin;) {
        // Copies in blocks of at most tampon bytes: from 0 to 10000 with tampon 4096, the blocks
        // are 4096, 4096 and 1808. retouche may alter each block, given its source offset, before
        // it is written.
        const std::size_t voulus = std::size_t(std::min<uint64_t>(bloc.size(), fin - pos));
        source.litExactement(pos, bloc.data(), voulus);
        if (retouche)
            retouche(pos, bloc.data(), voulus);
        ecrit(bloc.data(), voulus);
        pos += voulus;
    }
}

std::string FichierTemporaire::cede() {
    // The data reaches disk before the rename, so the target is never replaced by an incomplete
    // file.
    if (::fsync(fd_) != 0)
        abandonne();
    const int ferme = ::close(fd_);
    // With fd_ at -1 the destructor leaves the file alone; it now belongs to the caller through
    // the returned path.
    fd_ = -1;
    if (ferme != 0) {
        const int err = errno;
        ::unlink(temporaire_.c_str());
        ErreurSysteme(err, nom_);
    }
    return temporaire_;
}

void FichierTemporaire::remplace() {
    const std::string temporaire = cede();
    // rename replaces the target in one step. On failure the temporary is unlinked and the old
    // file stays.
    if (::rename(temporaire.c_str(), cible_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporaire.c_str());
        ErreurSysteme(err, nom_);
    }
}

namespace {

// Rewrites the file through a temporary file: its bytes before pos, then `bloc`, then its bytes
// from pos + saute on. A range past the end is a damaged file, refused before anything is written.
void Recompose(const fs::path& jeu, const fs::path& relatif, Fichier::Mode mode, uint64_t pos,
               uint64_t saute, const void* bloc, std::size_t n, std::size_t tampon) {
    Fichier f(jeu, relatif, mode);
    const uint64_t taille = f.taille();
    // pos is tested first so taille - pos cannot wrap, and this form never adds pos and saute.
    if (pos > taille || saute > taille - pos)
        throw ErreurES(FichierEndommage, "fichier endommagé (enregistrement hors du fichier)",
                       f.nom());
    FichierTemporaire nouveau(jeu, relatif);
    nouveau.recopie(f, 0, pos, tampon);
    nouveau.ecrit(bloc, n);
    nouveau.recopie(f, pos + saute, taille, tampon);
    nouveau.remplace();
}

} // namespace

void RetireOctets(const fs::path& jeu, const fs::path& relatif, uint64_t pos, uint64_t ecart,
                  std::size_t tampon) {
    // With taille 300, pos 100 and ecart 50, the new file holds bytes 0 to 99, then 150 to 299:
    // 250 in all.
    Recompose(jeu, relatif, Fichier::Mode::LectureEcriture, pos, ecart, nullptr, 0, tampon);
}

void InsereOctets(const fs::path& jeu, const fs::path& relatif, uint64_t pos, const void* bloc,
                  std::size_t n, std::size_t tampon) {
    Recompose(jeu, relatif, Fichier::Mode::LectureEcriture, pos, 0, bloc, n, tampon);
}

void RemplaceOctets(const fs::path& jeu, const fs::path& relatif, uint64_t pos, const void* bloc,
                    std::size_t n, std::size_t tampon) {
    // saute equals n, so the n bytes at pos are overwritten and the size stays the same.
    Recompose(jeu, relatif, Fichier::Mode::Lecture, pos, n, bloc, n, tampon);
}

void RemplaceFichier(const fs::path& jeu, const fs::path& relatif, const void* octets,
                     std::size_t n) {
    FichierTemporaire nouveau(jeu, relatif);
    nouveau.ecrit(octets, n);
    nouveau.remplace();
}

} // namespace zorvane
