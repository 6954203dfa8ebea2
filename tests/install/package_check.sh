#!/bin/sh
# Unpacks the Debian package into a temporary root, as if installed there, and plays the
# scripted game with the unpacked program and a temporary home folder. The score must land
# in that home's data folder, and the unpacked tree must be left exactly as it was.
#   package_check.sh <folder holding gavelmoor_*.deb>
set -eu
deb_dir=$1
set -- "$deb_dir"/gavelmoor_*_amd64.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "expected one gavelmoor_*_amd64.deb in $deb_dir"; exit 1; }
deb=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
home=$work/home
mkdir -p "$root" "$home"
dpkg-deb -x "$deb" "$root"

# The package's own description of itself.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
case $depends in
    *libqt6widgets6*) ;;
    *) echo "Depends does not name the Qt widgets library"; exit 1 ;;
esac
for f in usr/bin/gavelmoor usr/share/gavelmoor/presidents_numb.txt \
         usr/share/applications/gavelmoor.desktop \
         usr/share/metainfo/io.github.gavelmoor.Gavelmoor.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/gavelmoor.png \
         usr/share/icons/hicolor/16x16/apps/gavelmoor.png; do
    [ -f "$root/$f" ] || { echo "missing from the package: /$f"; exit 1; }
done
find "$root/usr/lib" -name libgavelmoor-sound.so | grep -q . ||
    { echo "the sound module is missing from the package"; exit 1; }
find "$root/usr/lib" -name libgavelmoor-progress.so | grep -q . ||
    { echo "the chart module is missing from the package"; exit 1; }
# The chart module's library is a dependency of the package though the program does not link it.
case $depends in
    *libqt6charts6*) ;;
    *) echo "Depends does not name the Qt Charts library"; exit 1 ;;
esac

listing() { (cd "$root" && find . -printf '%y %m %s %T@ %p\n' | LC_ALL=C sort); }
listing > "$work/before"

run() {
    env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_DIRS="$work/no-system-config" "$root/usr/bin/gavelmoor" "$@"
}
version=$(run --version)
[ "$version" = "gavelmoor $(dpkg-deb -f "$deb" Version)" ] ||
    { echo "--version gave '$version'"; exit 1; }
run --scripted-game

history=$home/.local/share/gavelmoor/gavelmoor.txt
[ -f "$history" ] || { echo "no history at $history"; ls -laR "$home"; exit 1; }
lines=$(wc -l < "$history")
[ "$lines" -eq 1 ] || { echo "expected one line in $history, found $lines"; exit 1; }
grep -Eq '^"Scripted Player","[0-9]{2}-[0-9]{2}-[0-9]{4}",-1,3,100'"$(printf '\r')"'$' "$history" ||
    { echo "unexpected history line:"; cat -A "$history"; exit 1; }

listing > "$work/after"
if ! cmp -s "$work/before" "$work/after"; then
    echo "the program changed the unpacked tree:"
    diff "$work/before" "$work/after" || true
    exit 1
fi
echo "package check passed: $(basename "$deb")"
