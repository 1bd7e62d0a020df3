# settings.sh: sourced by the scripts that need the settings a new install
# starts with: defaults/marvex-defaults.ini, overridden by the environment
# variables MARVEX_DB_USER and MARVEX_DB_PASSWORD.

settings_defaults="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/defaults/marvex-defaults.ini"

# ini_value <file> <section> <key>: the Windows profile rules (names without regard
# to case and blanks, first section and key win, ";" comments, quotes stripped).
ini_value() {
  [ -r "$1" ] || return 0
  awk -v s="$2" -v k="$3" '
    function trim(t) { gsub(/^[ \t]+|[ \t]+$/, "", t); return t }
    BEGIN { s = tolower(s); k = tolower(k) }
    { sub(/\r$/, "") }
    /^[ \t]*;/ { next }
    /^[ \t]*\[/ {
      name = $0; sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      inside = (!seen && tolower(trim(name)) == s); if (inside) seen = 1
      next
    }
    inside && index($0, "=") {
      i = index($0, "=")
      if (tolower(trim(substr($0, 1, i - 1))) != k) next
      v = trim(substr($0, i + 1)); q = substr(v, 1, 1)
      if (length(v) >= 2 && (q == "\"" || q == "'\''") && substr(v, length(v), 1) == q) v = substr(v, 2, length(v) - 2)
      print v; exit
    }' "$1"
}

# read_db_user: sets db_user to the database user of the settings; a name that
# is not a plain user name (it goes into SQL text) is refused with a message.
read_db_user() {
  if [ -n "${MARVEX_DB_USER+set}" ]; then db_user="$MARVEX_DB_USER"; else db_user="$(ini_value "$settings_defaults" Database User)"; fi
  [[ "$db_user" =~ ^[A-Za-z][A-Za-z0-9_\$]{0,30}$ ]] && return 0
  echo "$(basename "$0" .sh): the database user '$db_user' is not a plain user name (letters, digits, _ and \$)" >&2
  return 1
}
