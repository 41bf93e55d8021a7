/*
 * Checks how a solution is logged, stored and replayed. TJournal packs moves as 2-bit codes, four
 * per byte, after a lead-in code; EnregistreSoluce stores a finished log as a block in the set's
 * .sol and points to it from the level's 8-byte record in .ind, and LitIndex, OuvreSoluce and
 * CoupSuivant read the block back one move at a time. A stored block is replaced only by a log
 * with fewer codes, and the blocks after a shrinking one move down while DecaleIndex lowers the
 * offsets that pointed past it. Damaged, stale or out-of-range records are refused with both files
 * left as they were, and a closing property test replays random games on real boards.
 */
#include "CommandesNiveau.h"
#include "DossierTemporaire.h"
#include "Ensemble.h"
#include "Erreur.h"
#include "NiveauFichier.h"
#include "Octets.h"
#include "Soluce.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace zorvane;
using zorvane::test::DossierTemporaire;
using zorvane::test::Plateau;

namespace {

// Moves as the log receives them; (0, 0) is a change of piece.
using Coup = std::pair<int8_t, int8_t>;
// Decoded, each direction reads back as its 2-bit code, Haut 0, Bas 1, Gauche 2, Droite 3, as the
// worked examples below show; 4 stands for a change of piece.
constexpr Coup Haut{0, -1};
constexpr Coup Bas{0, 1};
constexpr Coup Gauche{-1, 0};
constexpr Coup Droite{1, 0};
constexpr Coup Change{0, 0};

// Feeds each pair to AjouteCoup in turn for set SET without flushing, so the last codes may still
// wait in Attente.
TJournal Journal(const std::vector<Coup>& coups) {
    TJournal j;
    j.NomFichier = "SET";
    for (auto [dx, dy] : coups)
        AjouteCoup(j, dx, dy);
    return j;
}

// A log of exactly nbCodes codes (nbCodes >= 2): the lead-in, then right and left in turn.
TJournal JournalDe(int nbCodes) {
    // Code 1 is the lead-in, so nbCodes - 1 moves follow: Droite for odd i, Gauche for even;
    // JournalDe(5) gives R L R L after the lead-in.
    std::vector<Coup> coups;
    for (int i = 1; i < nbCodes; ++i)
        coups.push_back(i % 2 ? Droite : Gauche);
    return Journal(coups);
}

// Decodes until CoupFin; a reader that never ends fails the test instead of hanging it.
std::vector<int> Decode(TSoluce& s) {
    std::vector<int> coups;
    // 2 * CodesMaximum + 1 calls is more than any stored block holds, so reaching the end of the
    // loop means the reader never stopped.
    for (int i = 0; i <= 2 * CodesMaximum; ++i) {
        const int c = CoupSuivant(s);
        if (c == CoupFin)
            return coups;
        coups.push_back(c);
    }
    ADD_FAILURE() << "the reader never returned CoupFin";
    return coups;
}

// One .ind record: the block's offset in .sol as a little-endian int32 at 0, its code count as a
// little-endian uint16 at 4, and two more bytes at 6 and 7.
std::vector<uint8_t> Record(int32_t position, uint16_t nbCodes, uint8_t u0 = 0, uint8_t u1 = 0) {
    std::vector<uint8_t> r(8);
    EcritLE32(r.data(), uint32_t(position));
    EcritLE16(r.data() + 4, nbCodes);
    r[6] = u0;
    r[7] = u1;
    return r;
}

std::vector<uint8_t> Concat(const std::vector<std::vector<uint8_t>>& parties) {
    std::vector<uint8_t> tout;
    for (const auto& p : parties)
        tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

// A set "SET" with empty solution files, as the editor creates it.
class FichiersSoluce : public ::testing::Test {
  protected:
    // The true flag creates all four files, each empty.
    void SetUp() override {
        TNiveau n;
        EcrireDescription(d, n, "SET", "", "P", true);
    }

    // Gives the set `nombre` more levels without solutions, as the editor's first saves do.
    void AjouteNiveaux(int nombre) {
        for (int i = 0; i < nombre; ++i) {
            TNiveau n;
            n.NomFichier = "SET";
            // The next number is one past the records already in .ind, 8 bytes each; RazSoluce
            // with false then appends that level's empty record.
            n.Numero = int32_t(ind().size() / 8 + 1);
            EcritNiveau(d, n);
            RazSoluce(d, "SET", false, n.Numero);
        }
    }

    // Offers the log to level numero with its record read just before, as the test mode does.
    void Enregistre(int32_t numero, TJournal j) { EnregistreSoluce(d, j, numero, Index(numero)); }

    // A copy of level numero's current record, the form EnregistreSoluce checks against the stored
    // one before writing.
    TIndexSoluce Index(int32_t numero) {
        TSoluce s;
        s.NomFichier = "SET";
        LitIndex(d, s, numero);
        return CopieIndex(s);
    }

    // Level numero's stored solution, decoded; empty when it has none.
    std::vector<int> Relit(int32_t numero) {
        TSoluce s;
        s.NomFichier = "SET";
        // LitIndex returns false when the level's record holds no solution; otherwise the block is
        // loaded and decoded.
        if (!LitIndex(d, s, numero))
            return {};
        OuvreSoluce(d, s);
        return Decode(s);
    }

    std::vector<uint8_t> sol() const { return d.lit("niveaux/SET.sol"); }
    std::vector<uint8_t> ind() const { return d.lit("niveaux/SET.ind"); }

    DossierTemporaire d;
};

TEST(JournalCoups, WorkedExampleRightDownChangeLeftUp) {
    TJournal j = Journal({Droite, Bas, Change, Gauche, Haut});
    // 01 11 01 01 packed as the first byte; 10 00 still waits.
    EXPECT_EQ(j.NbCodes, 4);
    // Lead-in 01 for Droite, Droite 11, Bas 01, then the change written as Bas's code repeated: 01
    // 11 01 01 is 0x75, and Gauche 10 and Haut 00 wait as the text "1000".
    EXPECT_EQ(j.Octets[0], 0x75);
    EXPECT_EQ(j.Attente, "1000");
    RangeOctet(j);
    // RangeOctet flushes the two waiting codes with fill 00, so 10 00 00 00 gives 0x80, and
    // NbCodes counts only the six real codes.
    EXPECT_EQ(j.NbCodes, 6);
    EXPECT_EQ(j.Octets[1], 0x80);
    EXPECT_EQ(j.Attente, "");
}

TEST(JournalCoups, LeadInIsTheOtherAxisWithTheSameSense) {
    const struct {
        Coup premier;
        uint8_t octet; // lead-in then move, fill codes after
    } cas[] = {
        {Droite, 0b01'11'00'00},
        {Gauche, 0b00'10'00'00},
        {Haut, 0b10'00'00'00},
        {Bas, 0b11'01'00'00},
    };
    // The lead-in takes the other axis in the same sense: Droite gets Bas's 01 before 11, Gauche
    // Haut's 00 before 10, Haut Gauche's 10 before 00, Bas Droite's 11 before 01.
    for (const auto& c : cas) {
        TJournal j = Journal({c.premier});
        RangeOctet(j);
        EXPECT_EQ(j.NbCodes, 2);
        EXPECT_EQ(j.Octets[0], c.octet) << int(c.premier.first) << "," << int(c.premier.second);
    }
}

TEST(JournalCoups, ChangesOfPieceCancelInPairs) {
    const struct {
        std::vector<Coup> coups;
        std::vector<Coup> equivalent;
    } cas[] = {
        {{Droite, Change, Change, Bas}, {Droite, Bas}},
        {{Change, Change, Droite, Bas}, {Droite, Bas}},
        {{Droite, Change, Change, Change, Bas}, {Droite, Change, Bas}},
        {{Droite, Bas, Change}, {Droite, Bas}}, // a change after the last move is never written
        {{Droite, {2, 0}, {1, 1}, Bas}, {Droite, Bas}}, // not directions: ignored
    };
    for (const auto& c : cas) {
        TJournal j = Journal(c.coups);
        TJournal attendu = Journal(c.equivalent);
        RangeOctet(j);
        // Both logs are flushed before comparing, so pending codes count too.
        RangeOctet(attendu);
        EXPECT_EQ(j.NbCodes, attendu.NbCodes);
        EXPECT_EQ(j.Octets, attendu.Octets);
    }
}

TEST(JournalCoups, ViderJournalStartsANewStreamWithALeadIn) {
    TJournal j = Journal({Droite, Change, Bas, Gauche, Haut, Droite});
    AjouteCoup(j, 0, 0);
    // Six moves and two changes, the last one still pending, must leave nothing behind once the
    // log is emptied.
    ViderJournal(j);
    EXPECT_EQ(j.NbCodes, 0);
    EXPECT_EQ(j.Attente, "");
    EXPECT_FALSE(j.ChangementEnAttente);
    AjouteCoup(j, 1, 0);
    RangeOctet(j);
    EXPECT_EQ(j.NbCodes, 2);
    // 01 11 then fill: a fresh lead-in for Droite, with no leftover change turning it into a
    // repeat.
    EXPECT_EQ(j.Octets[0], 0x70); // 01 11: no change pending from the old log
}

TEST(JournalCoups, AFullLogStopsAtAThousandCodes) {
    TJournal j = JournalDe(1200);
    RangeOctet(j);
    // Moves past the limit are dropped: the log stops at CodesMaximum codes, its last byte full
    // and nothing waiting.
    EXPECT_EQ(j.NbCodes, CodesMaximum);
    EXPECT_EQ(j.Attente, "");
    // Code k is move k - 1 of JournalDe: code 1000 is move 999, odd, so Droite 11; code 997 is
    // move 996, Gauche 10.
    EXPECT_EQ(j.Octets[OctetsJournal - 1], 0b10'11'10'11); // codes 997 to 1000: L R L R
}

TEST_F(FichiersSoluce, WorkedExampleIsStoredAndDecoded) {
    AjouteNiveaux(1);
    Enregistre(1, Journal({Droite, Bas, Change, Gauche, Haut}));
    // The first block of an empty .sol goes at offset 0.
    EXPECT_EQ(sol(), (std::vector<uint8_t>{0x75, 0x80}));
    EXPECT_EQ(ind(), Record(0, 6));
    // The lead-in is not returned, and the repeated 01 decodes as 4.
    EXPECT_EQ(Relit(1), (std::vector<int>{3, 1, 4, 2, 0}));
}

TEST_F(FichiersSoluce, EachDecodedMoveReplaysAsItsDirection) {
    AjouteNiveaux(4);
    for (int code = 0; code < 4; ++code) {
        // The direction whose code is `code`; one level per code, each given a one-move log.
        const TDirection d = DirectionsDesCoups[code];
        Enregistre(code + 1, Journal({{d.dx, d.dy}}));
        EXPECT_EQ(Relit(code + 1), std::vector<int>{code}) << "code " << code;
    }
}

TEST_F(FichiersSoluce, ChangeBeforeTheFirstMoveRepeatsItsCode) {
    AjouteNiveaux(1);
    Enregistre(1, Journal({Change, Droite, Change, Droite}));
    EXPECT_EQ(sol(), (std::vector<uint8_t>{0xFF, 0xC0})); // five codes 11
    EXPECT_EQ(ind(), Record(0, 5));
    // Lead-in 11, then 11 repeated decodes as a change, the next 11 as Droite, and so on: 4, 3, 4,
    // 3.
    EXPECT_EQ(Relit(1), (std::vector<int>{4, 3, 4, 3}));
}

TEST_F(FichiersSoluce, NineHundredNinetySixCodesAreTheLongestStored) {
    AjouteNiveaux(2);
    Enregistre(1, JournalDe(996));
    // 996 codes take 996 / 4 = 249 bytes.
    EXPECT_EQ(sol().size(), 249u);
    EXPECT_EQ(Index(1).NbCodes, 996);
    // 995 moves: every code but the lead-in.
    EXPECT_EQ(Relit(1).size(), 995u);

    Enregistre(2, JournalDe(997));
    Enregistre(2, JournalDe(1200));
    EXPECT_EQ(sol().size(), 249u);
    // 997 codes and an over-full log are both refused, so level 2 keeps an empty record and .sol
    // stays at 249 bytes.
    EXPECT_EQ(Index(2).NbCodes, 0);
}

TEST_F(FichiersSoluce, AnEmptyLogStoresNothing) {
    AjouteNiveaux(2);
    Enregistre(1, Journal({Change}));
    // A log holding only a change has no codes, so nothing is stored and level 1's record stays
    // (0, 0).
    EXPECT_TRUE(sol().empty());
    EXPECT_EQ(ind(), Concat({Record(0, 0), Record(0, 0)}));

    Enregistre(2, Journal({Droite, Bas}));
    const auto avant = sol();
    // An empty log is not shorter than a stored block, so level 2 keeps its solution.
    Enregistre(2, Journal({}));
    EXPECT_EQ(sol(), avant);
    EXPECT_EQ(Relit(2), (std::vector<int>{3, 1}));
}

TEST_F(FichiersSoluce, FirstSolutionIsAppendedWhereverItsLevelIs) {
    AjouteNiveaux(3);
    Enregistre(3, JournalDe(9)); // 3 bytes
    Enregistre(1, JournalDe(4)); // 1 byte
    EXPECT_EQ(sol().size(), 4u);
    // Level 3 stored first takes bytes 0 to 2; level 1 then appends at 3 though it comes first in
    // the index.
    EXPECT_EQ(ind(), Concat({Record(3, 4), Record(0, 0), Record(0, 9)}));
}

TEST_F(FichiersSoluce, SolutionsNotShorterChangeNothing) {
    AjouteNiveaux(2);
    Enregistre(1, JournalDe(10));
    Enregistre(2, JournalDe(7));
    const auto solAvant = sol();
    const auto indAvant = ind();
    // Equal or more codes never replace the 10-code block, not even 11, which would fit the same 3
    // bytes.
    for (int nbCodes : {10, 11, 40}) {
        Enregistre(1, JournalDe(nbCodes));
        EXPECT_EQ(sol(), solAvant) << nbCodes;
        EXPECT_EQ(ind(), indAvant) << nbCodes;
    }
}

TEST_F(FichiersSoluce, ShorterInTheSameBytesOverwritesInPlace) {
    AjouteNiveaux(2);
    Enregistre(1, Journal({Droite, Bas, Gauche, Haut, Droite, Bas, Gauche})); // 8 codes
    Enregistre(2, JournalDe(6));
    const auto avant = sol();
    // 8 and 6 codes both take 2 bytes, so the new block overwrites bytes 0 and 1 and level 2's
    // block at 2 stays put.
    Enregistre(1, Journal({Bas, Droite, Haut, Gauche, Bas})); // 6 codes
    const auto apres = sol();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_NE(apres[0], avant[0]);
    EXPECT_EQ(std::vector<uint8_t>(apres.begin() + 2, apres.end()),
              std::vector<uint8_t>(avant.begin() + 2, avant.end()));
    // Only level 1's count changes, to 6; both offsets stay.
    EXPECT_EQ(ind(), Concat({Record(0, 6), Record(2, 6)}));
    EXPECT_EQ(Relit(1), (std::vector<int>{1, 3, 0, 2, 1}));
}

TEST_F(FichiersSoluce, ShorterInFewerBytesMovesTheRestDown) {
    AjouteNiveaux(4);
    Enregistre(2, JournalDe(20)); // 5 bytes at 0
    Enregistre(1, JournalDe(9));  // 3 bytes at 5
    Enregistre(4, JournalDe(6));  // 2 bytes at 8
    Enregistre(3, JournalDe(2));  // 1 byte at 10
    const auto avant = sol();
    ASSERT_EQ(avant.size(), 11u);

    // Level 2's 5 bytes at 0 become 1, so the 6 bytes after them move down by 4, from offset 5 to
    // 1.
    Enregistre(2, Journal({Haut, Droite, Bas})); // 4 codes, 1 byte: 4 bytes shorter
    const auto apres = sol();
    ASSERT_EQ(apres.size(), 7u);
    EXPECT_EQ(std::vector<uint8_t>(apres.begin() + 1, apres.end()),
              std::vector<uint8_t>(avant.begin() + 5, avant.end()));
    // Each later offset drops by 4: level 1 from 5 to 1, level 4 from 8 to 4, level 3 from 10 to
    // 6.
    EXPECT_EQ(ind(), Concat({Record(1, 9), Record(0, 4), Record(6, 2), Record(4, 6)}));
    EXPECT_EQ(Relit(2), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(Relit(1).size(), 8u);
    EXPECT_EQ(Relit(3), (std::vector<int>{3}));
    EXPECT_EQ(Relit(4).size(), 5u);
}

TEST_F(FichiersSoluce, ABlockThatSpansTheMoveBufferMovesWhole) {
    AjouteNiveaux(30);
    for (int32_t n = 1; n <= 30; ++n)
        Enregistre(n, JournalDe(900 + 4 * (n % 7))); // 225 to 231 bytes: over 4096 in all
    const auto attendu = [&] {
        std::vector<std::vector<int>> tout;
        for (int32_t n = 1; n <= 30; ++n)
            tout.push_back(Relit(n));
        return tout;
    }();
    ASSERT_GT(sol().size(), TamponDeplacement);
    // Level 1's block shrinks to one byte at offset 0, so every later block moves down.
    Enregistre(1, JournalDe(3));
    for (int32_t n = 2; n <= 30; ++n)
        EXPECT_EQ(Relit(n), attendu[n - 1]) << n;
    // Lead-in, then Droite 3 and Gauche 2.
    EXPECT_EQ(Relit(1), (std::vector<int>{3, 2}));
}

TEST_F(FichiersSoluce, ErasingALevelKeepsTheOthersReadable) {
    AjouteNiveaux(3);
    Enregistre(1, JournalDe(5));
    Enregistre(2, Journal({Bas, Droite, Haut, Gauche, Bas, Change, Droite})); // in the middle
    Enregistre(3, JournalDe(3));
    const auto un = Relit(1);
    const auto trois = Relit(3);

    SupprimeSoluce(d, "SET", 2, true);
    // Level 2's 2-byte block goes and level 3's byte moves down: 2 bytes for level 1 plus 1; its
    // record goes too, leaving two.
    EXPECT_EQ(sol().size(), 2u + 1u);
    EXPECT_EQ(ind().size(), 16u);
    EXPECT_EQ(Relit(1), un);
    EXPECT_EQ(Relit(2), trois); // the former level 3
}

TEST_F(FichiersSoluce, ErasingALevelWithoutSolutionOnlyRemovesItsRecord) {
    AjouteNiveaux(3);
    Enregistre(1, JournalDe(5));
    Enregistre(3, JournalDe(7));
    const auto avant = sol();
    SupprimeSoluce(d, "SET", 2, true);
    EXPECT_EQ(sol(), avant);
    // Level 2 had no block, so .sol is unchanged and only its record leaves, the others keeping
    // their offsets.
    EXPECT_EQ(ind(), Concat({Record(0, 5), Record(2, 7)}));
}

TEST_F(FichiersSoluce, SavingAModifiedLevelDropsItsSolution) {
    AjouteNiveaux(3);
    Enregistre(1, JournalDe(5));
    Enregistre(2, JournalDe(9));
    Enregistre(3, JournalDe(3));
    const auto trois = Relit(3);

    RazSoluce(d, "SET", true, 2);
    EXPECT_EQ(sol().size(), 2u + 1u);
    // RazSoluce with true empties level 2's record and removes its 3 bytes at 2, so level 3's
    // block moves from 5 to 2.
    EXPECT_EQ(ind(), Concat({Record(0, 5), Record(0, 0), Record(2, 3)}));
    EXPECT_EQ(Relit(3), trois);
    Enregistre(2, JournalDe(4)); // the modified level takes a new solution at the end
    // A new block goes at the end of .sol, now 3 bytes long.
    EXPECT_EQ(Index(2).Position, 3);
}

TEST_F(FichiersSoluce, ANewLevelAppendsItsRecord) {
    AjouteNiveaux(1);
    Enregistre(1, JournalDe(5));
    RazSoluce(d, "SET", false, 2);
    EXPECT_EQ(ind(), Concat({Record(0, 5), Record(0, 0)}));
    // Appending accepts only the number one past the last record; 4 would skip level 3 and 0 is no
    // level.
    EXPECT_THROW(RazSoluce(d, "SET", false, 4), ErreurES); // would leave level 3 without one
    EXPECT_THROW(RazSoluce(d, "SET", false, 0), ErreurES);
    EXPECT_EQ(ind().size(), 16u);
}

TEST_F(FichiersSoluce, DecaleIndexLowersLaterOffsetsOnly) {
    const auto avant = Concat({Record(-5, 4, 1, 2),
                               Record(0, 0, 3, 4),
                               Record(10, 8, 5, 6),
                               Record(11, 0, 7, 8),
                               Record(300, 20, 9, 9),
                               {0xAA, 0xBB, 0xCC}});
    d.ecrit("niveaux/SET.ind", avant);
    DecaleIndex(d, 10, 3, "SET");
    // Only offsets strictly above 10 drop by 3: -5, 0 and 10 stay, 11 becomes 8 and 300 becomes
    // 297; counts, the two trailing bytes of each record and the 3-byte tail stay as they were.
    EXPECT_EQ(ind(), Concat({Record(-5, 4, 1, 2),
                             Record(0, 0, 3, 4),
                             Record(10, 8, 5, 6),
                             Record(8, 0, 7, 8),
                             Record(297, 20, 9, 9),
                             {0xAA, 0xBB, 0xCC}}));
}

TEST_F(FichiersSoluce, DecaleIndexReachesEveryRecordOfALargeIndex) {
    std::vector<std::vector<uint8_t>> records, attendus;
    // 1100 records of 8 bytes, every offset above 99, so each must drop by 2.
    for (int i = 0; i < 1100; ++i) { // more records than one buffer holds
        records.push_back(Record(100 + i, 4));
        attendus.push_back(Record(100 + i - 2, 4));
    }
    d.ecrit("niveaux/SET.ind", Concat(records));
    DecaleIndex(d, 99, 2, "SET");
    EXPECT_EQ(ind(), Concat(attendus));
}

TEST_F(FichiersSoluce, MissingOrDamagedRecordsAreErrors) {
    AjouteNiveaux(1);
    TSoluce s;
    s.NomFichier = "SET";
    // There is no level 0, and with one level there is no level 2.
    EXPECT_THROW(LitIndex(d, s, 0), ErreurES);
    EXPECT_THROW(LitIndex(d, s, 2), ErreurES);
    EXPECT_THROW(SupprimeSoluce(d, "SET", 2, true), ErreurES);
    TJournal j = JournalDe(4);
    EXPECT_THROW(EnregistreSoluce(d, j, 2, TIndexSoluce{}), ErreurES);
    // A path out of niveaux and a set without files are both refused.
    s.NomFichier = "../SET";
    EXPECT_THROW(LitIndex(d, s, 1), ErreurES);
    s.NomFichier = "AUTRE";
    EXPECT_THROW(LitIndex(d, s, 1), ErreurES);

    // A count over CodesMaximum, and two negative offsets, one of them the lowest int32.
    const std::vector<uint8_t> abimes[] = {Record(0, 1001), Record(-1, 4), Record(INT32_MIN, 8)};
    for (const auto& r : abimes) {
        d.ecrit("niveaux/SET.sol", std::vector<uint8_t>(300, 0x55));
        d.ecrit("niveaux/SET.ind", r);
        s.NomFichier = "SET";
        EXPECT_THROW(LitIndex(d, s, 1), ErreurES);
        EXPECT_THROW(SupprimeSoluce(d, "SET", 1, true), ErreurES);
        EXPECT_THROW(RazSoluce(d, "SET", true, 1), ErreurES);
        // No refused call may change either file.
        EXPECT_EQ(sol().size(), 300u);
        EXPECT_EQ(ind(), r);
    }
}

TEST_F(FichiersSoluce, BlocksOutsideTheSolutionFileAreErrors) {
    const struct {
        int32_t position;
        uint16_t nbCodes;
    } cas[] = {
        {10, 4},   // past the end
        {8, 12},   // starts inside, 3 bytes where 2 remain
        {0, 1000}, // 250 bytes announced, 10 stored
        {-1, 4},   // negative
    };
    for (const auto& c : cas) {
        const std::vector<uint8_t> contenu(10, 0x1B);
        d.ecrit("niveaux/SET.sol", contenu);
        d.ecrit("niveaux/SET.ind", Record(c.position, c.nbCodes));
        TSoluce s;
        s.NomFichier = "SET";
        s.Index.Position = c.position;
        s.Index.NbCodes = c.nbCodes;
        EXPECT_THROW(OuvreSoluce(d, s), ErreurES) << c.position << " " << c.nbCodes;
        EXPECT_EQ(CoupSuivant(s), CoupFin); // a reader that failed to open replays nothing
        // The same bad record is refused by deletion and by storing a 2-code log, with both files
        // untouched.
        EXPECT_THROW(SupprimeSoluce(d, "SET", 1, true), ErreurES);
        TJournal j = JournalDe(2);
        EXPECT_THROW(EnregistreSoluce(d, j, 1, s.Index), ErreurES);
        EXPECT_EQ(sol(), contenu);
        EXPECT_EQ(ind(), Record(c.position, c.nbCodes));
    }
}

TEST_F(FichiersSoluce, AStaleIndexRecordIsRefused) {
    AjouteNiveaux(3);
    Enregistre(1, JournalDe(13)); // 4 bytes at 0
    Enregistre(2, JournalDe(9));  // 3 bytes at 4
    // Snapshots of levels 2 and 3 before the changes: (4, 9) and (0, 0).
    const TIndexSoluce deux = Index(2);
    const TIndexSoluce trois = Index(3);
    Enregistre(1, JournalDe(2)); // level 2's block moves down to 1
    Enregistre(3, JournalDe(4)); // level 3 gets a solution
    const auto solAvant = sol();
    const auto indAvant = ind();

    TJournal j = JournalDe(5);
    // Level 2's record is now (1, 9) and level 3's (4, 4), so both snapshots are stale and
    // refused.
    EXPECT_THROW(EnregistreSoluce(d, j, 2, deux), ErreurES);
    EXPECT_THROW(EnregistreSoluce(d, j, 3, trois), ErreurES);
    EXPECT_EQ(sol(), solAvant);
    EXPECT_EQ(ind(), indAvant);
    // Level 2's 9 codes are still whole: 8 moves.
    EXPECT_EQ(Relit(2).size(), 8u);
}

TEST_F(FichiersSoluce, TheReaderStopsAtTheStoredCodes) {
    AjouteNiveaux(1);
    Enregistre(1, JournalDe(5)); // lead-in and 4 moves, then 3 fill codes 00 in the same byte
    TSoluce s;
    s.NomFichier = "SET";
    ASSERT_TRUE(LitIndex(d, s, 1));
    OuvreSoluce(d, s);
    EXPECT_EQ(Decode(s), (std::vector<int>{3, 2, 3, 2}));
    EXPECT_EQ(CoupSuivant(s), CoupFin);
    // Opening again restarts the reader at the block's first code.
    OuvreSoluce(d, s); // rewinding
    EXPECT_EQ(Decode(s), (std::vector<int>{3, 2, 3, 2}));

    TSoluce neuf;
    // A reader never opened replays nothing.
    EXPECT_EQ(CoupSuivant(neuf), CoupFin);
}

TEST_F(FichiersSoluce, TheReaderNeverReadsPastItsBytes) {
    d.ecrit("niveaux/SET.sol", std::vector<uint8_t>(OctetsJournal, 0x1B)); // 00 01 10 11
    d.ecrit("niveaux/SET.ind", Record(0, CodesMaximum));
    TSoluce s;
    s.NomFichier = "SET";
    ASSERT_TRUE(LitIndex(d, s, 1));
    OuvreSoluce(d, s);
    // OuvreSoluce loaded 250 bytes for 1000 codes; a larger count set afterwards must not carry
    // the reader past them, so it stops after 999 moves.
    s.Index.NbCodes = 60000; // a count that no longer matches the bytes loaded
    EXPECT_EQ(Decode(s).size(), CodesMaximum - 1u);
}

// An index of another size than one record per level is damaged: said before anything is
// written, however large it is.
TEST_F(FichiersSoluce, AnIndexNotOfOneRecordPerLevelIsRefusedBeforeAnyWrite) {
    AjouteNiveaux(2);
    Enregistre(1, JournalDe(9));
    const auto solAvant = sol();
    const auto indAvant = ind();
    const struct {
        const char* quoi;
        std::vector<uint8_t> index;
        uint64_t agrandi; // bytes of holes added at the end
    } cas[] = {
        {"one record short", std::vector<uint8_t>(indAvant.begin(), indAvant.begin() + 8), 0},
        {"one record more", Concat({indAvant, Record(0, 0)}), 0},
        {"a byte more", Concat({indAvant, {0}}), 0},
        {"a sparse gigabyte", indAvant, uint64_t(1) << 30},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        d.ecrit("niveaux/SET.ind", c.index);
        // The added holes take the file past a gigabyte while the disk stores little of it.
        if (c.agrandi != 0)
            fs::resize_file(d.chemin() / "niveaux/SET.ind", c.index.size() + c.agrandi);
        // Compared after the calls, to show the index was neither rewritten nor cut.
        const uint64_t taille = fs::file_size(d.chemin() / "niveaux/SET.ind");
        TJournal j = JournalDe(5);
        try {
            EnregistreSoluce(d, j, 1, Index(1));
            ADD_FAILURE() << "stored";
        } catch (const ErreurES& e) {
            EXPECT_EQ(e.numero(), FichierEndommage);
            EXPECT_EQ(e.fichier(), "niveaux/SET.ind");
        }
        TNiveau n;
        n.NomFichier = "SET";
        n.Numero = 1;
        // Deleting or saving the level is refused on the same index.
        EXPECT_THROW(SupprimeNiveau(d, n), ErreurES);
        EXPECT_THROW(EnregistreNiveau(d, n, true), ErreurES);
        EXPECT_EQ(sol(), solAvant);
        EXPECT_EQ(fs::file_size(d.chemin() / "niveaux/SET.ind"), taille);
        // Four files only: no temporary left behind.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(d.chemin() / "niveaux"), fs::directory_iterator()),
            4);
    }
}

// Random games on real levels: what is stored reads back as the moves made, and replays them.
class ProprieteSoluce : public FichiersSoluce {
  protected:
    struct Partie {
        std::vector<int> logues; // 0 to 3 moves that moved, 4 changes of piece
        TNiveau final;           // the board after them
    };

    static Partie JouePartie(const TNiveau& depart, std::mt19937& alea, TJournal& j) {
        Partie p{{}, depart};
        // `boule` starts true and flips on each change, as in Rejoue.
        bool boule = true;
        // 0 to 399 actions, each picked among five with equal weight.
        const int nbActions = int(alea() % 400);
        // Emptying the shared log first makes each game a new stream with its own lead-in.
        ViderJournal(j);
        for (int i = 0; i < nbActions; ++i) {
            const int action = int(alea() % 5);
            if (action == 4) {
                boule = !boule;
                AjouteCoup(j, 0, 0);
                p.logues.push_back(4);
            } else if (auto [dx, dy] = DirectionsDesCoups[action];
                       zorvane::Joue(p.final, boule, dx, dy)) {
                AjouteCoup(j, dx, dy);
                p.logues.push_back(action);
            }
        }
        return p;
    }

    // What a log keeps: two changes in a row cancel out, a change after the last move is lost.
    static std::vector<int> SansChangementsAnnules(const std::vector<int>& coups) {
        std::vector<int> reste;
        for (int c : coups) {
            if (c == 4 && !reste.empty() && reste.back() == 4)
                reste.pop_back();
            else
                reste.push_back(c);
        }
        // A change left after the last move is never written.
        if (!reste.empty() && reste.back() == 4)
            reste.pop_back();
        return reste;
    }

    static TNiveau Rejoue(TNiveau n, const std::vector<int>& coups) {
        bool boule = true;
        for (int c : coups) {
            if (c == 4) {
                boule = !boule;
                continue;
            }
            auto [dx, dy] = DirectionsDesCoups[c];
            // Every decoded move must move on replay, or the stored codes do not match the game
            // played.
            EXPECT_TRUE(zorvane::Joue(n, boule, dx, dy)) << "a stored move that does not move";
        }
        return n;
    }

    // Four boards, used in turn by game number and built once on first use.
    static const std::vector<TNiveau>& Niveaux() {
        static const std::vector<TNiveau> niveaux{
            Plateau({"#########", "#o..*..#", "#.##.#.#", "#*..x.*#", "#########"}),
            Plateau({"o.*.", "....", "*..x"}),
            Plateau({"...#....*.......", "..*..o.....#....", "#.....*...x.....", "........#..*....",
                     "....*...........", "..#.....*....#..", "................", "*.....#.......*.",
                     "................", "....#.....*.....", "..*.............",
                     "......#.....*..."}),
            Plateau({"x*o"}),
        };
        return niveaux;
    }
};

TEST_F(ProprieteSoluce, StoredGamesDecodeAsTheMovesMade) {
    constexpr int NbParties = 120;
    // One level per game, each starting with an empty record.
    AjouteNiveaux(NbParties);
    std::vector<std::vector<int>> attendus(NbParties);
    std::vector<TNiveau> finals(NbParties);
    TJournal j;
    j.NomFichier = "SET";

    // Two rounds: the first stores every game, the second only those shorter than the first,
    // which moves the blocks after them down.
    for (uint32_t tour = 0; tour < 2; ++tour) {
        for (int i = 0; i < NbParties; ++i) {
            // Seeds differ by round, so round 2 plays another game on the same board.
            std::mt19937 alea(1000 * tour + uint32_t(i));
            const TNiveau& depart = Niveaux()[std::size_t(i) % Niveaux().size()];
            const Partie p = JouePartie(depart, alea, j);
            const std::vector<int> garde = SansChangementsAnnules(p.logues);
            const int32_t numero = i + 1;
            const TIndexSoluce avant = Index(numero);
            Enregistre(numero, j);
            const uint16_t nbCodes = Index(numero).NbCodes;
            // A round-2 game is stored only when it has fewer codes; an unchanged count means the
            // round-1 solution is still the one expected.
            if (nbCodes != avant.NbCodes || tour == 0) {
                attendus[std::size_t(i)] = garde;
                finals[std::size_t(i)] = p.final;
            }
            ASSERT_EQ(Relit(numero), attendus[std::size_t(i)])
                << "tour " << tour << " partie " << i;
        }
    }

    for (int i = 0; i < NbParties; ++i) {
        const TNiveau& depart = Niveaux()[std::size_t(i) % Niveaux().size()];
        const std::vector<int> coups = Relit(i + 1);
        EXPECT_EQ(coups, attendus[std::size_t(i)]) << "partie " << i;
        // The replayed board must equal the board reached when the kept game was played.
        EXPECT_EQ(Rejoue(depart, coups).Grille, finals[std::size_t(i)].Grille) << "partie " << i;
    }
}

} // namespace
