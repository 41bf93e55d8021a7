#!/usr/bin/env bash
# The game never loads a library from the folder it is started from. Each library the executable
# needs is planted in a temporary folder as a tiny library of the same name whose constructor
# prints a mark and ends the process; `zorvane --version` started from there must answer as
# usual. A planted library that the loader took either runs its constructor (the mark) or lacks
# the real one's symbols (the loader fails): both fail the test. The executable's
# RUNPATH, if any, holds absolute folders only: an empty or relative entry is read from the
# working directory.
#   test_bibliotheque_plantee.sh ZORVANE CXX VERSION
set -euo pipefail
zorvane=$(realpath "$1") cxx=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

chemins=$(readelf -d "$zorvane" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
echo "RUNPATH: ${chemins:-(none)}"
if [ -n "$chemins" ]; then
    IFS=: read -ra entrees <<<"$chemins:"
    for e in "${entrees[@]}"; do
        [[ $e == /* ]] || echec "the RUNPATH entry '$e' names the working directory"
    done
fi

cat >"$tmp/plantee.cpp" <<'SOURCE'
#include <cstdio>
#include <unistd.h>
__attribute__((constructor)) static void plantee() {
    std::fputs("PLANTED LIBRARY LOADED\n", stdout);
    std::fflush(stdout);
    _exit(42);
}
SOURCE
noms=$(readelf -d "$zorvane" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
grep -qx 'libQt6Core.so.6' <<<"$noms" || echec "no NEEDED entry read (Qt)?"
"$cxx" -shared -fPIC -o "$tmp/plantee.so" "$tmp/plantee.cpp"
# One library planted at a time: a library that cannot stand for the real one (the C++ runtime,
# Qt) would stop the loader before any planted constructor could say which one was taken.
chargees=()
for nom in $noms; do
    case $nom in libc.so.* | ld-linux*) continue ;; esac # needed to run the planted one
    dossier="$tmp/$nom"
    mkdir "$dossier"
    cp "$tmp/plantee.so" "$dossier/$nom"
    statut=0
    sortie=$(cd "$dossier" && env -u DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=xcb "$zorvane" --version 2>&1) ||
        statut=$?
    if [ "$statut" -ne 0 ] || [ "$sortie" != "Zorvane, version $version" ]; then
        echo "beside a planted $nom, the game exited with $statut and printed: $(head -c 300 <<<"$sortie")" >&2
        chargees+=("$nom")
    fi
done
[ ${#chargees[@]} -eq 0 ] || echec "planted libraries loaded from the working directory: ${chargees[*]}"
echo "planted one at a time, none loaded: $(grep -v -e '^libc\.so' -e '^ld-linux' <<<"$noms" | tr '\n' ' ')"
