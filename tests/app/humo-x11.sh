#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window's smoke test (humo_x11) under a real X server: Xvfb with
# the openbox window manager, both from Debian's packages. Without them the
# test is skipped (status 77) with a message.
set -u
programa="$1"
for herramienta in Xvfb openbox; do
  if ! command -v "$herramienta" > /dev/null; then
    echo "SKIP: falta $herramienta (paquetes xvfb y openbox)"
    exit 77
  fi
done
carpeta=$(mktemp -d)
trap 'kill $wm $xvfb 2> /dev/null; wait 2> /dev/null; rm -rf "$carpeta"' EXIT
# Xvfb picks a free display and writes its number to the descriptor.
exec 3> "$carpeta/pantalla"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$carpeta/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$carpeta/pantalla" ] && break; sleep 0.1; done
if [ ! -s "$carpeta/pantalla" ]; then
  echo "SKIP: Xvfb no arrancó: $(cat "$carpeta/xvfb.log")"
  exit 77
fi
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"
openbox > "$carpeta/openbox.log" 2>&1 &
wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb "$programa"
