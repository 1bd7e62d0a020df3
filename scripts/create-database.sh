#!/usr/bin/env bash
# create-database.sh <database file> <sql file>...
# Creates an empty database with the suite's character set (SJIS_0208, dialect 3)
# on the embedded engine and runs the SQL files into it in order. The SQL files
# are UTF-8 in the repository and are converted to Shift-JIS (CP932) on the way
# in. The first failing statement stops the run; the half-built file is removed.
# The owner is the database user of the settings (MARVEX_DB_USER, else
# defaults/marvex-defaults.ini).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 <database file> [sql file]..." >&2
  exit 2
fi
db="$1"; shift
case "$db" in
  *\'*) echo "create-database: a quote is not allowed in the path: $db" >&2; exit 2 ;;
esac
if [ -e "$db" ]; then
  echo "create-database: $db exists already" >&2
  exit 1
fi
for f in "$@"; do
  [ -r "$f" ] || { echo "create-database: cannot read $f" >&2; exit 1; }
done

. "$(dirname "$0")/settings.sh"
read_db_user || exit 2
mkdir -p "$(dirname "$db")"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
{
  echo "SET SQL DIALECT 3;"
  echo "SET NAMES SJIS_0208;"
  echo "SET BAIL ON;"
  echo "CREATE DATABASE '$db' USER '$db_user' PAGE_SIZE 8192 DEFAULT CHARACTER SET SJIS_0208;"
  for f in "$@"; do
    iconv -f UTF-8 -t CP932 "$f"
    echo
    # a script may leave SET TERM changed; every file starts with ';' again
    echo "COMMIT;"
  done
} > "$script"

if ! isql-fb -q -b -i "$script" > /dev/null 2> "$script.err"; then
  iconv -f CP932 -t UTF-8 -c "$script.err" >&2 || cat "$script.err" >&2
  rm -f "$script.err" "$db"
  echo "create-database: failed to create $db" >&2
  exit 1
fi
rm -f "$script.err"
