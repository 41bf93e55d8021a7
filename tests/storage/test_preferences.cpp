/*
 * Checks the preferences file, a short text of key=value lines written by EcritPreferences and
 * read by LitPreferences; the only key used here is impasses. Reading falls back to TPreferences{}
 * for whatever it cannot use, so a missing, damaged or wrong-kind file never makes it fail.
 */
#include "DossierTemporaire.h"
#include "Preferences.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorvane;
using zorvane::test::DossierTemporaire;

namespace {

std::vector<uint8_t> Octets(const std::string& texte) {
    return {texte.begin(), texte.end()};
}

TEST(Preferences, EcritesPuisRelues) {
    DossierTemporaire d;
    EXPECT_EQ(LitPreferences(d), TPreferences{}); // missing: the defaults
    EXPECT_FALSE(TPreferences{}.SignalerImpasses);
    EcritPreferences(d, {.SignalerImpasses = true});
    // The written form is exactly one line, holding only this key.
    EXPECT_EQ(d.lit(FichierPreferences), Octets("impasses=1\n"));
    EXPECT_TRUE(LitPreferences(d).SignalerImpasses);
    EcritPreferences(d, {.SignalerImpasses = false});
    EXPECT_FALSE(LitPreferences(d).SignalerImpasses);
}

// Whatever the file holds, reading it never fails: what is unreadable is the default.
TEST(Preferences, FichierEndommage) {
    // A CRLF line end and a last line without newline still count, an unknown key is skipped, a
    // value other than 1 is not true, and a line that starts with other bytes is not the key.
    const std::pair<std::string, bool> cas[] = {
        {"", false},
        {"impasses=1\r\n", true},
        {"autre=3\nimpasses=1", true},
        {"impasses=oui\n", false},
        {std::string("\0\xff\x01impasses=1", 13), false},
        {std::string(5000, 'x') + "\nimpasses=1\n", false}, // too long to be ours
    };
    for (const auto& [texte, impasses] : cas) {
        DossierTemporaire d;
        d.ecrit(FichierPreferences, Octets(texte));
        EXPECT_EQ(LitPreferences(d).SignalerImpasses, impasses) << texte.substr(0, 20);
    }
    DossierTemporaire d;
    // A directory in the file's place reads as the defaults.
    std::filesystem::create_directory(d.chemin() / FichierPreferences); // not a file
    EXPECT_EQ(LitPreferences(d), TPreferences{});
}

} // namespace
