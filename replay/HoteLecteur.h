// What the solution player needs of the window it plays in.
#pragma once

#include <filesystem>
#include <functional>

namespace zorvane {

class TControleurJeu;

class HoteLecteur {
  public:
    // The player's folder, where the sets and their solutions lie.
    virtual std::filesystem::path Jeu() const = 0;
    // The board and the switch image show the level of `controleur`, its slides and sounds.
    virtual void MontrePlateau(TControleurJeu& controleur) = 0;
    // The game's tool bar, menus, keys and restart command give way to the replay of its
    // solution; RendLeJeu brings them back with the game's board as the player left it.
    virtual void CedeAuLecteur() = 0;
    virtual void RendLeJeu() = 0;
    // The keys reach no view while a replay is shown: the slider has them.
    virtual void RetireClavier() = 0;
    // The switch image, hidden in the editor, shows the active piece of a replay held in memory.
    virtual void MontreActif(bool montre) = 0;

  protected:
    ~HoteLecteur() = default;
};

} // namespace zorvane
