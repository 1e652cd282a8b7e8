#!/usr/bin/env bash
# Builds each probe and checks that the build refuses those that reach past their layer: layers.sh BUILD TARGET:EXPECT...
# EXPECT is "refused" for a header that the layer must not see, "built" for one that it may, so that a probe which
# fails for another reason is noticed too.
set -uo pipefail
build=$1
shift
failed=0
for probe in "$@"; do
  target=${probe%%:*}
  expected=${probe##*:}
  if output=$(cmake --build "$build" --target "$target" 2>&1); then got=built; else got=refused; fi
  if [[ $got != "$expected" ]]; then
    printf '%s: expected %s, was %s\n%s\n' "$target" "$expected" "$got" "$output" | head -n 40 >&2
    failed=1
  elif [[ $got == refused ]] && ! grep -q "file not found" <<<"$output"; then
    printf '%s: refused, but not for the include\n%s\n' "$target" "$output" | head -n 40 >&2
    failed=1
  fi
done
exit $failed
