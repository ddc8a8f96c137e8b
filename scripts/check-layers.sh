#!/usr/bin/env bash
# Checks that no library includes a header of a library above it in the stack. The stack is the
# list RZ_LAYERS of the top CMakeLists.txt, lowest first; the README must show the same stack.
# A source under a layer's folder (or under tests/ and that folder) may include headers of its
# own layer and of the layers before it. Prints every offending include; exits 1 when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mapfile -t layers < <(awk '/^set\(RZ_LAYERS/{on=1; next} on && /\)/{exit} on {gsub(/[ \t]/, ""); if ($0 != "") print}' CMakeLists.txt)
if [ ${#layers[@]} -eq 0 ]; then
  echo "check-layers: no RZ_LAYERS list in CMakeLists.txt" >&2
  exit 1
fi

stack=$(printf '%s ← ' "${layers[@]}"); stack=${stack% ← }
if ! grep -qxF "    $stack" README.md; then
  echo "check-layers: the README does not show the stack of CMakeLists.txt:" >&2
  echo "    $stack" >&2
  exit 1
fi

# One awk pass over every include line: the layer of a path is the longest layer folder it lies in.
failed=0
git ls-files -co --exclude-standard -- '*.h' '*.cpp' | grep -v -E '^(build|tests/support)/' \
  | xargs -r grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' \
  | awk -v stack="${layers[*]}" '
      function layer_of(path,   i, best, len) {
        best = -1; len = 0
        for (i = 1; i <= n; i++)
          if (index(path, L[i] "/") == 1 && length(L[i]) > len) { best = i; len = length(L[i]) }
        return best
      }
      BEGIN { n = split(stack, L, " "); bad = 0 }
      {
        split($0, part, ":"); file = part[1]; line = part[2]
        match($0, /"[^"]+"/); header = substr($0, RSTART + 1, RLENGTH - 2)
        rel = file; sub(/^tests\//, "", rel)
        own = layer_of(rel); if (own < 0) next
        target = layer_of(header)
        if (target > own) {
          printf "%s:%s: includes \"%s\" of %s, above %s\n", file, line, header, L[target], L[own]
          bad = 1
        }
      }
      END { exit bad }' || failed=1

if [ $failed -ne 0 ]; then
  echo "check-layers: a library includes from a library above it (stack: $stack)" >&2
  exit 1
fi
echo "check-layers: every include stays within the stack"
