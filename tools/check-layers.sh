#!/usr/bin/env bash
# The layer rule of the source tree: a file includes headers of its own layer and of the
# layers below it only; the screen layers are peers that reach each other only through the
# screen registry; logic (the platform's core part, common, job, sizing, the catalogue tool)
# includes no widget header, neither the platform's window part nor a Qt Widgets or Qt Print
# Support header. Prints each offending include and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

# Rank of each layer; a file may include a layer of a lower rank, or its own.
declare -A rank=([platform]=0 [common]=1 [job]=2 [sizing]=3 [catalogue]=3 [frame]=4
                 [machine]=5 [series]=5 [pattern]=5 [result]=5 [calcdetails]=5 [report]=5
                 [shell]=6)
# The platform's core part, as its CMakeLists names it (plus the header-only surface).
core=$(sed -n 's/^set(_core \(.*\))$/\1/p' src/platform/CMakeLists.txt | sed 's/\.cpp//g')
core="$core Surface"
qtinc=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)

is_core_platform() { local b; b=$(basename "$1" | sed 's/\.[^.]*$//'); [[ " $core " == *" $b "* ]]; }
is_widget_qt() { [ -e "$qtinc/QtWidgets/$1" ] || [ -e "$qtinc/QtPrintSupport/$1" ]; }

fail=0
report() { echo "layer check: $1"; fail=1; }

while IFS= read -r file; do
    case "$file" in
        src/*) layer=$(echo "$file" | cut -d/ -f2) ;;
        catalogue/*) layer=catalogue ;;
        *) continue ;;
    esac
    [ -n "${rank[$layer]+x}" ] || { report "$file: folder $layer has no place in the layer order"; continue; }
    own=${rank[$layer]}
    logic=0
    if [ "$layer" = platform ]; then
        is_core_platform "$file" && logic=1
    elif [ "$own" -le 3 ]; then
        logic=1
    fi
    while IFS= read -r line; do
        if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z]+)/([^\"]+)\" ]]; then
            inc=${BASH_REMATCH[1]}
            path=${BASH_REMATCH[1]}/${BASH_REMATCH[2]}
            [ -n "${rank[$inc]+x}" ] || continue   # a header beside the file, not a layer
            r=${rank[$inc]}
            if [ "$inc" != "$layer" ]; then
                if [ "$r" -gt "$own" ] || { [ "$r" -eq "$own" ] && [ "$r" -eq 5 ]; }; then
                    report "$file includes $path (layer $inc is not below $layer)"
                fi
            fi
            if [ "$logic" = 1 ] && [ "$inc" = platform ] && ! is_core_platform "$path"; then
                report "$file includes $path (a widget header in logic)"
            fi
        elif [ "$logic" = 1 ] && [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]+)\> ]]; then
            if is_widget_qt "${BASH_REMATCH[1]}"; then
                report "$file includes <${BASH_REMATCH[1]}> (a widget header in logic)"
            fi
        fi
    done < "$file"
done < <(git ls-files -co --exclude-standard -- 'src/*.h' 'src/*.cpp' 'catalogue/*.h' 'catalogue/*.cpp')

[ "$fail" = 0 ] && echo "layer check: every include respects the layers"
exit "$fail"
