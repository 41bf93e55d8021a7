// Without a session bus the toolkit's D-Bus client launches one, forking the game to run the
// launcher, once for each of its connections at start-up. After a fork, the first write to every
// page the game holds faults, and on a loaded machine a fault can cost tens of microseconds: the
// first drawing of the board took 325 of them, up to 25 ms. The game uses no bus of its own, and a
// bus launched for it would have nobody else on it: it is told there is none.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorvane {

// The bus the game's environment gives: its address, or the user's bus socket of the session.
struct TEnvironnementBus {
    std::function<std::optional<std::string>(const char*)> Variable;
    std::function<bool(const std::string&)> Existe; // a file at this path
};

// True when the D-Bus client would launch a bus: no address, and no user's bus socket.
bool LanceraitUnBus(const TEnvironnementBus& e);

// Before the toolkit starts: a session without a bus gets an address that connects nowhere.
void EmpecheLeLancementDUnBus();

} // namespace zorvane
