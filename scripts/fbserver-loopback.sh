#!/usr/bin/env bash
# fbserver-loopback.sh start|stop <state dir>
#
# A private Firebird server for the tests of the remote name form ("host/port:path").
# "start" runs Debian's server binary with a root folder of its own under <state dir>:
# its own firebird.conf (listening on 127.0.0.1 only, on a free port other than 3050),
# its own security database holding the database user of the settings, its own lock
# and temporary folders, so the embedded engine of other processes is not touched.
# It waits until the server listens and writes <state dir>/port and <state dir>/pid.
# A server left over from an earlier run on the same state dir is stopped first.
# "stop" ends the server and removes <state dir>; with no server and no state it
# does nothing.
#
# The user and password are those of the settings: MARVEX_DB_USER and
# MARVEX_DB_PASSWORD, else [Database] User and Password of defaults/marvex-defaults.ini.
# The password goes to the engine through a pipe only; it is never printed.
set -euo pipefail

usage() { echo "usage: $0 start|stop <state dir>" >&2; exit 2; }
fail() { echo "fbserver-loopback: $*" >&2; exit 1; }

[ $# -eq 2 ] || usage
action="$1"
[ -n "$2" ] || usage
state="$(realpath -m -- "$2")"
[ "$state" != "/" ] || fail "the state dir must not be /"
case "$state" in
  *\'* | *[[:space:]]*) fail "a quote or blank is not allowed in the state dir: $state" ;;
esac

. "$(dirname "$0")/settings.sh"
marker="$state/.fbserver-loopback"
root="$state/root"
start_wait_seconds=30
stop_wait_seconds=10
first_port=3055
last_port=3199

# The server binary and the installed root folder (plugins, intl, messages).
find_installation() {
  server_bin="$(dpkg -L firebird3.0-server 2>/dev/null | grep -E '/sbin/firebird$' | head -n 1 || true)"
  [[ -n "$server_bin" && -x "$server_bin" ]] ||
    fail "the Firebird server binary was not found (is firebird3.0-server installed? run scripts/setup.sh)"
  local intl
  intl="$(dpkg -L firebird3.0-server-core 2>/dev/null | grep -E '/firebird/[0-9.]+/intl$' | head -n 1 || true)"
  [[ -n "$intl" && -d "$intl" ]] || fail "the Firebird root folder was not found (firebird3.0-server-core)"
  fb_home="$(dirname "$intl")"
  isql="$(command -v isql-fb || true)"
  [ -n "$isql" ] || fail "isql-fb was not found (firebird3.0-utils)"
}

read_login() {
  read_db_user || exit 1
  if [ -n "${MARVEX_DB_PASSWORD+set}" ]; then db_password="$MARVEX_DB_PASSWORD"; else db_password="$(ini_value "$settings_defaults" Database Password)"; fi
  [ -n "$db_password" ] || fail "no database password (MARVEX_DB_PASSWORD or $settings_defaults)"
  [[ "$db_password" != *[[:cntrl:]]* ]] || fail "the database password holds a control character"
}

# The pids of servers running on this state dir's root folder.
server_pids() {
  local exe p
  while read -r exe; do
    p="${exe%/exe}"
    grep -qzxF "FIREBIRD=$root" "$p/environ" 2> /dev/null && echo "${p#/proc/}"
  done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -lname '*/firebird' 2> /dev/null)
  return 0
}

stop_servers() {
  local pids pid i
  pids="$(server_pids)"
  [ -n "$pids" ] || return 0
  for pid in $pids; do kill -TERM "$pid" 2> /dev/null || true; done
  for ((i = 0; i < stop_wait_seconds * 10; i++)); do
    pids="$(server_pids)"
    [ -n "$pids" ] || return 0
    sleep 0.1
  done
  for pid in $pids; do kill -KILL "$pid" 2> /dev/null || true; done
  for ((i = 0; i < 50; i++)); do
    [ -n "$(server_pids)" ] || return 0
    sleep 0.1
  done
  fail "the server on $state does not end (pids $(server_pids | tr '\n' ' '))"
}

# Removes the state dir, but only one this script made.
remove_state() {
  [ -e "$state" ] || return 0
  if [ ! -e "$marker" ] && [ -n "$(ls -A "$state" 2> /dev/null)" ]; then
    fail "$state is not a state dir of this script; it is left alone"
  fi
  rm -rf -- "$state"
}

# listening_sockets <port>: socket inodes listening on the port, any address.
listening_sockets() {
  local hex
  hex="$(printf '%04X' "$1")"
  awk -v p=":$hex" '$4 == "0A" && substr($2, length($2) - 4) == p { print $10 }' /proc/net/tcp /proc/net/tcp6 2> /dev/null
}

free_port() {
  local port
  for ((port = $1; port <= last_port; port++)); do
    [ -z "$(listening_sockets "$port")" ] && { echo "$port"; return 0; }
  done
  return 1
}

# Whether the process listens on 127.0.0.1:<port> itself.
owns_port() {
  local pid="$1" hex inode
  hex="$(printf '0100007F:%04X' "$2")"
  inode="$(awk -v a="$hex" '$4 == "0A" && $2 == a { print $10; exit }' /proc/net/tcp 2> /dev/null)"
  [ -n "$inode" ] && [ -n "$(find "/proc/$pid/fd" -lname "socket:\[$inode\]" 2> /dev/null | head -n 1)" ]
}

write_config() {
  local port="$1" entry
  for entry in "$fb_home"/*; do
    case "$(basename "$entry")" in
      firebird.conf | databases.conf | intl) ;;
      *) ln -sfn "$entry" "$root/$(basename "$entry")" ;;
    esac
  done
  # The character sets: the engine loads them from <root>/intl and refuses the
  # module when its real path lies elsewhere, so the library is copied, not linked.
  mkdir -p "$root/intl"
  for entry in "$fb_home"/intl/*; do
    [ -e "$root/intl/$(basename "$entry")" ] || cp -L "$entry" "$root/intl/"
  done
  cat > "$root/firebird.conf" << EOF
# Private test server: loopback only, its own security database and folders.
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
ServerMode = Super
AuthServer = Srp
UserManager = Srp
SecurityDatabase = $root/security3.fdb
TempDirectories = $state/tmp
UdfAccess = None
EOF
  cat > "$root/databases.conf" << EOF
security.db = $root/security3.fdb
{
	RemoteAccess = false
}
EOF
}

# The private security database and the database user, on the embedded engine.
# The user administers the server, as in a server install: the data module asks
# the service manager which database files are attached.
make_security_database() {
  local out
  out="$("$isql" -q -b 2>&1 <<< "CREATE DATABASE '$root/security3.fdb' USER 'SYSDBA';")" ||
    fail "cannot create the security database: $out"
  local quoted="${db_password//\'/\'\'}"
  out="$(printf "CREATE USER %s PASSWORD '%s' GRANT ADMIN ROLE USING PLUGIN Srp;\nCREATE GLOBAL MAPPING MARVEX_ADMIN USING PLUGIN Srp FROM USER %s TO ROLE RDB\$ADMIN;\nCOMMIT;\n" "$db_user" "$quoted" "$db_user" |
    "$isql" -q -b -user SYSDBA "$root/security3.fdb" 2>&1)" ||
    fail "cannot create the database user $db_user: ${out//"$db_password"/(password)}"
}

start() {
  find_installation
  read_login
  stop_servers
  remove_state
  mkdir -p "$root" "$state/lock" "$state/tmp"
  : > "$marker"
  export FIREBIRD="$root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp"
  write_config "$first_port"
  make_security_database

  local port=$((first_port - 1)) pid i
  for _ in 1 2 3; do
    port="$(free_port $((port + 1)))" || fail "no free port in $first_port..$last_port"
    write_config "$port"
    setsid "$server_bin" < /dev/null > "$state/server.out" 2>&1 &
    pid=$!
    echo "$pid" > "$state/pid"
    for ((i = 0; i < start_wait_seconds * 10; i++)); do
      if owns_port "$pid" "$port"; then
        echo "$port" > "$state/port"
        echo "fbserver-loopback: Firebird server $pid listens on 127.0.0.1:$port (user $db_user)"
        return 0
      fi
      kill -0 "$pid" 2> /dev/null || break
      sleep 0.1
    done
    # Not listening in time: the port was taken meanwhile, or the server failed.
    stop_servers
  done
  fail "the server did not listen on 127.0.0.1 within ${start_wait_seconds}s; its output: $(cat "$state/server.out" 2> /dev/null); see also the Firebird log under /var/log/firebird"
}

case "$action" in
  start) start ;;
  stop) stop_servers; remove_state ;;
  *) usage ;;
esac
