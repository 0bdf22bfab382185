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
      # The playtester judges the value as the game would, and names one that is missing.
      if [ $# -gt 0 ] && [[ $1 != --* ]]; then
        passed+=("$option" "$1")
        shift
      else
        passed+=("$option")
      fi
      ;;
    --*=*) ignored+=("$option") ;;
    --*)
      # The game's other options take a value, --headless aside, which never comes here.
      if [ $# -gt 0 ] && [[ $1 != -* ]]; then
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
# The pictures are named once they are all written; a run that fails has said why.
mkdir -p build/first-level
pictures=$(build/release/bin/playtest shots --first-level build/first-level "${passed[@]}")
echo "Its pictures:"
echo "$pictures"
