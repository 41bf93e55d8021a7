/*
 * Builds the Motif window-manager hints for a title-bar style and writes them as the
 * _MOTIF_WM_HINTS property of a window on an X display. DemandeBarreDeTitre attaches an event
 * filter, parented to the window so that it lives as long as the window, and the filter rewrites
 * the hints on every Show event. Off X, or when built without XCB, the write does nothing.
 */
#include "BarreDeTitre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef ZV_AVEC_XCB
#include <xcb/xcb.h>
#endif

namespace zorvane {

namespace {

// The Motif window manager's hint bits.
constexpr uint32_t IndicesFonctions = 1, IndicesDecorations = 2;
constexpr uint32_t FonctionDeplacement = 4, FonctionReduction = 8, FonctionFermeture = 32;
constexpr uint32_t DecorBordure = 2, DecorTitre = 8, DecorMenu = 16, DecorReduction = 32;

void EcritIndices(QWidget* fenetre, const IndicesMotif& indices) {
#ifdef ZV_AVEC_XCB
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection())
        return; // not an X display
    xcb_connection_t* c = x11->connection();
    const char nom[] = "_MOTIF_WM_HINTS";
    // The atom is looked up by name on each write; if there is no reply, the window's hints are
    // left as they were.
    xcb_intern_atom_reply_t* atome =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nom - 1, nom), nullptr);
    if (!atome)
        return;
    // The property's type is the atom itself, in 32-bit format with five items: the five 32-bit
    // fields of IndicesMotif, in order.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre->winId()), atome->atom,
                        atome->atom, 32, 5, &indices);
    xcb_flush(c);
    free(atome);
#else
    (void)fenetre;
    (void)indices;
#endif
}

// Writes the hints when the window is shown: it exists on the display then, and is not yet
// mapped.
class Indicateur : public QObject {
  public:
    Indicateur(QWidget* fenetre, IndicesMotif indices) : QObject(fenetre), indices_(indices) {
        fenetre->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Show)
            EcritIndices(static_cast<QWidget*>(objet), indices_);
        // Returning false lets the Show event reach the window as usual.
        return false;
    }

  private:
    IndicesMotif indices_;
};

} // namespace

IndicesMotif IndicesPour(BarreDeTitre barre) {
    IndicesMotif i;
    // Both flag bits are set, so the window manager reads the functions and the decorations
    // fields; input mode and status stay zero.
    i.drapeaux = IndicesFonctions | IndicesDecorations;
    switch (barre) {
    case BarreDeTitre::SansBouton:
        i.fonctions = FonctionDeplacement;
        i.decorations = DecorBordure | DecorTitre;
        break;
    case BarreDeTitre::MenuEtReduction:
        i.fonctions = FonctionDeplacement | FonctionReduction | FonctionFermeture;
        i.decorations = DecorBordure | DecorTitre | DecorMenu | DecorReduction;
        break;
    }
    return i;
}

void DemandeBarreDeTitre(QWidget* fenetre, BarreDeTitre barre) {
    new Indicateur(fenetre, IndicesPour(barre));
}

} // namespace zorvane
