#!/usr/bin/env bash
# test-remote-database.sh <test executable> [gtest filter]
# Runs the tests of the remote (TCP) database form against a Firebird server of
# their own: Debian's server binary started on loopback with a private root
# folder (configuration, port, security database with a generated SYSDBA
# password, lock folder), stopped again when the tests end.
set -euo pipefail

tests="${1:?usage: $0 <test executable> [gtest filter]}"
filter="${2:-RemoteDatabase.*}"
server=/usr/sbin/firebird
fbroot=/usr/lib/x86_64-linux-gnu/firebird/3.0
if [ ! -x "$server" ]; then
  echo "test-remote-database: $server is missing (package firebird3.0-server; scripts/setup.sh installs it)" >&2
  exit 1
fi

root="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT

# A free port on loopback.
port=""
for candidate in $(shuf -i 30000-39999 -n 50); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port="$candidate"; break; fi
done
[ -n "$port" ] || { echo "test-remote-database: no free port" >&2; exit 1; }

for f in UDF firebird.msg lib plugins plugins.conf; do ln -s "$fbroot/$f" "$root/$f"; done
# The character sets: the server loads their module from intl/ below its root,
# and only from a file there, not through a link.
mkdir -p "$root/intl" "$root/lock" "$root/tmp"
cp "$fbroot/intl/libfbintl.so" "$root/intl/libfbintl.so"
cat > "$root/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
AuthServer = Srp
UserManager = Srp
ServerMode = Super
CONF
: > "$root/databases.conf"

password="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
export FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp"
printf "CREATE DATABASE '%s' USER SYSDBA;\nCREATE USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" \
  "$root/security3.fdb" "$password" > "$root/security.sql"
isql-fb -q -i "$root/security.sql" > /dev/null
rm -f "$root/security.sql"

"$server" > "$root/server.log" 2>&1 &
pid=$!
for _ in $(seq 1 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  sleep 0.1
done
if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "test-remote-database: the server did not start" >&2
  cat "$root/server.log" >&2
  exit 1
fi

# The tests themselves use the ordinary client configuration.
unset FIREBIRD FIREBIRD_LOCK FIREBIRD_TMP
export MARVEX_REMOTE_DB_HOST="localhost/$port" MARVEX_REMOTE_DB_USER=SYSDBA MARVEX_REMOTE_DB_PASSWORD="$password"
export QT_QPA_PLATFORM=offscreen
"$tests" --gtest_filter="$filter"
