#!/bin/sh
# `cmake --install` into a temporary prefix (what `make install PREFIX=...` does), then the
# installed program answers --version and finds its content, and the desktop files are in
# place.
#   install_check.sh <build folder> <module folder under the prefix>
set -eu
build=$1
module_dir=${2:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/gavelmoor share/gavelmoor/presidents_numb.txt share/gavelmoor/presidents_41.txt \
         share/gavelmoor/pres_41.bmp share/gavelmoor/pres_41@2x.bmp share/gavelmoor/5applaus.wav \
         "share/gavelmoor/Deccription of Gavelmoor.rtf" share/applications/gavelmoor.desktop \
         share/metainfo/io.github.gavelmoor.Gavelmoor.metainfo.xml share/man/man6/gavelmoor.6.gz \
         bin/gavelmoor-report share/man/man1/gavelmoor-report.1.gz \
         share/doc/gavelmoor/copyright share/doc/gavelmoor-data/copyright; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 16 22 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/gavelmoor.png" ] ||
        { echo "icon $size not installed"; exit 1; }
done
# Never installed: a score history, or the generator's portrait table.
if find "$prefix" -name gavelmoor.txt -o -name portrait_features.txt | grep -q .; then
    echo "installed a file that is not the program's to ship"; exit 1
fi
[ "$("$prefix/bin/gavelmoor" --version)" = "gavelmoor 1.0" ]
# The audio module where the program looks for it, and Qt Multimedia not loaded at start.
[ -f "$prefix/$module_dir/libgavelmoor-sound.so" ] || { echo "not installed: the sound module"; exit 1; }
if ldd "$prefix/bin/gavelmoor" | grep -q libQt6Multimedia; then
    echo "the program loads Qt Multimedia at start"; exit 1
fi
# The chart module beside it, with every library it needs found; Qt Charts not loaded at start.
progress="$prefix/$module_dir/libgavelmoor-progress.so"
[ -f "$progress" ] || { echo "not installed: the chart module"; exit 1; }
if ldd "$progress" | grep -q "not found"; then
    echo "the chart module needs a library that is not there:"; ldd "$progress" | grep "not found"; exit 1
fi
if ldd "$prefix/bin/gavelmoor" | grep -q libQt6Charts; then
    echo "the program loads Qt Charts at start"; exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_DIRS="$home/none" \
    "$prefix/bin/gavelmoor" --scripted-game > /dev/null
[ -s "$home/.local/share/gavelmoor/gavelmoor.txt" ] || { echo "no history in the home folder"; exit 1; }
echo "install check passed"
