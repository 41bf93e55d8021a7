/*
 * Wraps one xcb connection that lists a process's viewable top-level windows and reads a window's
 * Motif hints. The constructor connects and keeps the root of the screen chosen by DISPLAY.
 * fenetres() walks the root's children and keeps those whose _NET_WM_PID matches, then reads each
 * one's name and size. Each request is followed at once by its reply, so every query is a blocking
 * round trip, and Prend makes each reply freed when it goes out of scope.
 */
#include "EcranX.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace zorvane::test {

namespace {

// xcb's replies are malloc'ed.
template <class T> using Reponse = std::unique_ptr<T, decltype(&std::free)>;
// A null reply, from an X error or a lost connection, gives an empty pointer that callers test
// before use.
template <class T> Reponse<T> Prend(T* r) {
    return Reponse<T>(r, &std::free);
}

} // namespace

EcranX::EcranX() {
    int ecran = 0;
    c_ = xcb_connect(nullptr, &ecran);
    // xcb_connect returns a connection object even on failure, so it is still disconnected; a null
    // c_ then makes connecte() false and the destructor skip it.
    if (xcb_connection_has_error(c_)) {
        xcb_disconnect(c_);
        c_ = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    // ecran is the screen number taken from DISPLAY, 0 for ":0", so the iterator stays on the
    // first root.
    for (int i = 0; i < ecran; ++i)
        xcb_screen_next(&it);
    racine_ = it.data->root;
}

EcranX::~EcranX() {
    if (c_)
        xcb_disconnect(c_);
}

bool EcranX::connecte() const {
    return c_ && !xcb_connection_has_error(c_);
}

uint32_t EcranX::atome(const char* nom) {
    auto r = Prend(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(nom)), nom), nullptr));
    return r ? r->atom : 0;
}

QString EcranX::propriete(uint32_t fenetre, uint32_t nom, uint32_t type) {
    auto r = Prend(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, fenetre, nom, type, 0, 1024), nullptr));
    if (!r || r->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
}

std::vector<Fenetre> EcranX::fenetres(int64_t pid) {
    std::vector<Fenetre> liste;
    if (!connecte())
        return liste;
    const uint32_t pidAtome = atome("_NET_WM_PID");
    const uint32_t nomAtome = atome("_NET_WM_NAME");
    const uint32_t utf8 = atome("UTF8_STRING");
    // Only the root's direct children are seen, so only top-level windows are found.
    auto arbre = Prend(xcb_query_tree_reply(c_, xcb_query_tree(c_, racine_), nullptr));
    if (!arbre)
        return liste;
    const xcb_window_t* enfants = xcb_query_tree_children(arbre.get());
    for (int i = 0; i < xcb_query_tree_children_length(arbre.get()); ++i) {
        const xcb_window_t w = enfants[i];
        auto attributs =
            Prend(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        if (!attributs || attributs->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        auto p = Prend(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, pidAtome, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // One 32-bit word is asked for, so a usable reply holds exactly 4 bytes; pid is compared
        // on its low 32 bits.
        if (!p || xcb_get_property_value_length(p.get()) != 4 ||
            *static_cast<const uint32_t*>(xcb_get_property_value(p.get())) != uint32_t(pid))
            continue;
        auto geometrie = Prend(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        Fenetre f{QString::number(w), propriete(w, nomAtome, utf8), {}};
        // An empty or non-UTF-8 _NET_WM_NAME falls back to the Latin-1 WM_NAME.
        if (f.nom.isEmpty())
            f.nom = propriete(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (geometrie)
            f.taille = {geometrie->width, geometrie->height};
        liste.push_back(f);
    }
    return liste;
}

std::optional<IndicesMotifLus> EcranX::indicesMotif(const QString& id) {
    if (!connecte())
        return std::nullopt;
    const uint32_t nom = atome("_MOTIF_WM_HINTS");
    auto r = Prend(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, id.toUInt(), nom, nom, 0, 5), nullptr));
    // Five words are asked for, but only the first three are read, so at least 12 bytes are
    // needed. The property type must be the atom itself.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 12)
        return std::nullopt;
    const auto* mots = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return IndicesMotifLus{mots[0], mots[1], mots[2]};
}

} // namespace zorvane::test
