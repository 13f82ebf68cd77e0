#!/usr/bin/env bash
# Runs one scenario through the real host and plug-in on a new demo database of its own:
#   run-scenario.sh BUILD_BIN_DIR SCENARIO_FILE
# Lines of the scenario read here before it runs:
#   # host-options: ...            options for vorne-host (--load-before-app, --language 2, ...)
#   # setup: ini-directory         a directory named traducaodevexpress.ini beside the host
#   # env: NAME=VALUE              an environment variable of the host (LC_ALL=C.UTF-8, ...)
# Outputs of the scenario (screenshots, printed files) land in its work folder, kept under
# VORNE_SCENARIO_KEEP when that names a folder.
set -euo pipefail
BIN="$(cd "$1" && pwd)"
SCENARIO="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
NAME="$(basename "$SCENARIO" .scn)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorne-scenario-$NAME.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

export VORNE_ROLE_PASSWORD="Rcenario$$"
export XDG_CONFIG_HOME="$WORK/config"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$BIN/vorne-sql" --demo "$WORK/erp.db" "SELECT 1 FROM DUAL" > /dev/null

HOST="$BIN/vorne-host"
options=()
read -r -a options <<< "$(sed -n 's/^# host-options: *//p' "$SCENARIO" | head -1)"
while IFS= read -r assignment; do
    [ -n "$assignment" ] && export "$assignment"
done < <(sed -n 's/^# env: *//p' "$SCENARIO")
if grep -q '^# setup: ini-directory' "$SCENARIO"; then
    # A copy of the host in a folder of its own (the plug-in reads files beside the executable).
    mkdir -p "$WORK/host/bin"
    cp "$HOST" "$WORK/host/bin/"
    ln -s "$BIN/../lib" "$WORK/host/lib"
    mkdir "$WORK/host/bin/traducaodevexpress.ini"
    HOST="$WORK/host/bin/vorne-host"
fi

cd "$WORK"
status=0
"$HOST" --scenario "$SCENARIO" "${options[@]}" "$WORK/erp.db" || status=$?
if [ -n "${VORNE_SCENARIO_KEEP:-}" ]; then
    mkdir -p "$VORNE_SCENARIO_KEEP/$NAME"
    find "$WORK" -maxdepth 1 -type f ! -name 'erp.db*' -exec cp {} "$VORNE_SCENARIO_KEEP/$NAME/" \;
fi
exit "$status"
