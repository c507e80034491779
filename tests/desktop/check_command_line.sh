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
    grep -q -- '--balance EQUATION' "$out" || fail "--help does not mention --balance"
    grep -q -- '--info ELEMENT' "$out" || fail "--help does not mention --info"
    grep -q -- '--isotope NUCLIDE' "$out" || fail "--help does not mention --isotope"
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
if run 0 --molar-mass "Ca(OH)2"; then
    [ "$(sed -n 1p "$out")" = "74.092 g/mol" ] || fail "--molar-mass Ca(OH)2 printed: $(cat "$out")"
    [ "$(sed -n '2,$s/ .*//p' "$out" | tr '\n' ' ')" = "Ca O H " ] || fail "--molar-mass Ca(OH)2 composition: $(cat "$out")"
fi
# --json: one JSON object on standard output.
json_check() {
    python3 -c "import json, sys; d = json.load(open(sys.argv[1])); sys.exit(0 if ($1) else 1)" "$out"
}
if run 0 --molar-mass H2O --json; then
    json_check "d['formula'] == 'H2O' and abs(d['molar_mass_g_mol'] - 18.015) < 0.001 and \
[c['symbol'] for c in d['composition']] == ['H', 'O'] and d['composition'][0]['count'] == 2" ||
        fail "--molar-mass H2O --json printed: $(cat "$out")"
fi
if run 0 --json --state 300; then
    json_check "d['temperature_K'] == 300 and d['liquid'] == ['Br', 'Hg'] and 'Fe' in d['solid'] and \
'N' in d['gas'] and isinstance(d['unknown'], list)" || fail "--state 300 --json printed: $(cat "$out")"
fi
# --info reads the data folder too, and finds an element by symbol, number or a name of any language.
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --info fe >"$out" 2>"$err"; then
    [ "$(sed -n 1,3p "$out")" = "$(printf 'Atomic number: 26\nSymbol: Fe\nName: Iron')" ] ||
        fail "--info fe printed: $(cat "$out")"
    grep -qx 'Melting point: 1811 K (1538 °C)' "$out" || fail "--info fe: no melting point line: $(cat "$out")"
else
    fail "--info fe failed: $(cat "$err")"
fi
if run 0 --info Eisen --json; then
    json_check "d['atomic_number'] == 26 and d['symbol'] == 'Fe' and d['shells'] == [2, 8, 14, 2] and \
d['discovered'] is None and d['estimated'] == []" || fail "--info Eisen --json printed: $(cat "$out")"
fi
if run 2 --info Unobtainium; then
    grep -qF "'Unobtainium' is not an element" "$err" || fail "--info Unobtainium said: $(cat "$err")"
    [ ! -s "$out" ] || fail "--info Unobtainium wrote to standard output: $(cat "$out")"
fi
# --balance needs no data folder and no window system.
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --balance "Fe + O2 -> Fe2O3" >"$out" 2>"$err"; then
    [ "$(cat "$out")" = "4 Fe + 3 O2 -> 2 Fe2O3" ] || fail "--balance Fe + O2 -> Fe2O3 printed: $(cat "$out")"
else
    fail "--balance without a display failed: $(cat "$err")"
fi
if run 0 --balance "MnO4- + Fe2+ + H+ → Mn2+ + Fe3+ + H2O(l)" --json; then
    json_check "d['equation'] == 'MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O(l)' and \
[(r['formula'], r['coefficient'], r['charge']) for r in d['reactants']] == [('MnO4-', 1, -1), ('Fe2+', 5, 2), ('H+', 8, 1)] and \
d['products'][2] == {'formula': 'H2O', 'coefficient': 4, 'charge': 0, 'state': 'l'}" ||
        fail "--balance --json printed: $(cat "$out")"
fi
if run 2 --balance "H2 + O2 -> H2O + H2O2"; then
    grep -qF "The equation balances in more than one way" "$err" || fail "--balance of two reactions said: $(cat "$err")"
    grep -qF "2 H2 + O2 → 2 H2O" "$err" || fail "--balance of two reactions did not show them: $(cat "$err")"
    [ ! -s "$out" ] || fail "--balance of two reactions wrote to standard output: $(cat "$out")"
fi
if run 2 --balance "H2O -> H2O2" --json; then
    grep -qF "The equation cannot be balanced" "$err" || fail "--balance H2O -> H2O2 said: $(cat "$err")"
fi
# --isotope reads the nuclides of the data folder and takes the spellings of the chart's search.
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --isotope C-14 >"$out" 2>"$err"; then
    [ "$(cat "$out")" = "$(printf 'Nuclide: C-14\nElement: Carbon (6)\nMass number: 14\nNeutrons: 8\nIsotopic mass: 14.00324199 u\nAbundance: none in nature\nHalf-life: 5,730 years (180701000000 s)\nDecay modes: B-')" ] ||
        fail "--isotope C-14 printed: $(cat "$out")"
else
    fail "--isotope C-14 failed: $(cat "$err")"
fi
for spelling in 14C "carbon 14" Kohlenstoff-14; do
    if run 0 --isotope "$spelling"; then
        grep -qx 'Nuclide: C-14' "$out" || fail "--isotope '$spelling' printed: $(cat "$out")"
    fi
done
if run 0 --isotope U235 --json; then
    json_check "d == {'symbol': 'U', 'mass_number': 235, 'neutrons': 143, 'isotopic_mass_u': 235.0439231, \
'abundance_percent': 0.72, 'half_life_s': d['half_life_s'], 'stable': False, 'decay_modes': ['A']} and \
d['half_life_s'] > 2e16" || fail "--isotope U235 --json printed: $(cat "$out")"
fi
if run 0 --json --isotope fe-56; then
    json_check "d['stable'] is True and d['half_life_s'] is None and d['decay_modes'] == [] and \
d['abundance_percent'] > 90" || fail "--isotope fe-56 --json printed: $(cat "$out")"
fi
for unknown in C-99 carbon Xx-14; do
    if run 2 --isotope "$unknown"; then
        grep -qF "'$unknown' is not a known nuclide" "$err" || fail "--isotope $unknown said: $(cat "$err")"
        [ ! -s "$out" ] || fail "--isotope $unknown wrote to standard output: $(cat "$out")"
    fi
done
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
check_error "Give only one of" --state 300 --molar-mass H2O
check_error "Give only one of" --info Fe --state 300
check_error "goes with --state, --molar-mass, --balance, --info or --isotope" --json
check_error "Give only one of" --balance "H2 -> H" --molar-mass H2O
check_error "Give only one of" --isotope C-14 --info C
# Qt's own options are taken by Qt, so only the unknown one is reported.
check_error "Unknown option 'bogus'." -platform offscreen -reverse --bogus
check_error "1,000 K could mean 1000 K or 1.000 K" --state "1,000 K"

# Every mistake is answered without a window system: no display, no platform chosen.
check_error_without_display() {
    local message="$1"; shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@" >"$out" 2>"$err"
    local status=$?
    if [ "$status" -ne 2 ]; then
        fail "'$*' without a display exited with $status, expected 2: $(cat "$err")"
    elif ! grep -qF -- "$message" "$err"; then
        fail "'$*' without a display did not say \"$message\": $(cat "$err")"
    fi
}
check_error_without_display "Missing value after '--info'." --info
check_error_without_display "Missing value after '--state'." --state
check_error_without_display "Missing value after '--molar-mass'." --molar-mass
check_error_without_display "Missing value after '--isotope'." --isotope
check_error_without_display "Unknown option 'bogus'." --bogus
check_error_without_display "Unknown option 'inf$(printf '\xd0\xbe')'." "--inf$(printf '\xd0\xbe')" Fe
check_error_without_display "Unknown option 'bogus'." -platform xcb --bogus

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
