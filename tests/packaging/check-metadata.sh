#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo and checks that each names the program
# and says what it does in English and in Chinese.
#   check-metadata.sh <desktop entry> <metainfo>
set -euo pipefail
desktop=$1 metainfo=$2

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/bootstrap installs it)"
    exit 77
  fi
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

failed=0
expect() { # <file> <extended regular expression> <what it means>
  if ! grep -Eq "$2" "$1"; then
    echo "FAILED: $3 ($1)"
    failed=1
  fi
}
expect "$desktop" '^Name=[A-Za-z]' 'an English name'
expect "$desktop" '^Name\[zh_CN\]=.*提取' 'a Chinese name'
expect "$desktop" '^Comment=[A-Za-z]' 'an English summary'
expect "$desktop" '^Comment\[zh_CN\]=' 'a Chinese summary'
expect "$metainfo" '<name>[A-Za-z]' 'an English name'
expect "$metainfo" '<name xml:lang="zh-CN">.*提取' 'a Chinese name'
expect "$metainfo" '<summary>[A-Za-z]' 'an English summary'
expect "$metainfo" '<summary xml:lang="zh-CN">' 'a Chinese summary'
exit $failed
