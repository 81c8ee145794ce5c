#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file of the repository that names no licence the header of the
# REUSE conventions: its copyright holder and its licence as SPDX tags, in the
# comment style of its kind, after a first line that must stay first (#! or
# <?xml). Files that .reuse/dep5 covers and the licence texts are left alone.
# Safe to run again: a file that names a licence already is not touched. Fails,
# naming the file, where it knows no comment style; give the kind a style here
# or list the file in .reuse/dep5.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

record=cmake/TypeloomVersion.cmake
first_year=$(sed -n 's/^set(TYPELOOM_FIRST_YEAR \([0-9]\{4\}\))$/\1/p' "$record")
holder=$(sed -n 's/^set(TYPELOOM_COMPANY "\(.*\)")$/\1/p' "$record")
licence=$(sed -n 's/^set(TYPELOOM_LICENSE "\(.*\)")$/\1/p' "$record")
if [ -z "$first_year" ] || [ -z "$holder" ] || [ -z "$licence" ]; then
  echo "annotate-licence.sh: $record names no first year, company or licence" >&2
  exit 1
fi
# Spelt in pieces, so that the licence check does not take this script's own
# text for tags.
spdx=SPDX
copyright_tag="$spdx-FileCopyrightText:"
licence_tag="$spdx-License-Identifier:"
copyright="$copyright_tag $first_year-$(date +%Y) $holder"

# The Files: patterns of .reuse/dep5, one a line.
dep5_patterns() {
  [ -f .reuse/dep5 ] || return 0
  awk '/^Files:/ { files = 1; sub(/^Files:/, ""); print; next }
       /^[ \t]/ && files { print; next }
       { files = 0 }' .reuse/dep5 | tr -s ' \t' '\n' | sed '/^$/d'
}
mapfile -t covered < <(dep5_patterns)

in_dep5() {
  local pattern
  for pattern in "${covered[@]}"; do
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

# The comment around a header line of the file's kind, and whether an empty
# line parts the header from the text, as "prefix|suffix|gap". No gap in XML
# and in roff, where an empty line is text.
comment_style() {
  case $1 in
    *.cpp | *.h | *.h.in) echo '//||gap' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .gitignore | .clang-format | \
      *.desktop.in | *.ini) echo '#||gap' ;;
    *.md) echo '<!--| -->|gap' ;;
    *.xml | *.xml.in | *.conf.in | *.svg) echo '<!--| -->|' ;;
    *.[1-9] | *.[1-9].in) echo '.\"||' ;;
    *)
      # A script without an extension says what it is on its first line.
      if head -n 1 "$1" | grep -q '^#!'; then
        echo '#||gap'
      fi
      ;;
  esac
}

licence_of() {
  case $1 in
    # AppStream asks for metadata under a permissive licence; Typeloom's is CC0.
    *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo "$licence" ;;
  esac
}

annotate() {
  local file=$1 style prefix suffix gap header keep=0 first
  style=$(comment_style "$file")
  if [ -z "$style" ]; then
    echo "annotate-licence.sh: no comment style for $file; add one or list it in .reuse/dep5" >&2
    return 1
  fi
  IFS='|' read -r prefix suffix gap <<<"$style"
  header="$prefix $copyright$suffix"$'\n'"$prefix $licence_tag $(licence_of "$file")$suffix"
  first=$(head -n 1 "$file")
  case $first in
    '#!'* | '<?xml'*) keep=1 ;;
  esac
  local annotated
  annotated=$(mktemp)
  {
    if [ $keep -eq 1 ]; then
      printf '%s\n' "$first"
    fi
    printf '%s\n' "$header"
    if [ -n "$gap" ] && [ -n "$(sed -n "$((keep + 1))p" "$file")" ]; then
      printf '\n'
    fi
    tail -n +$((keep + 1)) "$file"
  } >"$annotated"
  # Keeps the file's own mode, its execute bits above all.
  cat "$annotated" >"$file"
  rm -f "$annotated"
  echo "annotated $file"
}

# Read whole before it runs, as bash reads a script while running it: this
# file may be one of those it rewrites.
main() {
  local status=0 file
  while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    case $file in
      LICENSES/* | .reuse/*) continue ;;
    esac
    in_dep5 "$file" && continue
    grep -q "$licence_tag" "$file" && continue
    annotate "$file" || status=1
  done < <(git ls-files -z --cached --others --exclude-standard)
  return $status
}
main "$@"
exit
