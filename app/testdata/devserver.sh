# Sourced by the shell runs that talk to the local server (needs $devserver and $work):
# start_devserver [server arguments] starts roomlife-devserver on a free port, its output in
# $work/devserver.out and .err, sets server_pid and port, and stops the server by its process id when
# the run ends; the run fails at once when the server does not start.
start_devserver() {
  "$devserver" --port 0 "$@" > "$work/devserver.out" 2> "$work/devserver.err" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null' EXIT
  port=
  for _ in $(seq 100); do
    port=$(sed -n 's/^roomlife-devserver: listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$work/devserver.out")
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "FAIL: the dev server did not start" >&2; cat "$work/devserver.err" >&2; exit 1; }
}
