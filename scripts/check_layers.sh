#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or of a subsystem it does
# not build on. Each folder of src/ lists the folders it may include; a new folder must be added
# here (and to CMakeLists.txt with the same layers below it).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/src"

base="platform data ui party scenario shell"
declare -A allowed=(
  [platform]="platform"
  [data]="platform data"
  [ui]="platform data ui"
  [party]="platform data ui party"
  [scenario]="platform data ui party scenario"
  [shell]="$base"
  [view]="$base view"
  [spells]="$base view spells"
  [chests]="$base view spells chests"
  [battle]="$base view spells chests battle"
  [characters]="$base view spells characters"
  [dungeon]="$base view spells chests battle characters dungeon"
  [town]="$base spells characters town"
  [editor]="$base editor"
  [mapedit]="$base editor view generator mapedit"
  [generator]="$base editor generator"
  [ruleedit]="$base view spells chests editor ruleedit"
  [program]="*"
)

status=0
while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  layer="${rel%%/*}"
  [ "$layer" = "$rel" ] && continue  # files directly in src/ hold no game code
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$rel: the folder '$layer' has no entry in scripts/check_layers.sh"
    status=1
    continue
  fi
  [ "${allowed[$layer]}" = "*" ] && continue
  while IFS= read -r line; do
    num="${line%%:*}"
    inc="${line#*\"}"
    target="${inc%%/*}"
    [ "$target" = "$inc" ] && continue
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$rel:$num: '$layer' may not include \"${inc%\"*}\" (layer '$target')"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
