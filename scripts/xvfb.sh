# shellcheck shell=bash
# Sourced: a private Xvfb display, started here and stopped by vx_stop_xvfb.
# Xvfb picks a free display number itself and writes it to a pipe
# (-displayfd), so two runs never take the same one.
vx_start_xvfb() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  VX_XVFB_PID=$!
  local n=""
  read -r -t 30 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "could not start Xvfb" >&2
    vx_stop_xvfb
    return 1
  fi
  export DISPLAY=":$n"
}

vx_stop_xvfb() {
  if [ -n "${VX_XVFB_PID:-}" ]; then
    kill "$VX_XVFB_PID" 2>/dev/null || true
    wait "$VX_XVFB_PID" 2>/dev/null || true
    VX_XVFB_PID=""
  fi
}
