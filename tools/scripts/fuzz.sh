#!/usr/bin/env bash
# Runs the fuzzers of build/fuzz side by side, each for that many seconds. What they learn stays in
# build/fuzz/corpus/, and a finding is written to build/fuzz/ beside the fuzzer's log.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=$1
out=build/fuzz

mkdir -p $out/corpus/{save,table,frame,version,index,journal,bundle}
cp tests/fixtures/foreign-player.bin $out/corpus/save/
cp content/tables/*.k $out/corpus/table/
printf '\0\0\0\5\0\1abc\0\0\0\2\0\2' >$out/corpus/frame/two
cp content/version.xml $out/corpus/version/
find build/release/package/assets/Bundles -name '*.bytes' -size -8k -exec cp {} $out/corpus/bundle/ \; 2>/dev/null || true
printf '<Root><Resources><Res file="a/b" size="1" md5="%032d"/></Resources></Root>' 0 >$out/corpus/index/one
{
  printf '\x65\x00<Root><Resources><Res file="a/b" size="1" md5="%032d"/></Resources></Root>' 0
  printf 'mark\tc\t2\t%032d\nput\tc\t2\t%032d\nunmark\nput\ta/b\t3\t%032d' 1 1 2
} >$out/corpus/journal/one

declare -A jobs
for corpus in $out/corpus/*; do
  name=$(basename "$corpus")
  "$out/bin/${name}_fuzzer" "$corpus" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -close_fd_mask=3 -artifact_prefix="$out/$name-" 2>"$out/$name.log" &
  jobs[$name]=$!
done

status=0
for name in "${!jobs[@]}"; do
  wait "${jobs[$name]}" || status=1
  echo "$name: $(tail -n 1 "$out/$name.log")"
done
exit $status
