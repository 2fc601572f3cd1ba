#!/usr/bin/env bash
# Fuzzing that adds up across working sessions: runs the fuzz targets one after the other at
# the lowest priority on one core, always the target with the least CPU time so far first,
# merges what each run found into its kept corpus (fuzz/corpus/TARGET, minimised, small files
# only) and adds the run's CPU time, executions and findings to fuzz/stats.tsv, from which the
# table in fuzz/README.md is written anew.
#
#   fuzz/cycle.sh BUILD_DIR [SECONDS_PER_RUN] [ROUNDS]
#
# BUILD_DIR is a build configured with -DVELMOR_FUZZ=ON (see README.md). Without ROUNDS it runs
# until stopped; a stopped run adds nothing. Inputs that crash, leak, run out of memory or time
# out are kept in fuzz/findings/ and counted; each one becomes a test and a fix.
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: fuzz/cycle.sh BUILD_DIR [SECONDS_PER_RUN] [ROUNDS]}" && pwd)
seconds=${2:-300}
rounds=${3:-0}
stats=$fuzz/stats.tsv
work=${TMPDIR:-/tmp}/velmor-fuzz-cycle
max_len=65536
# Leaks of the system libraries that are not ours to mend (lsan.supp says which).
export LSAN_OPTIONS=suppressions=$fuzz/lsan.supp
# The kernel shares the processors between session groups before it looks at nice values: a
# cycle started in a session of its own would hold a whole core against the work in the
# foreground. The group's own nice value puts it last there too.
echo 19 > /proc/self/autogroup 2>/dev/null || true

# Pictures that a tiny input may legitimately describe as large need more room (README.md).
rss_limit() {
  case $1 in jp2|jpc|wmf|webp) echo 6144 ;; *) echo 2560 ;; esac
}
# ...and more time: such a picture of 100 megapixels and more takes tens of seconds under the
# sanitizers on a loaded machine, which is the size it claims, not a fault.
unit_timeout() {
  case $1 in jp2|jpc|wmf|webp) echo 150 ;; *) echo 25 ;; esac
}

targets() {
  find "$build/bin" -maxdepth 1 -type f -name 'fuzz_*' ! -name fuzz_make_seeds -printf '%f\n' \
    | sed 's/^fuzz_//' | sort
}

stat_of() { # target column -> value (0 when the target has no line yet)
  awk -F'\t' -v t="$1" -v c="$2" '$1 == t { v = $c } END { print v + 0 }' "$stats"
}

least_fuzzed() {
  local best="" best_cpu=""
  for t in $(targets); do
    local cpu
    cpu=$(stat_of "$t" 2)
    if [ -z "$best" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
      best=$t best_cpu=$cpu
    fi
  done
  echo "$best"
}

add_stats() { # target cpu_seconds executions findings
  local tmp
  tmp=$(mktemp "$stats.XXXXXX")
  awk -F'\t' -v OFS='\t' -v t="$1" -v cpu="$2" -v ex="$3" -v fi="$4" '
    NR == 1 { print; next }
    $1 == t { $2 = sprintf("%.0f", $2 + cpu); $3 += ex; $4 += fi; $5 += 1; seen = 1 }
    { print }
    END { if (!seen) print t, sprintf("%.0f", cpu), ex, fi, 1 }' "$stats" > "$tmp"
  { head -n 1 "$tmp"; tail -n +2 "$tmp" | sort; } > "$stats"
  rm -f "$tmp"
}

write_readme_table() {
  local table
  table=$(awk -F'\t' 'NR > 1 {
      printf "| %s | %d | %d | %d | %d | %s |\n", $1, $2 / 60, $2, $3, $5, $4 }' "$stats")
  awk -v table="$table" '
    /^<!-- cycle table start -->$/ { print; print "| target | CPU minutes | CPU seconds | executions | runs | findings |"; print "|---|---|---|---|---|---|"; print table; skip = 1; next }
    /^<!-- cycle table end -->$/ { skip = 0 }
    !skip { print }' "$fuzz/README.md" > "$fuzz/README.md.new"
  mv "$fuzz/README.md.new" "$fuzz/README.md"
}

# A unit reported slow or timed out may only have waited for the processor: the cycle runs at
# the lowest priority, and libFuzzer measures units by the clock. Each such input is run once
# more, counting its CPU time; one that takes less than half the limit is moved out of
# findings/ (into the work folder, named in the log) and not counted.
drop_load_findings() { # target marker
  local t=$1 limit cpu file
  limit=$(unit_timeout "$t")
  find "$fuzz/findings" -type f \( -name "$t-slow-unit-*" -o -name "$t-timeout-*" \) -newer "$2" -print |
    while read -r file; do
      /usr/bin/time -f '%U %S' -o "$work/$t.recheck" nice -n 19 "$build/bin/fuzz_$t" -timeout="$limit" \
          -rss_limit_mb="$(rss_limit "$t")" "$file" > /dev/null 2>&1 || continue
      cpu=$(awk '{ print $1 + $2 }' "$work/$t.recheck" | tail -n 1)
      if awk -v c="$cpu" -v l="$limit" 'BEGIN { exit !(c < l / 2) }'; then
        mv "$file" "$work/"
        echo "$(date -u +%H:%M:%S) $t: $(basename "$file") took ${cpu} s CPU when run again: load, not a finding"
      fi
    done
}

run_one() {
  local t=$1 corpus=$fuzz/corpus/$1 new=$work/$1.new merged=$work/$1.merged log=$work/$1.log
  mkdir -p "$corpus" "$fuzz/findings" "$work"
  rm -rf "$new" "$merged"
  mkdir -p "$new" "$merged"
  local before
  before=$(find "$fuzz/findings" -type f -name "$t-*" | wc -l)
  touch "$work/$t.started"
  # GNU time reports the CPU seconds of the fuzzer process; libFuzzer its executions.
  /usr/bin/time -f '%U %S' -o "$work/$t.time" nice -n 19 "$build/bin/fuzz_$t" \
      -max_total_time="$seconds" -max_len=$max_len -timeout="$(unit_timeout "$t")" -report_slow_units="$(unit_timeout "$t")" \
      -rss_limit_mb="$(rss_limit "$t")" -print_final_stats=1 -artifact_prefix="$fuzz/findings/$t-" "$new" "$corpus" > "$log" 2>&1 || true
  local cpu executions after
  cpu=$(awk '{ print $1 + $2 }' "$work/$t.time" | tail -n 1)
  executions=$(awk '/stat::number_of_executed_units:/ { print $2 }' "$log" | tail -n 1)
  mkdir -p "$fuzz/findings"  # mended findings are removed from it while a run goes on
  drop_load_findings "$t" "$work/$t.started"
  after=$(find "$fuzz/findings" -type f -name "$t-*" | wc -l)
  # The merge's own artifacts (inputs the run above already met) stay out of the checkout.
  nice -n 19 "$build/bin/fuzz_$t" -merge=1 -max_len=$max_len -timeout="$(unit_timeout "$t")" \
      -rss_limit_mb="$(rss_limit "$t")" -artifact_prefix="$work/$t-merge-" "$merged" "$corpus" "$new" >> "$log" 2>&1 || true
  # Keep the old corpus when the merge itself failed (an empty result means it did).
  if [ -n "$(ls -A "$merged")" ]; then
    rm -rf "$corpus.old"
    mv "$corpus" "$corpus.old" && mv "$merged" "$corpus" && rm -rf "$corpus.old"
  fi
  add_stats "$t" "${cpu:-0}" "${executions:-0}" "$((after - before))"
  write_readme_table
  echo "$(date -u +%H:%M:%S) $t: ${cpu:-0} s CPU, ${executions:-0} executions, $((after - before)) findings, $(ls "$corpus" | wc -l) inputs"
}

[ -f "$stats" ] || printf 'target\tcpu_seconds\texecutions\tfindings\truns\n' > "$stats"
done_rounds=0
while [ "$rounds" -eq 0 ] || [ "$done_rounds" -lt "$rounds" ]; do
  target=$(least_fuzzed)
  [ -n "$target" ] || { echo "no fuzz targets in $build/bin" >&2; exit 1; }
  run_one "$target"
  done_rounds=$((done_rounds + 1))
done
