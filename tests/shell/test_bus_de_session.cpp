// The session bus the game is told of: none where the toolkit's client would launch one.
#include "BusDeSession.h"
#include "DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace zorvane;
using zorvane::test::DossierTemporaire;

namespace {

// Each case builds a TEnvironnementBus from two lambdas: one looks the variable up in the case's
// map, where an absent name gives nullopt, and the other records the socket path it was asked
// about and answers with the case's socket flag. The table expects a launch only when no non-empty
// address is set and no socket is found under a non-empty XDG_RUNTIME_DIR. The last case shows
// that an empty runtime folder still launches even when the socket probe would answer true.
TEST(BusDeSession, LaunchedOnlyWithoutAddressNorSocket) {
    struct Cas {
        const char* nom;
        std::map<std::string, std::string> variables;
        bool socket; // XDG_RUNTIME_DIR/bus is there
        // The value LanceraitUnBus must return for this case.
        bool lance;
    } const cas[] = {
        {"a desktop's address",
         {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}},
         false,
         false},
        {"an address and the socket",
         {{"DBUS_SESSION_BUS_ADDRESS", "unix:abstract=x"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         true,
         false},
        {"no address, the session's socket", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, true, false},
        {"no address, a runtime folder without socket",
         {{"XDG_RUNTIME_DIR", "/tmp/r"}},
         false,
         true},
        {"an empty address, no runtime folder", {{"DBUS_SESSION_BUS_ADDRESS", ""}}, false, true},
        {"an empty runtime folder", {{"XDG_RUNTIME_DIR", ""}}, true, true},
        {"nothing at all (a bare X server)", {}, false, true},
    };
    for (const Cas& c : cas) {
        // Declared inside the loop, so each case starts with no recorded probe.
        std::string demande;
        const TEnvironnementBus e{[&](const char* nom) -> std::optional<std::string> {
                                      const auto v = c.variables.find(nom);
                                      return v == c.variables.end() ? std::nullopt
                                                                    : std::optional(v->second);
                                  },
                                  [&](const std::string& chemin) {
                                      demande = chemin;
                                      return c.socket;
                                  }};
        EXPECT_EQ(LanceraitUnBus(e), c.lance) << c.nom;
        // The path is only checked when a probe was made, since cases with an address need not
        // probe at all. at() throws if a probe happened without XDG_RUNTIME_DIR in the map, and
        // that fails the test.
        if (!demande.empty()) {
            EXPECT_EQ(demande, c.variables.at("XDG_RUNTIME_DIR") + "/bus") << c.nom;
        }
    }
}

// The process's own environment, as the toolkit reads it afterwards.
class EnvironnementDuProcessus : public ::testing::Test {
  protected:
    // Each test starts with no address and a fresh, empty runtime folder, so there is no "bus"
    // socket until a test writes one.
    void SetUp() override {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        setenv("XDG_RUNTIME_DIR", tmp.chemin().c_str(), 1);
    }
    // "(none)" keeps an unset variable apart from one set to an empty string.
    static std::string Adresse() {
        const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return a ? a : "(none)";
    }
    DossierTemporaire tmp;
};

// With no address and no socket, the address is set to "disabled:".
TEST_F(EnvironnementDuProcessus, NoBusGivesAnAddressThatConnectsNowhere) {
    EmpecheLeLancementDUnBus();
    EXPECT_EQ(Adresse(), "disabled:");
}

// Both calls are checked: with a "bus" file present the variable stays unset, and a real address
// set afterwards is kept as it is.
TEST_F(EnvironnementDuProcessus, AnExistingBusIsLeftToTheClient) {
    tmp.ecrit("bus", {});
    EmpecheLeLancementDUnBus();
    EXPECT_EQ(Adresse(), "(none)");
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
    EmpecheLeLancementDUnBus();
    EXPECT_EQ(Adresse(), "unix:path=/run/user/1000/bus");
}

} // namespace
