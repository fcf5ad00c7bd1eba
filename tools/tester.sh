#!/usr/bin/env bash
# Installs what the tests need, builds both configurations and runs every test headless:
# unit and end-to-end tests, the resource check, the unit tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the loading-screen thread test under ThreadSanitizer.
set -euo pipefail
depot=$(cd "$(dirname "$0")/.." && pwd)
"$depot/tools/installer_dependances.sh" tests
coeurs=$(nproc)

configurer() {  # folder, extra cmake arguments...
  local dossier=$1; shift
  cmake -S "$depot" -B "$depot/$dossier" -G Ninja "$@" >/dev/null
}

echo "== Build: release and debug configurations, tests"
configurer build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$depot/build-tests" -j "$coeurs"
echo "== Build: unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configurer build-asan -DCMAKE_BUILD_TYPE=Debug -DVORTHALUNDER_SANITIZE=address,undefined -DVORTHALUNDER_TESTS_BOUT_EN_BOUT=OFF
cmake --build "$depot/build-asan" -j "$coeurs"
echo "== Build: loading-screen thread test under ThreadSanitizer"
configurer build-tsan -DCMAKE_BUILD_TYPE=Debug -DVORTHALUNDER_SANITIZE=thread
cmake --build "$depot/build-tsan" -j "$coeurs" --target tests_e2e

# A virtual display of our own, on a free number, stopped on the way out.
numero_affichage=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$numero_affichage" 2>/dev/null &
pid_xvfb=$!
trap 'kill $pid_xvfb 2>/dev/null || true; rm -f "$numero_affichage"' EXIT
for _ in $(seq 100); do [ -s "$numero_affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$numero_affichage")"
echo "== Virtual display $DISPLAY"
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$depot/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=suppressions=$depot/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1

echo "== Tests under sanitizers"
(cd "$depot/build-asan" && ctest -j "$coeurs" --output-on-failure)
(cd "$depot/build-tsan" && ctest -j "$coeurs" --output-on-failure -R 'ChargementFil')
echo "== Tests"
(cd "$depot/build-tests" && ctest -j "$coeurs" --output-on-failure)
