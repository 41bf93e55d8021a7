#!/usr/bin/env bash
# cmake --install as a system and as a user would run it, into a temporary folder: the system
# install (prefix /usr) puts the executable in /usr/games, a user's (prefix ~/.local) in
# ~/.local/bin, on the user's PATH; the desktop entry starts that executable; the installed
# executable has no RUNPATH. The desktop entry and the AppStream metainfo pass their validators
# without a warning, and the icon they name is installed, as a vector picture too.
#   test_installation.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 construction=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }
id=org.zorvane.Zorvane

installe() { # DESTDIR PREFIX
    DESTDIR=$1 "$cmake" --install "$construction" --prefix "$2" >"$tmp/install.log" 2>&1 || {
        cat "$tmp/install.log" >&2
        echec "cmake --install --prefix $2"
    }
}

# A user's install.
maison="$tmp/maison/.local"
installe "" "$maison"
[ -x "$maison/bin/zorvane" ] || echec "no executable in ~/.local/bin"
[ ! -e "$maison/games" ] || echec "a games folder under ~/.local"
# The executable finds the data from its own folder: <prefix>/bin/../share/games/zorvane.
grep -qaF '../share/games/zorvane' "$maison/bin/zorvane" ||
    echec "the executable does not look for its data in ../share/games/zorvane"
[ -f "$maison/share/games/zorvane/options.dat" ] || echec "no data in ~/.local/share/games/zorvane"
grep -qx "Exec=$maison/bin/zorvane" "$maison/share/applications/$id.desktop" ||
    echec "the user's desktop entry does not start ~/.local/bin/zorvane"

# The system's install, staged.
racine="$tmp/racine"
installe "$racine" /usr
[ -x "$racine/usr/games/zorvane" ] || echec "no executable in /usr/games"
[ ! -e "$racine/usr/bin" ] || echec "a /usr/bin folder"
! readelf -d "$racine/usr/games/zorvane" | grep -E '\((RUNPATH|RPATH)\)' ||
    echec "the installed executable has a RUNPATH"
bureau="$racine/usr/share/applications/$id.desktop"
grep -qx 'Exec=/usr/games/zorvane' "$bureau" || echec "the desktop entry does not start /usr/games/zorvane"
for icone in scalable/apps/$id.svg symbolic/apps/$id-symbolic.svg 48x48/apps/$id.png; do
    [ -f "$racine/usr/share/icons/hicolor/$icone" ] || echec "no icon $icone"
done

# The validators: any output of desktop-file-validate is a complaint; appstreamcli's pedantic
# notes are allowed (the id's capital letter, the usual form of a reverse-DNS name), not its
# infos, warnings or errors.
sortie=$(desktop-file-validate "$bureau" 2>&1) || echec "desktop-file-validate: $sortie"
[ -z "$sortie" ] || echec "desktop-file-validate: $sortie"
echo "desktop-file-validate: no complaint"
metainfo="$racine/usr/share/metainfo/$id.metainfo.xml"
sortie=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) ||
    echec "appstreamcli validate: $sortie"
echo "$sortie"
! grep -E '^[IWE]:' <<<"$sortie" || echec "appstreamcli validate complains"
sortie=$(appstreamcli validate-tree --pedantic --no-net --no-color "$racine" 2>&1) ||
    echec "appstreamcli validate-tree: $sortie"
! grep -E '^[IWE]:' <<<"$sortie" || echec "appstreamcli validate-tree complains: $sortie"
echo "installations checked"
