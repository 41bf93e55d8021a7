/*
 * Checks the file helpers under the storage code: replacing a whole file through a temporary
 * renamed over it, removing or inserting bytes in place through a bounded buffer, keeping
 * permissions, and the French text of system errors. Most tests end by counting the folder's
 * entries, since a helper, whether it fails or succeeds, must leave no temporary beside the file.
 */
#include "DossierTemporaire.h"
#include "Erreur.h"
#include "Fichier.h"
#include "LimiteTailleFichier.h"
#include "Options.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace zorvane;
using zorvane::test::DossierTemporaire;
using zorvane::test::LimiteTailleFichier;

namespace {

// Counts the entries directly inside dossier, hidden ones included; a fresh DossierTemporaire
// holds one, niveaux.
std::size_t NombreDeFichiers(const fs::path& dossier) {
    return std::size_t(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
}

TEST(RemplaceFichier, AFailedWriteKeepsTheOldContent) {
    DossierTemporaire d;
    TOptions o;
    o.NomGraphisme = "ancien";
    EcritOptions(d, o);
    const auto avant = d.lit("options.dat");
    o.NomGraphisme = "nouveau";
    {
        // Caps the size a write may reach at 100 bytes for this scope, so writing options.dat
        // fails partway.
        LimiteTailleFichier limite(100);
        EXPECT_THROW(EcritOptions(d, o), ErreurES);
    }
    EXPECT_EQ(d.lit("options.dat"), avant);
    EXPECT_EQ(NombreDeFichiers(d.chemin()), 2u); // niveaux/ and options.dat: no temporary left
}

TEST(RemplaceFichier, AFailedRenameLeavesNoTemporary) {
    DossierTemporaire d;
    // A non-empty directory named options.dat: the temporary can be written but cannot be renamed
    // over it.
    fs::create_directories(d.chemin() / "options.dat" / "x");
    EXPECT_THROW(EcritOptions(d, TOptions{}), ErreurES);
    // niveaux and the options.dat directory, with the temporary gone.
    EXPECT_EQ(NombreDeFichiers(d.chemin()), 2u);
}

TEST(Fichier, ADirectoryIsNotAFile) {
    DossierTemporaire d;
    EXPECT_THROW(Fichier(d, "niveaux", Fichier::Mode::Lecture), ErreurES);
}

TEST(RetireOctets, AGapPastTheEndIsRefusedUntouched) {
    DossierTemporaire d;
    const std::vector<uint8_t> dix{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    d.ecrit("f", dix);
    // Offset 8 plus 4 bytes reaches 12 in a 10-byte file; offset 11 starts past the end even with
    // nothing to remove.
    EXPECT_THROW(RetireOctets(d, "f", 8, 4, 4096), ErreurES);
    EXPECT_THROW(RetireOctets(d, "f", 11, 0, 4096), ErreurES);
    EXPECT_EQ(d.lit("f"), dix);
    // Removing 4 bytes from offset 6 leaves the first 6; a 3-byte buffer is enough when nothing
    // follows the gap.
    RetireOctets(d, "f", 6, 4, 3);
    EXPECT_EQ(d.lit("f"), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5}));
    // Bytes 3 to 5 move down by two through the 3-byte buffer, giving 0, 3, 4, 5.
    RetireOctets(d, "f", 1, 2, 3); // a buffer smaller than what follows the gap
    EXPECT_EQ(d.lit("f"), (std::vector<uint8_t>{0, 3, 4, 5}));
    EXPECT_EQ(NombreDeFichiers(d.chemin()), 2u);
}

TEST(InsereOctets, InsertsAnywhereThroughASmallBuffer) {
    DossierTemporaire d;
    d.ecrit("f", {0, 1, 2, 3, 4, 5, 6});
    const uint8_t bloc[] = {0xA, 0xB};
    // The five bytes from offset 2 move up by two through a 3-byte buffer to make room.
    InsereOctets(d, "f", 2, bloc, 2, 3);
    EXPECT_EQ(d.lit("f"), (std::vector<uint8_t>{0, 1, 0xA, 0xB, 2, 3, 4, 5, 6}));
    // Offset 9 equals the size, so the byte is appended; offset 11 below is past the 10 bytes and
    // refused.
    InsereOctets(d, "f", 9, bloc, 1, 3); // at the end
    EXPECT_EQ(d.lit("f"), (std::vector<uint8_t>{0, 1, 0xA, 0xB, 2, 3, 4, 5, 6, 0xA}));
    EXPECT_THROW(InsereOctets(d, "f", 11, bloc, 2, 3), ErreurES);
    EXPECT_THROW(InsereOctets(d, "absent", 0, bloc, 2, 3), ErreurES);
    EXPECT_EQ(NombreDeFichiers(d.chemin()), 2u);
}

TEST(FichierTemporaire, KeepsTheOldFilesPermissions) {
    DossierTemporaire d;
    d.ecrit("f", {1, 2, 3});
    fs::permissions(d.chemin() / "f", fs::perms::owner_read | fs::perms::owner_write);
    // Removing a byte rewrites the file through a temporary, which must still end with owner read
    // and write only.
    RetireOctets(d, "f", 0, 1, 4096);
    EXPECT_EQ(fs::status(d.chemin() / "f").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// What the player reads for each failure the system reports.
TEST(ErreurSysteme, SaysWhatWentWrongInFrench) {
    const struct {
        int err;
        const char* texte;
    } cas[] = {
        {ENOENT, "Erreur d'E/S 2 : fichier introuvable (options.dat)"},
        {EACCES, "Erreur d'E/S 5 : accès refusé (options.dat)"},
        {EROFS, "Erreur d'E/S 150 : système de fichiers en lecture seule (options.dat)"},
        {ENOSPC, "Erreur d'E/S 101 : disque plein (options.dat)"},
    };
    for (const auto& c : cas) {
        try {
            // Each errno becomes an ErreurES whose message carries the game's error number, French
            // text and file name.
            ErreurSysteme(c.err, "options.dat");
        } catch (const ErreurES& e) {
            EXPECT_STREQ(e.what(), c.texte);
        }
    }
}

} // namespace
