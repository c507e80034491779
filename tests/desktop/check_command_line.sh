#!/usr/bin/env bash
# Runs the program with each command-line option it answers and checks status and output.
#   check_command_line.sh PROGRAM
set -uo pipefail
program="$1"
expected_version="Periodic Table (mini) v2.6 (July 15th 2006)"
failures=0
out="$(mktemp)" err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

# run EXPECTED_STATUS ARGS...: runs the program, fails when the exit status differs
run() {
    local expected="$1"; shift
    timeout 60 "$program" "$@" >"$out" 2>"$err"
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: '$*' exited with $status, expected $expected"; cat "$err"
        failures=$((failures + 1))
        return 1
    fi
}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --version and --help are answered before any window system is needed.
for option in --version -v; do
    if run 0 "$option" && [ "$(cat "$out")" != "$expected_version" ]; then
        fail "'$option' printed '$(cat "$out")'"
    fi
done
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version >"$out" 2>"$err"; then
    [ "$(cat "$out")" = "$expected_version" ] || fail "--version without a display printed '$(cat "$out")'"
else
    fail "--version without a display failed: $(cat "$err")"
fi
if run 0 --help; then
    grep -q '^Usage: periodic-table-mini \[OPTION\]' "$out" || fail "--help printed no usage line"
    grep -q -- '--version' "$out" || fail "--help does not mention --version"
    grep -q -- '--state TEMPERATURE' "$out" || fail "--help does not mention --state"
    grep -q -- '--molar-mass FORMULA' "$out" || fail "--help does not mention --molar-mass"
fi

# --state reads the data folder beside the program and needs no window system.
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --state 300 >"$out" 2>"$err"; then
    [ "$(sed -n 1s/:.*//p "$out"; sed -n 2s/:.*//p "$out"; sed -n 3s/:.*//p "$out"; sed -n 4s/:.*//p "$out")" \
        = "$(printf 'solid\nliquid\ngas\nunknown')" ] || fail "--state 300 printed: $(cat "$out")"
    grep -qx 'liquid: Br Hg' "$out" || fail "--state 300: bromine and mercury are not the liquids: $(cat "$out")"
    grep -q '^gas: H He N O F Ne Cl Ar' "$out" || fail "--state 300: the gases are wrong: $(cat "$out")"
    grep -q '^solid: .* Fe ' "$out" || fail "--state 300: iron is not solid: $(cat "$out")"
else
    fail "--state 300 failed: $(cat "$err")"
fi
if run 0 --state "-40 °C"; then
    # 233 K: chlorine melts at 172 K and boils at 239 K, mercury melts at 234 K.
    grep -qx 'liquid: Cl' "$out" || fail "--state -40 °C: chlorine is not the one liquid: $(cat "$out")"
fi
# The data folder holds no atomic weights: --molar-mass says so and fails.
if run 1 --molar-mass H2O; then
    grep -qF "atomic weights" "$err" || fail "--molar-mass did not say why it failed: $(cat "$err")"
    [ ! -s "$out" ] || fail "--molar-mass wrote to standard output: $(cat "$out")"
fi
if run 2 --molar-mass "Ca(OH"; then
    grep -qF "Unbalanced bracket at position 3." "$err" || fail "--molar-mass Ca(OH said: $(cat "$err")"
fi

# Wrong arguments: a message on standard error, nothing on standard output, status 2, and no
# window (the run ends at once).
check_error() {
    local message="$1"; shift
    if run 2 "$@"; then
        grep -qF "$message" "$err" || fail "'$*' did not say \"$message\": $(cat "$err")"
        grep -qF -- "--help" "$err" || fail "'$*' did not point at --help"
        [ ! -s "$out" ] || fail "'$*' wrote to standard output: $(cat "$out")"
    fi
}
check_error "Unknown option 'bogus'." --bogus
check_error "Unexpected argument 'iron'." iron
check_error "is below absolute zero" --state=-300C
check_error "Type a temperature" --state warm
check_error "not both" --state 300 --molar-mass H2O
# Qt's own options are taken by Qt, so only the unknown one is reported.
check_error "Unknown option 'bogus'." -platform offscreen -reverse --bogus

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
