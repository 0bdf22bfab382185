#!/usr/bin/env bash
# Fails when a file of src/ includes from a folder that does not stand below its own, or when
# headers include each other in a loop.
set -euo pipefail
cd "$(dirname "$0")/../../src"

declare -A below=(
  [platform/core]=""
  [platform/stream]="platform/core"
  [platform/io]="platform/core"
  [platform/device]="platform/core platform/stream platform/io"
  [platform/scene]="platform/core platform/stream platform/io platform/device"
  [platform/widgets]="platform/core platform/stream platform/io platform/device platform/scene"
  [platform/render]="platform/core platform/stream platform/io platform/device platform/scene platform/widgets"
  [platform/vendors]="platform/core platform/stream platform/io platform/device platform/scene platform/widgets"
  [framework]="platform"
  [settings]="platform framework"
  [hotupdate]="platform framework"
  [scriptbridge]="platform framework"
  [game]="platform framework settings"
  [ui]="platform framework settings game"
  [services]="platform framework settings game"
  [app]="platform framework settings hotupdate scriptbridge game ui services"
)

# One "includer included" pair a line.
edges=$(grep -rE --include='*.h' --include='*.cpp' '^#include "' . |
  sed -E 's|^\./([^:]+):#include "([^"]+)".*|\1 \2|')

status=0
while read -r file included; do
  floor=${file%%/*}
  [ "$floor" != platform ] || { rest=${file#*/}; floor=platform/${rest%%/*}; }
  for allowed in "$floor" ${below[$floor]}; do
    [[ $included != "$allowed"/* ]] || continue 2
  done
  echo "src/$file includes $included, which does not stand below $floor" >&2
  status=1
done <<<"$edges"

tsort <<<"$edges" >/dev/null || status=1
exit $status
