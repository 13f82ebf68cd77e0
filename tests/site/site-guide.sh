#!/usr/bin/env bash
# The README's site guide ("One server, twenty workstations") followed step by step, as the site's
# administrator and a clerk would, on a throw-away PostgreSQL server of its own (password logins over
# TCP, as pg_hba.conf has them on a site):
#   site-guide.sh BUILD_BIN_DIR
# Exits 77 (skipped) without the server binaries of the Debian package postgresql.
set -euo pipefail
BIN="$(cd "$1" && pwd)"
PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
if [ -z "$PGBIN" ] || [ ! -x "$PGBIN/initdb" ]; then
    echo "PostgreSQL server binaries not installed (Debian package postgresql): skipped"
    exit 77
fi
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorne-site.XXXXXX")"
PGDIR="$WORK/pg"
mkdir "$PGDIR"
chmod 711 "$WORK"
# initdb refuses root: the server runs as nobody then.
as_server=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$PGDIR"
    as_server=(runuser -u nobody --)
fi
cleanup() {
    "${as_server[@]}" "$PGBIN/pg_ctl" -D "$PGDIR/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FALHOU: $*" >&2; exit 1; }

PORT="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"${as_server[@]}" "$PGBIN/initdb" -D "$PGDIR/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
    --encoding=UTF8 --locale=C --lc-ctype=C.UTF-8 --no-sync >/dev/null
"${as_server[@]}" "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/server.log" -w \
    -o "-p $PORT -c listen_addresses=127.0.0.1 -c unix_socket_directories=$PGDIR -c fsync=off -c lc_messages=C" start >/dev/null
as_postgres() { "$PGBIN/psql" -h "$PGDIR" -p "$PORT" -U postgres -v ON_ERROR_STOP=1 -qAt "$@"; }

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The programs speak the workstation's language: the guide reads them as a Portuguese one does.
export LC_ALL=C.UTF-8
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$HOME"
cd "$HOME"
SERVER="127.0.0.1:$PORT"

# 1. The server: the ERP's administrator login, then the ERP database with the role password.
as_postgres -c "CREATE ROLE vorne_admin LOGIN CREATEDB CREATEROLE PASSWORD 'Admin-1'"
VORNE_PG_PASSWORD=Admin-1 VORNE_ROLE_PASSWORD=Papel77 "$BIN/vorne-sql" --demo "postgresql://vorne_admin@$SERVER/erp" \
    || fail "vorne-sql --demo"

# 2. A login per clerk, member of vorne_user; one left out of it is refused.
as_postgres -c "CREATE ROLE maria LOGIN PASSWORD 'Maria-1' IN ROLE vorne_user"
as_postgres -c "CREATE ROLE jose LOGIN PASSWORD 'Jose-1'"
VORNE_PG_PASSWORD=Jose-1 "$BIN/vorne-sql" "postgresql://jose@$SERVER/erp" "SELECT NOME FROM VORNE_MAT.FAMILIA" >/dev/null 2>"$WORK/jose" \
    && fail "a login outside vorne_user read the ERP"
grep -q "permission denied for schema vorne" "$WORK/jose" || fail "jose: $(cat "$WORK/jose")"

# 4. The clerk's workstation: the login's password and the role password in the clerk's own vorne.conf.
mkdir -p "$XDG_CONFIG_HOME/vorne"
printf '[vorne]\npg_password = Maria-1\nrole_password = Papel77\n' > "$XDG_CONFIG_HOME/vorne/vorne.conf"
chmod 600 "$XDG_CONFIG_HOME/vorne/vorne.conf"
CLERK="postgresql://maria@$SERVER/erp"
# Read whole before it is searched: grep -q would stop reading at the first match and, under
# pipefail, the host's write to a closed pipe would fail the line now and then.
grep -q "^1001 " <<< "$("$BIN/vorne-host" --list-bills "$CLERK")" || fail "vorne-host --list-bills"
"$BIN/vorne-host" --demo "$CLERK" >/dev/null || fail "vorne-host --demo"
# The role statement the library sends when it logs in by itself, with the configured password.
printf 'SET ROLE VORNE_USER IDENTIFIED BY Papel77;\nSELECT COUNT(*) N FROM VORNE_FIS.EMPRESA;\n' \
    | "$BIN/vorne-sql" "$CLERK" >"$WORK/role" 2>&1 || fail "SET ROLE as a clerk: $(cat "$WORK/role")"

# 5. Printers: the printer bytes a raw queue passes on unchanged (lp -d QUEUE -o raw FILE).
"$BIN/vorne-host" --print quelmar --bills 1001 --out saida/ctrc.prn "$CLERK" >/dev/null || fail "vorne-host --print"
[ -s saida/ctrc.prn ] || fail "no printer bytes"

# 6. Backup and restore, as the administrator login.
export PGHOST=127.0.0.1 PGPORT="$PORT" PGUSER=vorne_admin PGPASSWORD=Admin-1
"$PGBIN/pg_dump" -Fc -f erp.dump erp
"$BIN/vorne-sql" "$CLERK" "UPDATE VORNE_MAT.FAMILIA SET NOME = 'Depois do backup' WHERE CODIGO_FAMILIA = 1" >/dev/null
"$PGBIN/pg_restore" --clean --if-exists -d erp erp.dump
grep -q "Depois do backup" <<< "$("$BIN/vorne-sql" --csv "$CLERK" "SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 1")" \
    && fail "the restore kept the change made after the backup"
grep -q "^1001 " <<< "$("$BIN/vorne-host" --list-bills "$CLERK")" || fail "vorne-host after the restore"

# 7. Upgrades: creating the ERP again over it changes nothing.
VORNE_PG_PASSWORD=Admin-1 VORNE_ROLE_PASSWORD=Papel77 "$BIN/vorne-sql" --create "postgresql://vorne_admin@$SERVER/erp" 2>"$WORK/again" \
    && fail "--create over an existing ERP"
grep -q "já contém o ERP" "$WORK/again" || fail "$(cat "$WORK/again")"
echo "guia de instalação: ok"
