/*
 * Checks the four files of a level set on disk: the 132-byte record in the .des that holds a
 * description and a password, the creation and removal of the .niv, .sol and .ind beside it, and
 * the refusal of names that could reach outside the niveaux folder. Each test works in its own
 * DossierTemporaire, which starts with an empty niveaux folder. Results are read back through
 * LireDescription, LireMotDePasse and VerifieMotDePasse rather than by decoding bytes. Failures
 * are checked by the ErreurES they raise: its numero, its French message and the relative path it
 * names.
 */
#include "DossierTemporaire.h"
#include "Ensemble.h"
#include "Erreur.h"
#include "NiveauFichier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zorvane;
using zorvane::test::DossierTemporaire;

namespace {

// Looks only under niveaux, where every set file lives; f is a bare file name such as "SET.niv".
bool Existe(const DossierTemporaire& d, const std::string& f) {
    return fs::exists(d.chemin() / "niveaux" / f);
}

TEST(Description, WorkedExampleAbc) {
    DossierTemporaire d;
    TNiveau n;
    EcrireDescription(d, n, "abc", "abc", "", true);
    const auto octets = d.lit("niveaux/abc.des");
    // 132 bytes: a length byte and 100 bytes for the description, then a length byte and 30 bytes
    // for the password, as the cut lengths and the damaged lengths in the tests below bear out.
    ASSERT_EQ(octets.size(), 132u);
    // The description's length, 3 for "abc"; the next three bytes hold its stored form under the
    // name's key stream.
    EXPECT_EQ(octets[0], 3);
    EXPECT_EQ(octets[1], 88);
    EXPECT_EQ(octets[2], 150);
    EXPECT_EQ(octets[3], 38);
    // Byte 101 is the password's length, 0 for the empty password.
    EXPECT_EQ(octets[101], 0);
    EXPECT_EQ(LireDescription(d, n), "abc");
}

TEST(Description, WritesReadsAndChecks) {
    DossierTemporaire d;
    TNiveau n;
    // A name over 8 characters is cut here to its first 8 and n.NomFichier takes the cut name; the
    // true flag also creates the three other files.
    EcrireDescription(d, n, "LONGNOM12", "Premiers pas", "SECRET", true);
    EXPECT_EQ(n.NomFichier, "LONGNOM1");
    for (const char* f : {"LONGNOM1.des", "LONGNOM1.niv", "LONGNOM1.sol", "LONGNOM1.ind"})
        EXPECT_TRUE(Existe(d, f)) << f;
    EXPECT_EQ(LireDescription(d, n), "Premiers pas");
    EXPECT_EQ(LireMotDePasse(d, n), "SECRET");
    EXPECT_TRUE(VerifieMotDePasse(d, n, "SECRET"));
    EXPECT_FALSE(VerifieMotDePasse(d, n, "secret")); // case counts
    EXPECT_FALSE(VerifieMotDePasse(d, n, "SECRE"));
}

TEST(Description, FieldsAreCutToTheirCapacity) {
    DossierTemporaire d;
    TNiveau n;
    const std::string cent(100, 'd');
    EcrireDescription(d, n, "CUT", cent + "XYZ", std::string(30, 'P') + "Q", false);
    EXPECT_EQ(LireDescription(d, n), cent);
    EXPECT_EQ(LireMotDePasse(d, n), std::string(30, 'P'));
    // The candidate is cut to the 30 stored characters before comparing, so anything after 30 Ps
    // still matches.
    EXPECT_TRUE(VerifieMotDePasse(d, n, std::string(30, 'P') + "anything")); // candidate cut too
    // With the flag false only the .des is written, and no .niv is created.
    EXPECT_FALSE(Existe(d, "CUT.niv")); // without the flag only the .des is written
}

TEST(Description, EmptyTextsAndCaseOfTheName) {
    DossierTemporaire d;
    TNiveau n;
    EcrireDescription(d, n, "abc", "", "", true);
    EXPECT_EQ(LireDescription(d, n), "");
    // An empty stored password is matched by the empty candidate.
    EXPECT_TRUE(VerifieMotDePasse(d, n, ""));
    EcrireDescription(d, n, "abc", "texte", "", false);
    fs::rename(d.chemin() / "niveaux/abc.des", d.chemin() / "niveaux/ABC.des");
    TNiveau autre;
    // The stored bytes depend on the name's exact case, so reading abc's record under ABC gives
    // other text without any error.
    autre.NomFichier = "ABC"; // another key stream
    EXPECT_NE(LireDescription(d, autre), "texte");
}

TEST(Description, RecreatingASetEmptiesItsFiles) {
    DossierTemporaire d;
    TNiveau n;
    EcrireDescription(d, n, "SET", "a", "P", true);
    d.ecrit("niveaux/SET.niv", std::vector<uint8_t>(52, 0));
    EcrireDescription(d, n, "SET", "b", "P", false);
    // With false the earlier .niv keeps its 52 bytes; only a true flag empties it.
    EXPECT_EQ(d.lit("niveaux/SET.niv").size(), 52u);
    EcrireDescription(d, n, "SET", "c", "P", true);
    EXPECT_EQ(d.lit("niveaux/SET.niv").size(), 0u);
}

TEST(Description, DamagedFilesAreReportedNotRead) {
    DossierTemporaire d;
    TNiveau n;
    n.NomFichier = "BAD";
    // Returns the ErreurES number, or 0 when the call does not throw.
    auto erreur = [&](auto&& f) {
        try {
            f();
        } catch (const ErreurES& e) {
            return e.numero();
        }
        return 0;
    };
    EXPECT_EQ(erreur([&] { LireDescription(d, n); }), FichierIntrouvable);
    // One byte short of a record: a read past the end, not a damaged file.
    d.ecrit("niveaux/BAD.des", std::vector<uint8_t>(131, 0));
    EXPECT_EQ(erreur([&] { LireDescription(d, n); }), LectureAuDelaDeLaFin);
    std::vector<uint8_t> record(132, 0);
    // A description length of 101, one over the 100-byte field, marks the record damaged.
    record[0] = 101;
    d.ecrit("niveaux/BAD.des", record);
    EXPECT_EQ(erreur([&] { LireDescription(d, n); }), FichierEndommage);
    record[0] = 0;
    // A password length of 31 is one over its field; VerifieMotDePasse fails on it like
    // LireMotDePasse, even for an empty candidate.
    record[101] = 31;
    d.ecrit("niveaux/BAD.des", record);
    EXPECT_EQ(erreur([&] { LireMotDePasse(d, n); }), FichierEndommage);
    EXPECT_EQ(erreur([&] { VerifieMotDePasse(d, n, ""); }), FichierEndommage);
    record[101] = 0;
    // Bytes after the first 132 are ignored, so this 200-byte file reads as an empty description.
    record.resize(200, 7); // a longer file: only the first record counts
    d.ecrit("niveaux/BAD.des", record);
    EXPECT_EQ(LireDescription(d, n), "");
}

TEST(Description, ErrorMessageNamesTheFileInFrench) {
    DossierTemporaire d;
    TNiveau n;
    n.NomFichier = "ABC";
    try {
        LireDescription(d, n);
        FAIL();
    } catch (const ErreurES& e) {
        // The message gives the error number, its French text and, in parentheses, the path
        // relative to the folder.
        EXPECT_STREQ(e.what(), "Erreur d'E/S 2 : fichier introuvable (niveaux/ABC.des)");
        EXPECT_EQ(e.fichier(), "niveaux/ABC.des");
    }
}

class NomHostile : public ::testing::TestWithParam<std::string> {};

TEST_P(NomHostile, IsRefusedBeforeAnyFileIsTouched) {
    DossierTemporaire d;
    TNiveau n;
    n.NomFichier = GetParam();
    // Each name must be refused by the name check and by every entry point, and neither the
    // niveaux folder nor the root may gain an entry.
    EXPECT_FALSE(NomEnsembleValide(GetParam()));
    EXPECT_THROW(LireDescription(d, n), ErreurES);
    EXPECT_THROW(CompteNiveaux(d, n, false), ErreurES);
    EXPECT_THROW(SupprimeEnsemble(d, n, true), ErreurES);
    TNiveau neuf;
    EXPECT_THROW(EcrireDescription(d, neuf, GetParam(), "x", "y", true), ErreurES);
    // A refused EcrireDescription leaves the caller's NomFichier empty.
    EXPECT_TRUE(neuf.NomFichier.empty());
    EXPECT_TRUE(fs::is_empty(d.chemin() / "niveaux"));
    // Only the niveaux folder is left in the root.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);
}

// Separators of both kinds, dot names, an embedded NUL, a newline, a bare slash, and bytes that
// Windows-1252 leaves unassigned.
INSTANTIATE_TEST_SUITE_P(Noms, NomHostile,
                         ::testing::Values("../x", "a/b", "..", ".", "a\\b", std::string("a\0b", 3),
                                           "\n", "/", "a\x81", "\x9D"));

// A name no record can hold is refused whole, never cut to the 8 characters of another set.
TEST(Description, NameLongerThanARecordHoldsIsRefusedNotCut) {
    DossierTemporaire d;
    TNiveau voisin;
    // ABCDEFGH is the 8-character name that a cut ABCDEFGHI would fall on; its files must survive
    // the refused calls.
    EcrireDescription(d, voisin, "ABCDEFGH", "voisin", "P", true);
    TNiveau n;
    n.NomFichier = "ABCDEFGHI";
    try {
        SupprimeEnsemble(d, n, true);
        FAIL();
    } catch (const ErreurES& e) {
        // The refusal is NomInvalide, not a missing file, so the name is rejected before any file
        // is looked up.
        EXPECT_EQ(e.numero(), NomInvalide);
        EXPECT_THAT(e.what(), ::testing::HasSubstr(
                                  "nom d'ensemble de niveaux trop long (plus de 8 caractères)"));
    }
    EXPECT_THROW(LireDescription(d, n), ErreurES);
    EXPECT_THROW(CompteNiveaux(d, n, false), ErreurES);
    EXPECT_EQ(LireDescription(d, voisin), "voisin");
    EXPECT_TRUE(fs::exists(d.chemin() / "niveaux/ABCDEFGH.niv"));
}

// Names are Windows-1252 in memory and in the files; on disk the four files carry the name's
// UTF-8 form, so that the folder's listing shows it as typed.
TEST(Description, AccentedNameIsWrittenUnderItsUtf8FormAndReadBack) {
    DossierTemporaire d;
    TNiveau n;
    // Two 0xE9 bytes, each é in Windows-1252; on disk each becomes two UTF-8 bytes.
    const std::string nom = "\xE9l\xE9phant"; // "éléphant", 8 characters
    EcrireDescription(d, n, nom, "une description", "P", true);
    EXPECT_EQ(n.NomFichier, nom);
    for (const char* f : {"éléphant.des", "éléphant.niv", "éléphant.sol", "éléphant.ind"})
        EXPECT_TRUE(Existe(d, f)) << f;
    // Exactly the four files: the name has no second copy under its Windows-1252 bytes.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(d.chemin() / "niveaux"), fs::directory_iterator()), 4);
    EXPECT_EQ(LireDescription(d, n), "une description");
    EXPECT_TRUE(VerifieMotDePasse(d, n, "P"));
    // Deletion finds the files under the same UTF-8 form.
    SupprimeEnsemble(d, n, true);
    EXPECT_TRUE(fs::is_empty(d.chemin() / "niveaux"));
}

TEST(Description, EmptyNameIsRefusedForWriting) {
    DossierTemporaire d;
    TNiveau n;
    EXPECT_THROW(EcrireDescription(d, n, "", "x", "y", true), ErreurES);
}

TEST(SupprimeEnsemble, WithoutForceOnlyAnEmptySet) {
    DossierTemporaire d;
    TNiveau n;
    EcrireDescription(d, n, "SET", "a", "P", true);
    // A one-byte .niv still holds level data, so without force the call removes nothing and keeps
    // the name.
    d.ecrit("niveaux/SET.niv", {1});
    SupprimeEnsemble(d, n, false);
    EXPECT_EQ(n.NomFichier, "SET");
    EXPECT_TRUE(Existe(d, "SET.des"));
    d.ecrit("niveaux/SET.niv", {});
    // Once .niv is empty the four files go and the name is cleared.
    SupprimeEnsemble(d, n, false);
    EXPECT_TRUE(n.NomFichier.empty());
    for (const char* f : {"SET.des", "SET.niv", "SET.sol", "SET.ind"})
        EXPECT_FALSE(Existe(d, f)) << f;
}

TEST(SupprimeEnsemble, ForceSkipsMissingFilesAndEmptyNameTouchesNothing) {
    DossierTemporaire d;
    TNiveau n;
    EcrireDescription(d, n, "SET", "a", "P", true);
    d.ecrit("niveaux/SET.niv", std::vector<uint8_t>(52, 0));
    // With force a missing .sol is skipped rather than reported.
    fs::remove(d.chemin() / "niveaux/SET.sol");
    d.ecrit("niveaux/OTHER.niv", {});
    SupprimeEnsemble(d, n, true);
    EXPECT_TRUE(n.NomFichier.empty());
    EXPECT_FALSE(Existe(d, "SET.niv"));
    // The name was cleared by the previous call, so there is no set to remove and OTHER.niv stays.
    SupprimeEnsemble(d, n, true); // no set: nothing happens
    EXPECT_TRUE(Existe(d, "OTHER.niv"));
}

TEST(SupprimeEnsemble, WithoutForceAMissingLevelFileIsAnError) {
    DossierTemporaire d;
    TNiveau n;
    n.NomFichier = "GONE";
    EXPECT_THROW(SupprimeEnsemble(d, n, false), ErreurES);
    // A refused deletion leaves the name as it was.
    EXPECT_EQ(n.NomFichier, "GONE");
}

} // namespace
