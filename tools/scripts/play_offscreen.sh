#!/usr/bin/env bash
# Plays the first level off-screen, for `make run` where there is no display. Of the game's options
# it passes on those that the off-screen run knows, and names the others as ignored.
set -euo pipefail
cd "$(dirname "$0")/../.."

passed=()
ignored=()
while [ $# -gt 0 ]; do
  option=$1
  shift
  case $option in
    --size=* | --seed=* | --package=*) passed+=("$option") ;;
    --size | --seed | --package)
      [ $# -gt 0 ] && [[ $1 != --* ]] || { echo "$option needs a value" >&2; exit 2; }
      passed+=("$option" "$1")
      shift
      ;;
    --*=*) ignored+=("$option") ;;
    --*)
      # The game's other options take a value, --headless aside, which never comes here.
      if [ $# -gt 0 ] && [[ $1 != --* ]]; then
        ignored+=("$option $1")
        shift
      else
        ignored+=("$option")
      fi
      ;;
    *) ignored+=("$option") ;;
  esac
done

echo "There is no display, so the first level is played off-screen."
if [ ${#ignored[@]} -gt 0 ]; then
  printf -v list '%s, ' "${ignored[@]}"
  echo "Ignored off-screen: ${list%, }"
fi
echo "Its pictures:"
exec build/release/bin/playtest "${passed[@]}" shots --first-level build/first-level
