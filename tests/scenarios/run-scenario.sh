#!/usr/bin/env bash
# Runs one scenario through the real host (vorne-host-scenario) and plug-in on a new demo database of its own:
#   run-scenario.sh BUILD_BIN_DIR SCENARIO_FILE
# Lines of the scenario read here before it runs:
#   # host-options: ...            options for vorne-host (--load-before-app, --language 2, ...)
#   # setup: ini-directory         a directory named traducaodevexpress.ini beside the host
#   # env: NAME=VALUE              an environment variable of the host (LC_ALL=C.UTF-8, ...)
#   # setup: write-lock SECONDS    another writer holds the database's write lock from before the
#                                  host starts until SECONDS later
#   # restart                      ends the host here and starts it again on the same database and
#                                  user settings for the steps that follow (what is kept across sessions)
# Outputs of the scenario (screenshots, printed files) land in its work folder, kept under
# VORNE_SCENARIO_KEEP when that names a folder.
set -euo pipefail
BIN="$(cd "$1" && pwd)"
SCENARIO="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
NAME="$(basename "$SCENARIO" .scn)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorne-scenario-$NAME.XXXXXX")"
LOCKER=""
trap 'if [ -n "$LOCKER" ]; then kill "$LOCKER" 2>/dev/null || true; fi; rm -rf "$WORK"' EXIT

export VORNE_ROLE_PASSWORD="Rcenario$$"
export XDG_CONFIG_HOME="$WORK/config"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$BIN/vorne-sql" --demo "$WORK/erp.db" "SELECT 1 FROM DUAL" > /dev/null

HOST="$BIN/vorne-host-scenario"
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
    HOST="$WORK/host/bin/vorne-host-scenario"
fi

lock_seconds="$(sed -n 's/^# setup: write-lock *//p' "$SCENARIO" | head -1)"
if [ -n "$lock_seconds" ]; then
    python3 - "$WORK/erp.db" "$lock_seconds" "$WORK/locked" <<'PY' &
import pathlib, sqlite3, sys, time
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.execute("BEGIN IMMEDIATE")
connection.execute('UPDATE "VORNE.CONFIG_VORNE" SET CALCULO_FATURAMENTO = CALCULO_FATURAMENTO')
pathlib.Path(sys.argv[3]).touch()
time.sleep(float(sys.argv[2]))
connection.rollback()
PY
    LOCKER=$!
    until [ -e "$WORK/locked" ]; do sleep 0.05; done
fi

cd "$WORK"
status=0
# One run of the host per part between "# restart" lines.
awk -v dir="$WORK" 'BEGIN { part = 1; file = dir "/part1.scn" }
     /^# restart *$/ { close(file); part++; file = dir "/part" part ".scn"; next }
     { print > file }' "$SCENARIO"
for part in $(ls "$WORK"/part*.scn | sort -V); do
    "$HOST" --scenario "$part" "${options[@]}" "$WORK/erp.db" || status=$?
    [ "$status" -eq 0 ] || break
done
rm -f "$WORK"/part*.scn
if [ -n "${VORNE_SCENARIO_KEEP:-}" ]; then
    mkdir -p "$VORNE_SCENARIO_KEEP/$NAME"
    find "$WORK" -maxdepth 1 -type f ! -name 'erp.db*' -exec cp {} "$VORNE_SCENARIO_KEEP/$NAME/" \;
fi
exit "$status"
