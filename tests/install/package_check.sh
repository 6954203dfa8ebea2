#!/bin/sh
# Checks the two Debian packages as a user gets them: the split between them, their
# relationship, hardening of what is built, and the game played from both unpacked into one
# temporary root with a temporary home folder. The score must land in that home's data
# folder, and the unpacked tree must be left exactly as it was.
#   package_check.sh <folder holding the .deb files> <module folder under /usr>
set -eu
deb_dir=$1
module_dir=$2

one() {
    set -- $1
    [ "$#" -eq 1 ] && [ -f "$1" ] || { echo "expected one $(basename "$1") in $deb_dir" >&2; exit 1; }
    echo "$1"
}
game=$(one "$deb_dir/gavelmoor_*_*.deb")
data=$(one "$deb_dir/gavelmoor-data_*_all.deb")
version=$(dpkg-deb -f "$game" Version)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
home=$work/home
mkdir -p "$root" "$home"

fail() { echo "$*"; exit 1; }

# The relationship: the game needs the content of exactly its own version; the content
# needs nothing and is the same for every architecture.
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "gavelmoor-data is not Architecture: all"
[ "$(dpkg-deb -f "$data" Version)" = "$version" ] || fail "the two packages differ in version"
depends=$(dpkg-deb -f "$game" Depends)
echo "gavelmoor Depends: $depends"
echo "$depends" | tr ',' '\n' | grep -qx " *gavelmoor-data (= $version)" ||
    fail "gavelmoor does not depend on gavelmoor-data (= $version)"
for field in Depends Pre-Depends Recommends Suggests Enhances; do
    [ -z "$(dpkg-deb -f "$data" $field)" ] || fail "gavelmoor-data has a $field field"
done
for lib in libqt6widgets6 libqt6charts6; do
    case $depends in *$lib*) ;; *) fail "Depends does not name $lib" ;; esac
done
# No maintainer scripts: the private modules are nobody's to register with ldconfig.
for deb in "$game" "$data"; do
    if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(pre|post)(inst|rm)$'; then
        fail "$(basename "$deb") has maintainer scripts"
    fi
done

# The split: every file of the content package is under /usr/share/gavelmoor, its own
# documentation or its lintian overrides, none is a program; the game's package carries none
# of the content.
files() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' || true; }
files "$data" > "$work/data-files"
files "$game" > "$work/game-files"
if grep -Ev '^\./usr/share/(gavelmoor/|doc/gavelmoor-data/|lintian/overrides/gavelmoor-data$)' "$work/data-files"; then
    fail "gavelmoor-data holds the files above, outside its folders"
fi
if grep -E '^\./usr/share/gavelmoor/' "$work/game-files"; then
    fail "gavelmoor holds the content files above"
fi
dpkg-deb -x "$data" "$root"
if find "$root" -type f -exec file {} + | grep -E ':.*ELF'; then
    fail "gavelmoor-data holds the programs above"
fi
for f in presidents_numb.txt presidents_41.txt pres_41.bmp capital4.bmp 5applaus.wav \
         "Deccription of Gavelmoor.rtf"; do
    [ -f "$root/usr/share/gavelmoor/$f" ] || fail "missing from gavelmoor-data: $f"
done
dpkg-deb -x "$game" "$root"
for f in usr/bin/gavelmoor usr/bin/gavelmoor-report \
         "usr/$module_dir/libgavelmoor-sound.so" "usr/$module_dir/libgavelmoor-progress.so" \
         usr/share/applications/gavelmoor.desktop \
         usr/share/metainfo/io.github.gavelmoor.Gavelmoor.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/gavelmoor.png \
         usr/share/icons/hicolor/16x16/apps/gavelmoor.png \
         usr/share/man/man6/gavelmoor.6.gz usr/share/man/man1/gavelmoor-report.1.gz \
         usr/share/doc/gavelmoor/copyright usr/share/doc/gavelmoor-data/copyright; do
    [ -f "$root/$f" ] || fail "missing from the packages: /$f"
done

# Hardening of everything built: full RELRO (relro and bind now), programs position-
# independent, the stack protector and the fortified string functions in the programs.
for elf in "$root/usr/bin/gavelmoor" "$root/usr/bin/gavelmoor-report" \
           "$root/usr/$module_dir"/*.so; do
    name=$(basename "$elf")
    readelf -lW "$elf" | grep -q GNU_RELRO || fail "$name: no RELRO"
    readelf -dW "$elf" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "$name: not bound now"
done
for elf in "$root/usr/bin/gavelmoor" "$root/usr/bin/gavelmoor-report"; do
    name=$(basename "$elf")
    readelf -hW "$elf" | grep -q 'DYN (Position-Independent Executable' ||
        readelf -dW "$elf" | grep -q 'FLAGS_1.*PIE' || fail "$name: not position-independent"
    readelf -sW --dyn-syms "$elf" | grep -q '__stack_chk_fail' || fail "$name: no stack protector"
done
readelf -sW --dyn-syms "$root/usr/bin/gavelmoor" | grep -Eq '__[a-z0-9_]+_chk@' ||
    fail "gavelmoor: no fortified functions"
if ldd "$root/usr/$module_dir/libgavelmoor-progress.so" | grep "not found"; then
    fail "the chart module needs the libraries above"
fi

listing() { (cd "$root" && find . -printf '%y %m %s %T@ %p\n' | LC_ALL=C sort); }
listing > "$work/before"

run() {
    env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_DIRS="$work/no-system-config" "$root/usr/bin/gavelmoor" "$@"
}
[ "$(run --version)" = "gavelmoor $version" ] || fail "--version gave '$(run --version)'"
# The program and its content from two packages meet: the first window comes up.
run --exit-at-first-paint
run --scripted-game

history=$home/.local/share/gavelmoor/gavelmoor.txt
[ -f "$history" ] || { ls -laR "$home"; fail "no history at $history"; }
lines=$(wc -l < "$history")
[ "$lines" -eq 1 ] || fail "expected one line in $history, found $lines"
grep -Eq '^"Scripted Player","[0-9]{2}-[0-9]{2}-[0-9]{4}",-1,3,100'"$(printf '\r')"'$' "$history" ||
    { cat -A "$history"; fail "unexpected history line"; }
# The teacher's report reads that history.
"$root/usr/bin/gavelmoor-report" "$history" | grep -q "Scripted Player" ||
    fail "gavelmoor-report does not show the scripted player"

listing > "$work/after"
if ! cmp -s "$work/before" "$work/after"; then
    echo "the programs changed the unpacked tree:"
    diff "$work/before" "$work/after" || true
    exit 1
fi
echo "package check passed: $(basename "$game") $(basename "$data")"
