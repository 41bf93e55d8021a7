// The test's one connection to the X server: it watches the game's windows without starting a
// client per look (a burst of short-lived clients makes Xvfb refuse connections, the game's
// among them).
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace zorvane::test {

struct Fenetre {
    QString id; // decimal, as xdotool takes it
    QString nom;
    QSize taille;
};

// The five words of a window's _MOTIF_WM_HINTS: flags, functions, decorations, input, status.
struct IndicesMotifLus {
    uint32_t drapeaux = 0, fonctions = 0, decorations = 0;
};

class EcranX {
  public:
    // Connects to $DISPLAY; nothing (connecte() false) when the server refuses.
    EcranX();
    ~EcranX();
    EcranX(const EcranX&) = delete;
    EcranX& operator=(const EcranX&) = delete;

    bool connecte() const;
    // The visible top-level windows of process `pid`, in stacking order.
    std::vector<Fenetre> fenetres(int64_t pid);
    std::optional<IndicesMotifLus> indicesMotif(const QString& id);

  private:
    uint32_t atome(const char* nom);
    QString propriete(uint32_t fenetre, uint32_t nom, uint32_t type);

    xcb_connection_t* c_ = nullptr;
    uint32_t racine_ = 0;
};

} // namespace zorvane::test
