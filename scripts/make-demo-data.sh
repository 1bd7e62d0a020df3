#!/usr/bin/env bash
# make-demo-data.sh <data root> [journal entries]
# Creates under <data root>/data the system database (qdaccdef.fdb), the
# file-manager database (qdfileman.fdb) and the demo company in the data
# folder 0001 (qdacc.fdb and its qdacc.ini), registered in the data list.
# Does nothing when the system database exists already. Everything is built
# in a work folder beside it and moved into place at the end; on failure
# nothing of it is left behind.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <data root> [journal entries]" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")/.." && pwd)"
root="$1"
entries="${2:-}"
data="$root/data"
system_db="$data/qdaccdef.fdb"
fileman_db="$data/qdfileman.fdb"
folder="$data/0001"

if [ -e "$system_db" ]; then
  exit 0
fi
for target in "$fileman_db" "$folder"; do
  if [ -e "$target" ]; then
    echo "make-demo-data: $target exists but $system_db does not; leaving $data alone" >&2
    exit 1
  fi
done

list() {   # the SQL files of a schema folder, in the order of its files.list
  local dir="$here/schema/$1"
  sed -e 's/[[:space:]]*$//' -e '/^$/d' -e "s|^|$dir/|" "$dir/files.list"
}

mkdir -p "$data"
work="$(mktemp -d "$data/.make-demo.XXXXXX")"
moved=()
cleanup() {
  local status=$?
  rm -rf "$work"
  if [ $status -ne 0 ]; then
    for m in "${moved[@]}"; do rm -rf "$m"; done
    echo "make-demo-data: failed; nothing was left in $data" >&2
  fi
}
trap cleanup EXIT

python3 "$here/schema/demo/make_demo.py" --data-folder "$folder" --out "$work/demo" \
  ${entries:+--entries "$entries"}

mkdir -p "$work/0001"
mapfile -t system_sql < <(list system)
mapfile -t company_sql < <(list company; list company/corporate)
mapfile -t fileman_sql < <(list fileman)
if [ ${#system_sql[@]} -eq 0 ] || [ ${#company_sql[@]} -eq 0 ] || [ ${#fileman_sql[@]} -eq 0 ]; then
  echo "make-demo-data: a schema list file is missing or empty" >&2
  exit 1
fi
bash "$here/scripts/create-database.sh" "$work/qdaccdef.fdb" "${system_sql[@]}" "$work/demo/register.sql"
bash "$here/scripts/create-database.sh" "$work/0001/qdacc.fdb" "${company_sql[@]}" "$work/demo/company.sql"
bash "$here/scripts/create-database.sh" "$work/qdfileman.fdb" "${fileman_sql[@]}"
cp "$work/demo/qdacc.ini" "$work/0001/qdacc.ini"

# The system database goes last: its presence means the set is complete.
for item in 0001 qdfileman.fdb qdaccdef.fdb; do
  mv "$work/$item" "$data/$item"
  moved+=("$data/$item")
done
echo "make-demo-data: created the system database and the demo company under $data"
