#!/usr/bin/env bash
# Installs the build into a folder of its own and checks that the three completion scripts lie
# where bash-completion, zsh and fish look, and that bash reads its script and completes with it.
#   check-completions.sh <build folder>
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

failed=0
for file in share/bash-completion/completions/zorbel-extract \
  share/zsh/vendor-completions/_zorbel-extract \
  share/fish/vendor_completions.d/zorbel-extract.fish; do
  if [[ ! -s $root/usr/$file ]]; then
    echo "FAILED: no /usr/$file"
    failed=1
  fi
done
[[ $failed == 0 ]] || exit 1
grep -q '^#compdef zorbel-extract' "$root/usr/share/zsh/vendor-completions/_zorbel-extract" ||
  { echo "FAILED: the zsh script names no command"; exit 1; }
offered=$(bash --norc -c 'source "$1"; COMP_WORDS=(zorbel-extract ex); COMP_CWORD=1
  _zorbel_extract; echo "${COMPREPLY[*]}"' check "$root/usr/share/bash-completion/completions/zorbel-extract")
[[ $offered == export ]] || { echo "FAILED: bash offered \"$offered\" for \"ex\""; exit 1; }
