// The player's preferences beyond options.dat (whose 268 bytes stay as they are): a small text
// file of the player's folder, one "name=value" line each.
#pragma once

#include <filesystem>

namespace zorvane {

inline constexpr const char* FichierPreferences = "preferences.txt";

struct TPreferences {
    bool SignalerImpasses = false; // tell the player when the position has no solution left
    bool operator==(const TPreferences&) const = default;
};

// The preferences stored in jeu; a missing, unreadable or damaged file gives the defaults (the
// values it holds readably are kept). Never throws.
TPreferences LitPreferences(const std::filesystem::path& jeu);
// Replaces the file through a temporary one, so a failed write keeps the old one. Throws ErreurES.
void EcritPreferences(const std::filesystem::path& jeu, const TPreferences& p);

} // namespace zorvane
