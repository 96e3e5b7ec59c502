#!/usr/bin/env bash
# Counts the instructions of the saves and of the start with callgrind, one
# line per figure:
#   bench/count.sh BUILD_DIR
# BUILD_DIR is a Release build with the benchmarks (-DKALV_BENCH=ON) whose
# bench_saves, bench_start and bench_format are built; the script builds
# nothing, and takes some minutes. To compare with an older commit, copy
# this folder's files over its checkout and build them there: the
# benchmarks are then the same, and only the program's code differs.
#
# The method (callgrind's counts repeat from run to run, within a few
# instructions; a longer folder name alone costs more, hence the fixed one):
# - Each benchmark runs alone under callgrind, with the number of iterations
#   set by KALV_BENCH_ITERATIONS (bench/Iterations.h), in a temporary folder
#   of its own (TMPDIR, the same length of name on every run).
# - A single save (a ballot, a contestant of the 400, a debate of the 200):
#   instructions are collected only inside the function that makes it
#   (--collect-atstart=no --toggle-collect: ballots::SaveBallot,
#   TeamEditor::SaveTeam, SaveDebate) and dumped after each of its calls
#   (--dump-after), so each call has its own count. The figure is what one
#   more save costs: the mean of the calls after the run's first, that is
#   (a run of N saves - a run of 1) / (N - 1). The first is left out, as it
#   may begin the journal (the contestants' and the debates' first does) or
#   do what a run does once; its count is printed beside the figure. A ballot
#   is one iteration of its benchmark (5 are run); a contestant's save is one
#   of the 400 of an iteration, a debate's one of the 200 (1 iteration each).
# - A bulk save (400 contestants, or 200 debates, in one save): one
#   iteration, collected inside the benchmark's `bulk` (the save made, the
#   edits, its commit): its benchmark less the making and removal of its
#   folder. It begins its journal (the format that made the folder filled
#   one past its limit, which checkpointed it).
# - Formatting a new tournament: collected inside FormatAllFiles, each
#   iteration a new folder with a new tournament (bench/format.cpp); the
#   mean of iterations 2 and 3.
# - The start, clean or after a kill that left about 1 MiB of journal:
#   collected inside LoadAtStartUp (the load of the tables included), each
#   iteration the folder as the kill left it; the mean of iterations 2 and 3.
#
# KALV_COUNT_OUT=DIR keeps callgrind's files there (for callgrind_annotate);
# otherwise they go with the run.
set -euo pipefail

build=$(cd "${1:?usage: bench/count.sh BUILD_DIR}" && pwd)
for p in bench_saves bench_start bench_format; do
  [ -x "$build/bench/$p" ] || { echo "count.sh: $build/bench/$p is not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "count.sh: valgrind is missing" >&2; exit 1; }

work=$(mktemp -d /tmp/kalv-count.XXXXXX)
out=${KALV_COUNT_OUT:-$work/out}
mkdir -p "$out" "$work/tmp"
trap 'rm -rf "$work"' EXIT

# run NAME PROGRAM BENCHMARK ITERATIONS CALLGRIND-OPTIONS...
# Runs one benchmark of PROGRAM under callgrind into $out/NAME.cg (and its
# dumps $out/NAME.cg.1, .2, ...).
run() {
  local name=$1 prog=$2 bm=$3 iterations=$4
  shift 4
  rm -f "$out/$name".cg*
  if ! KALV_BENCH_ITERATIONS=$iterations TMPDIR=$work/tmp valgrind --tool=callgrind \
    --callgrind-out-file="$out/$name.cg" --collect-atstart=no "$@" "$build/bench/$prog" \
    --benchmark_filter="^$bm(/|\$)" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    >"$out/$name.log" 2>"$out/$name.err"; then
    echo "count.sh: $prog $bm failed (see $out/$name.err)" >&2
    exit 1
  fi
  grep -q "\"name\": \"$bm/" "$out/$name.json" || { echo "count.sh: $prog ran no $bm" >&2; exit 1; }
}

# A function's name as printed: FUNCTION without the pattern's wildcards and
# parameters.
shown() {
  local n=${1#\*}
  n=${n%%(*}
  echo "${n%%<*}"
}

# The instructions collected in one callgrind file.
collected() { sed -n 's/^summary: //p' "$1"; }

# The counters of the start's journal, from the benchmark's report.
journal() {
  local saves bytes
  saves=$(sed -n 's/^ *"saves": \([0-9.e+]*\).*/\1/p' "$out/$1.json" | head -n1)
  bytes=$(sed -n 's/^ *"journal_bytes": \([0-9.e+]*\).*/\1/p' "$out/$1.json" | head -n1)
  printf '; journal of %.0f saves, %.0f bytes' "$saves" "$bytes"
}

# each LABEL NAME PROGRAM BENCHMARK ITERATIONS CALLS FUNCTION
# One line: the mean count of FUNCTION's calls after the first (and the
# size of the journal the start finds, where there is one). A run that
# makes other than CALLS calls (a pattern that names more than the function,
# say) is an error.
each() {
  local label=$1 name=$2 prog=$3 bm=$4 iterations=$5 expected=$6 fn=$7 note=
  run "$name" "$prog" "$bm" "$iterations" --toggle-collect="$fn" --dump-after="$fn"
  if grep -q '"saves": [1-9]' "$out/$name.json"; then note=$(journal "$name"); fi
  local i=1 first=0 rest=0
  while [ -f "$out/$name.cg.$i" ]; do
    local n
    n=$(collected "$out/$name.cg.$i")
    if [ "$i" = 1 ]; then first=$n; else rest=$((rest + n)); fi
    i=$((i + 1))
  done
  local calls=$((i - 1))
  [ "$calls" = "$expected" ] || { echo "count.sh: $bm made $calls calls of $fn, not $expected" >&2; exit 1; }
  printf '%-44s %12d   mean of calls 2-%d of %s; call 1: %d%s\n' "$label" $((rest / (calls - 1))) \
    "$calls" "$(shown "$fn")" "$first" "$note"
}

# whole LABEL NAME PROGRAM BENCHMARK FUNCTION
# One line: the count inside FUNCTION over one iteration.
whole() {
  local label=$1 name=$2 prog=$3 bm=$4 fn=$5
  run "$name" "$prog" "$bm" 1 --toggle-collect="$fn"
  printf '%-44s %12d   inside %s, 1 iteration\n' "$label" "$(collected "$out/$name.cg")" "$(shown "$fn")"
}

# Callgrind's names of the functions, whole: a pattern that also names a
# lambda of the function would toggle the collection off inside it, and
# callgrind matches wildcards other than a leading or trailing one poorly.
str='std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >'
ballot="kalv::ballots::SaveBallot(kalv::Tournament&, $str const&, kalv::BallotBoxes const&, std::array<$str, 4ul> const&, kalv::TypedDecisions const&)"
team='kalv::TeamEditor::SaveTeam()'
debate='kalv::SaveDebate(kalv::Tournament&, int, int)'
bulk='*::bulk<*'
format="kalv::FormatAllFiles(kalv::Tournament&, $str const&, std::function<void ($str const&)> const&)"
start="kalv::LoadAtStartUp(kalv::Tournament&, kalv::DialogService&, $str const&)"

echo "instructions (callgrind Ir) of $build"
each "ballot save" ballot bench_saves BM_BallotSave 5 5 "$ballot"
each "ballot save with the speakers' names" ballot-names bench_saves BM_BallotSaveWithSpeakerNames 5 5 "$ballot"
each "one contestant's save of 400" contestants bench_saves BM_Contestants400EachAlone 1 400 "$team"
whole "400 contestants in one save" contestants-bulk bench_saves BM_Contestants400OneBulk "$bulk"
each "one debate's save of 200" debates bench_saves BM_Round200EachDebate 1 200 "$debate"
whole "200 debates in one save" debates-bulk bench_saves BM_Round200OneBulk "$bulk"
each "formatting a new tournament" format bench_format BM_FormatNewTournament 3 3 "$format"
each "clean start" clean-start bench_start BM_CleanStart 3 3 "$start"
each "start after a kill with 1 MiB of journal" kill-start bench_start BM_StartAfterAKillWith1MiBOfJournal 3 3 "$start"
