// The editor's commands on a level of a set, each one change of the set's files: done whole or
// not at all (ChangementEnsemble).
#pragma once

#include "Niveau.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zorvane {

namespace fs = std::filesystem;

// Removes level Numero with its solution and its index record; the later levels move down one
// number with their solutions and records.
void SupprimeNiveau(const fs::path& jeu, const TNiveau& n);

// Writes the grid as level Numero (appended when Numero is one past the last) and resets its
// index record to no solution; `modifie` (a level read from the file and changed) also removes
// its old solution, which no longer fits.
void EnregistreNiveau(const fs::path& jeu, const TNiveau& n, bool modifie);

// Moves level `de` to number `vers`: the levels between shift one number towards `de`, each with
// its stored solution. Only the level file and the index change (the index records keep pointing
// at their solutions' blocks); a level file or an index that does not hold one record per level
// is damaged, and nothing is written.
void DeplaceNiveau(const fs::path& jeu, const std::string& ensemble, int32_t de, int32_t vers);

} // namespace zorvane
