#!/usr/bin/env bash
# links convert --dedupe of a generated link file of 1,000,000 lines in GBK (one link in ten
# repeats an earlier one) beside LC_ALL=C sort -u of the same file's standard-form lines: time
# and peak memory of each, the median time of three runs and the largest peak. Twice: a file of
# mixed layouts (sections of the export's three layouts and runs of bare SHA1#size#name lines,
# about 333,000 links), and one of bare lines alone (a link a line).
#   bench/links-convert.sh [PROGRAM]   (default: the bench preset's zorbel-extract)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bench/src/program/zorbel-extract}
if [[ ! -x $program ]]; then
  echo "no program at $program; build it: cmake --preset bench && cmake --build --preset bench --target zorbel-extract" >&2
  exit 1
fi
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the file of `lines` lines: the layouts as the export writes them, name line, pick code
# and all, with `layouts` 4; bare lines alone with 1. Half the names are Chinese.
generate() {
  awk -v lines=1000000 -v layouts="$1" '
function line(text) { if (written++ < lines) printf "%s\r\n", text }
BEGIN {
  srand(24)
  header = "======== 以下为Zorbel标准提取式，使用方法见http://www.zorbel.example/help/extraction-format.html ========"
  split("电影 剧集 纪录片 音乐 照片 合集", words, " ")
  wide = "　　　"
  while (written < lines) {
    kind = (layouts == 1) ? 3 : sections++ % 4
    if (kind < 3) line(header)
    if (kind == 2) line("")
    for (row = 0; row < 500 && written < lines; ++row) {
      id = (links > 10 && rand() < 0.1) ? int(rand() * links) : links++
      sha1 = sprintf("%08X%08X%08X%08X%08X", id, (id * 2654435761) % 4294967296,
                     (id * 40503 + 17) % 4294967296, (id * 69069 + 1) % 4294967296,
                     (id * 1664525 + 1013904223) % 4294967296)
      size = (id * 7919) % 5000000000 + 1
      name = (id % 2) ? sprintf("file %d (%d%%) #%d.mkv", id, id % 100, id % 7) \
                      : sprintf("%s 第%d集 %s.mkv", words[id % 6 + 1], id, words[id % 5 + 2])
      form = sha1 "#" sprintf("%.0f", size) "#" name
      pick = sprintf("pc%09d", id)
      sizeText = sprintf("%.2fM", size / 1048576)
      if (kind == 3) { line(form); continue }
      separator = (kind == 0) ? "    " : wide
      line(name separator sizeText separator pick)
      if (kind == 2) line("")
      line(form)
      if (kind == 0) line("")
      if (kind == 1) line(" ")
      if (kind == 2) { line(""); line("") }
    }
    if (kind < 3) line("")
  }
}' | iconv -f UTF-8 -t GB18030 > "$work/links.txt"
  LC_ALL=C grep -aE '^[0-9A-F]{40}#' "$work/links.txt" | tr -d '\r' > "$work/forms.txt"
}

# Runs "$@" three times; prints the median wall and CPU (user + system) seconds and the largest
# peak in MiB. The CPU time says more than the wall time on a busy machine.
measure() {
  local walls=() cpus=() peak=0
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" > "$work/out" 2> "$work/err" ||
      { echo "failed: $* (exit $?)" >&2; tail -3 "$work/err" >&2; exit 1; }
    read -r wall user system kilobytes < "$work/time"
    walls+=("$wall")
    cpus+=("$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')")
    ((kilobytes > peak)) && peak=$kilobytes
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
  printf '%s s wall, %s s CPU, %s MiB peak' "$(median "${walls[@]}")" "$(median "${cpus[@]}")" \
    "$((peak / 1024))"
}

mib() { echo "$(($(stat -c %s "$1") / 1048576)) MiB"; }

for layouts in 4 1; do
  generate "$layouts"
  echo "$([[ $layouts == 4 ]] && echo "mixed layouts" || echo "bare lines"): $(wc -l < "$work/links.txt") lines, $(mib "$work/links.txt"); $(wc -l < "$work/forms.txt") standard-form lines, $(mib "$work/forms.txt")"
  echo "  zorbel-extract links convert --dedupe: $(measure "$program" links convert --dedupe --quiet "$work/links.txt")"
  links=$(wc -l < "$work/out")
  echo "  LC_ALL=C sort -u (standard-form lines): $(LC_ALL=C measure sort -u "$work/forms.txt")"
  echo "  links kept: $links; sort -u kept: $(wc -l < "$work/out")"
done
