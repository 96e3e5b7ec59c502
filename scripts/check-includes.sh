#!/usr/bin/env bash
# Checks the include rules of src/ (see docs/architecture.md); scripts/test.sh
# runs it before the tests. It fails when
#  - src/data includes a header of a subsystem folder;
#  - an engine file (any file under src/ outside a screens/ folder and
#    src/app) includes a header of a screens/ folder, or a Qt Widgets or Qt
#    Print Support header by its module path (the engine library does not
#    see their include folders, so <QWidget> and the like fail to build);
#  - the subsystem folders (src/<folder>) include each other in a cycle.
set -euo pipefail
cd "$(dirname "$0")/../src"

failed=0
complain() {
  echo "check-includes: $*" >&2
  failed=1
}

# One line per include of a file of ours: "FILE INCLUDED".
includes=$(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' --include='*.h' --include='*.cpp' . |
           sed -E 's|^\./||; s|:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*$| \1|')
is_screens() { [[ $1 == */screens/* || $1 == screens/* ]]; }

while read -r file included; do
  [ -n "$file" ] || continue
  from=${file%%/*}
  to=${included%%/*}
  if [ "$from" = data ] && [ "$to" != data ] && [ -d "$to" ] && [[ $included == */* ]]; then
    complain "$file includes $included: src/data includes no subsystem header"
  fi
  if [ "$from" != app ] && ! is_screens "$file" && is_screens "$included"; then
    complain "$file includes $included: engine code includes no screens header (put the file in a screens/ folder, or move the widget part there)"
  fi
done <<< "$includes"

while IFS=: read -r file _; do
  [ "${file%%/*}" = app ] || is_screens "$file" ||
    complain "$file includes a Qt Widgets or Print Support header: only screens/ folders may"
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(QtWidgets|QtPrintSupport)[/>]' \
           --include='*.h' --include='*.cpp' . | sed -E 's|^\./||')

# The folder graph: "FROM TO" for each include that crosses folders.
edges=$(while read -r file included; do
          from=${file%%/*}
          to=${included%%/*}
          if [ -n "$file" ] && [[ $included == */* ]] && [ "$from" != "$to" ] && [ -d "$to" ]; then
            echo "$from $to"
          fi
        done <<< "$includes" | sort -u)
if ! loops=$(tsort <<< "$edges" 2>&1 >/dev/null); then
  # tsort names the folders of each loop in order, each including the next
  # and the last the first; the first loop is shown.
  mapfile -t members < <(awk '/contains a loop/ { n++; next } n == 1 { sub(/^tsort: /, ""); print }' <<< "$loops")
  complain "the subsystem folders include each other in a cycle (${members[*]}); the includes that close it:"
  for ((k = 0; k < ${#members[@]}; ++k)); do
    from=${members[k]}
    to=${members[(k + 1) % ${#members[@]}]}
    while read -r file included; do
      if [ "${file%%/*}" = "$from" ] && [ "${included%%/*}" = "$to" ]; then echo "  $file -> $included"; fi
    done <<< "$includes" | awk 'NR <= 3; END { if (NR > 3) print "  ... and " NR - 3 " more" }' >&2
  done
fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "check-includes: the include rules hold"
