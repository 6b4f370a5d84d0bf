# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive Windows programs under Wine with xdotool.
# wait_window NAME: prints the id of the first X window titled NAME, waiting
# up to two minutes for it (nothing when none shows).
wait_window() {
  local id=""
  for _ in $(seq 480); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.25
  done
  echo "$id"
}
