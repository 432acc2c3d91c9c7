#!/usr/bin/env bash
# Sets the torrent core's speed beside its peers, all measured in one run on the same machine:
#  - piece hashing on one core (bench_torrent) against `openssl speed -evp sha1`;
#  - creating a torrent of the same 1 GiB of page-cached data with the same piece length:
#    zembrax-cli create (every core), mktorrent -t 2, transmission-create, python3-libtorrent;
#    every result must hold the same pieces; then zembrax-cli create against mktorrent -t 2 on
#    two processors (ZEMBRAX_BENCH_CPUS, default 0,1), the median of ZEMBRAX_BENCH_PAIRS (5)
#    runs of each in turn;
#  - loading a metainfo file of 50 000 files and 65 536 pieces: ours (bench_torrent) against
#    python3-libtorrent's torrent_info and transmission-show.
# Usage: bench/torrent/compare.sh [BUILD_DIR]   (default build; needs bench_torrent and
# zembrax-cli built there). ZEMBRAX_BENCH_WORK keeps the data in a folder of your choice.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cli=$build/bin/zembrax-cli
bench=$build/bin/bench_torrent
for tool in "$cli" "$bench"; do
  [ -x "$tool" ] || { echo "missing $tool: build it first" >&2; exit 2; }
done
pypeer=/usr/bin/python3
work=${ZEMBRAX_BENCH_WORK:-$(mktemp -d)}
[ -n "${ZEMBRAX_BENCH_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
for i in 0 1 2 3; do
  [ "$(stat -c %s "$data/part$i" 2>/dev/null || echo 0)" = 268435456 ] ||
    head -c 268435456 /dev/urandom >"$data/part$i"
done
sync # no write-back during the measurements
cat "$data"/* >/dev/null # into the page cache
tracker=http://127.0.0.1:1/announce
piece_exp=20
piece=$((1 << piece_exp))
runs=${ZEMBRAX_BENCH_RUNS:-3}
gib=1073741824

now() { date +%s.%N; }
calc() { awk "BEGIN { print $1 }"; }
# best_of COMMAND...: the shortest wall time of $runs runs, in seconds
best_of() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end took
    start=$(now)
    "$@" >/dev/null 2>&1
    end=$(now)
    took=$(calc "$end - $start")
    if [ -z "$best" ] || [ "$(calc "$took < $best")" = 1 ]; then best=$took; fi
  done
  echo "$best"
}
rate() { calc "1 / $1"; } # GiB/s for 1 GiB in $1 seconds
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }

echo "== SHA-1 on one core"
openssl_kb=$(openssl speed -evp sha1 -seconds 3 -bytes 16384 2>/dev/null | awk '/^sha1/ {print $2}' | tr -d k)
openssl=$(calc "$openssl_kb * 1000 / $gib")
echo "openssl speed -evp sha1 (16 KiB blocks): $openssl GiB/s"
# Like the peers' figures below, ours is the best of several runs.
single=$(ZEMBRAX_BENCH_DATA=$data "$bench" --benchmark_filter='BM_HashFiles/threads:1/piece:1048576' \
  --benchmark_min_time=0.5 --benchmark_repetitions=6 --benchmark_format=json 2>/dev/null |
  $pypeer -c 'import json,sys; print(max(b["bytes_per_second"] for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration") / 2**30)')
printf 'zembrax hashing, 1 core:                 %.3f GiB/s = %s x openssl\n' "$single" \
  "$(ratio "$single" "$openssl")"
double=$(ZEMBRAX_BENCH_DATA=$data "$bench" --benchmark_filter='BM_HashFiles/threads:2/piece:1048576' \
  --benchmark_min_time=0.5 --benchmark_repetitions=6 --benchmark_format=json 2>/dev/null |
  $pypeer -c 'import json,sys; print(max(b["bytes_per_second"] for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration") / 2**30)')
printf 'zembrax hashing, 2 threads:              %.3f GiB/s = %s x openssl\n' "$double" \
  "$(ratio "$double" "$openssl")"

echo "== creating a torrent of 1 GiB, $piece-byte pieces, best of $runs"
t_zbx=$(best_of "$cli" create "$data" --tracker "$tracker" --output "$work/zembrax.torrent" \
  --piece-length "$piece")
mktorrent_fresh() { rm -f "$work/mktorrent.torrent"; mktorrent "$@"; } # it will not overwrite
t_mk=$(best_of mktorrent_fresh -t 2 -l "$piece_exp" -a "$tracker" -o "$work/mktorrent.torrent" "$data")
t_tr=$(best_of transmission-create -s $((piece / 1024)) -t "$tracker" -o "$work/transmission.torrent" "$data")
t_lt=$(best_of $pypeer -c "
import libtorrent as lt, sys
fs = lt.file_storage(); lt.add_files(fs, '$data')
t = lt.create_torrent(fs, $piece); t.add_tracker('$tracker')
lt.set_piece_hashes(t, '$work')
open('$work/libtorrent.torrent', 'wb').write(lt.bencode(t.generate()))")
for name in zembrax mktorrent transmission libtorrent; do
  case $name in zembrax) t=$t_zbx;; mktorrent) t=$t_mk;; transmission) t=$t_tr;; libtorrent) t=$t_lt;; esac
  r=$(rate "$t")
  printf '%-28s %6.3f s  %6.3f GiB/s  %s x openssl 1 core\n' "$name" "$t" "$r" "$(ratio "$r" "$openssl")"
done

# On two processors, as on a two-core machine: zembrax-cli (which then hashes on two threads)
# against mktorrent -t 2, in turn, so that a drift of the machine's speed strikes both alike.
cpus=${ZEMBRAX_BENCH_CPUS:-0,1}
pairs=${ZEMBRAX_BENCH_PAIRS:-5}
echo "== the same on processors $cpus, median of $pairs runs in turn"
timed() { # COMMAND...: the wall time of one run, in seconds
  local start end
  start=$(now)
  "$@" >/dev/null 2>&1
  end=$(now)
  calc "$end - $start"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
zbx_two=()
mk_two=()
for _ in $(seq "$pairs"); do
  zbx_two+=("$(timed taskset -c "$cpus" "$cli" create "$data" --tracker "$tracker" \
    --output "$work/zembrax.torrent" --piece-length "$piece")")
  mk_two+=("$(timed taskset -c "$cpus" bash -c 'rm -f "$1"; exec mktorrent -t 2 -l "$2" -a "$3" -o "$1" "$4"' \
    _ "$work/mktorrent.torrent" "$piece_exp" "$tracker" "$data")")
done
t_zbx_two=$(printf '%s\n' "${zbx_two[@]}" | median)
t_mk_two=$(printf '%s\n' "${mk_two[@]}" | median)
printf 'zembrax-cli create            %6.3f s\n' "$t_zbx_two"
printf 'mktorrent -t 2                %6.3f s  (zembrax %s x as fast)\n' "$t_mk_two" \
  "$(ratio "$t_mk_two" "$t_zbx_two")"

# The same pieces in the same order from every program.
reference=$($pypeer tests/torrent/peerinfo.py "$work/zembrax.torrent" | $pypeer -c 'import json,sys; print(json.load(sys.stdin)["pieces"])' | md5sum)
for name in mktorrent transmission libtorrent; do
  theirs=$($pypeer tests/torrent/peerinfo.py "$work/$name.torrent" | $pypeer -c 'import json,sys; print(json.load(sys.stdin)["pieces"])' | md5sum)
  [ "$theirs" = "$reference" ] && echo "pieces identical to $name" || echo "PIECES DIFFER from $name"
done

echo "== loading 50 000 files and 65 536 pieces"
big=$work/zembrax-bench-big.torrent
ours=$(TMPDIR=$work "$bench" --benchmark_filter='BM_LoadBigTorrent' --benchmark_min_time=0.2 \
  --benchmark_repetitions=10 --benchmark_format=json 2>/dev/null |
  $pypeer -c 'import json,sys; print(min(b["real_time"] for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"))')
lt_ms=$($pypeer -c "
import libtorrent as lt, time
best = 1e9
for _ in range(10):
    t = time.perf_counter(); info = lt.torrent_info('$big'); best = min(best, time.perf_counter() - t)
assert info.num_files() == 50000 and info.num_pieces() == 65536
print(best * 1000)")
ts=$(best_of transmission-show "$big")
cli_show=$(best_of "$cli" show "$big" --json)
printf 'zembrax Load (read + load)   %7.1f ms  (best of 10, each a mean of several loads)\n' "$ours"
printf 'libtorrent torrent_info      %7.1f ms  (best of 10 loads)\n' "$lt_ms"
printf 'transmission-show (process)  %7.1f ms\n' "$(calc "$ts * 1000")"
printf 'zembrax-cli show --json      %7.1f ms (process)\n' "$(calc "$cli_show * 1000")"
