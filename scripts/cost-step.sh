#!/usr/bin/env bash
# Compiler and linker launcher of scripts/ci-cost.sh: runs one build step and appends
# "user system wall maxrss output" (seconds, kB) to the log named first. The CPU counts the compiler
# driver and everything it waited for (cc1plus, as, the linker).
#
#   cost-step.sh <log> <command...>
log=$1
shift
out=-
prev=
for arg in "$@"; do
    [ "$prev" = -o ] && out=$arg
    prev=$arg
done
times=$(mktemp)
status=0
/usr/bin/time -f '%U %S %e %M' -o "$times" "$@" || status=$?
printf '%s %s\n' "$(tail -1 "$times")" "$out" >>"$log"
rm -f "$times"
exit $status
