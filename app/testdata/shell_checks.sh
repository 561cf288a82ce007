# Sourced by the shell runs that read their own output files (needs $work): fail counts a failure,
# expect and reject look for a text in a file under $work; the run ends with `exit $((failures > 0))`.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect() {  # expect <file> <text>
  grep -qF -- "$2" "$work/$1" || fail "$1 lacks \"$2\""
}
reject() {  # reject <file> <text>
  if grep -qF -- "$2" "$work/$1"; then fail "$1 has \"$2\""; fi
}
