#!/usr/bin/env bash
# Checks that an executable carries the hardening of an optimised build:
# position independent, full RELRO (GNU_RELRO with BIND_NOW), stack canaries
# and the checked (fortified) C library calls. Exits non-zero, naming what is
# missing, otherwise.
#
# Usage: scripts/check-hardening.sh EXECUTABLE
set -euo pipefail

exe=${1:?usage: check-hardening.sh EXECUTABLE}
missing=()

# Captured first: grep -q stops reading early, which pipefail would count.
header=$(readelf -hW "$exe")
segments=$(readelf -lW "$exe")
dynamic=$(readelf -dW "$exe")
symbols=$(nm -D "$exe")
grep -q 'Type: *DYN' <<<"$header" || missing+=("PIE")
grep -q 'GNU_RELRO' <<<"$segments" || missing+=("RELRO")
grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || missing+=("BIND_NOW")
grep -q '__stack_chk_fail' <<<"$symbols" || missing+=("stack protector")
grep -Eq '__[a-z]+_chk@' <<<"$symbols" || missing+=("fortified calls")

if ((${#missing[@]} > 0)); then
  echo "check-hardening: $exe lacks: ${missing[*]}" >&2
  exit 1
fi
echo "check-hardening: $exe: PIE, full RELRO, stack protector, fortified calls"
