#!/usr/bin/env bash
# Cross-compiles the Win32 window layer, our fake chat program and their check with mingw-w64 and runs
# the check under Wine, in a throwaway prefix with Wine's null graphics driver (no display needed).
# usage: run-under-wine.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1
work=$2
cxx=x86_64-w64-mingw32-g++

missing=()
for tool in "$cxx" wine wineboot wineserver; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "win32_under_wine: ${missing[*]} not found. Install them with .ci/install-deps" \
       "(packages g++-mingw-w64-x86-64 wine64 wine), or configure with -DVARKONA_SKIP_WINE=ON" \
       "to leave this test out." >&2
  exit 1
fi

mkdir -p "$work"
launcher=()
command -v ccache >/dev/null && launcher=(ccache)
flags=(-std=c++20 -O1 -Wall -Wextra -Werror -DUNICODE -D_UNICODE -municode)
link=(-municode -static -static-libgcc -static-libstdc++)
compile() { "${launcher[@]}" "$cxx" "${flags[@]}" -I"$src/src" -c "$1" -o "$2"; }
compile "$src/tools/fakechat/fakechat.cpp" "$work/fakechat.o"
compile "$src/src/link/win32/Win32Windows.cpp" "$work/Win32Windows.o"
compile "$src/tests/win32/win32_windows_check.cpp" "$work/win32_windows_check.o"
"$cxx" "$work/fakechat.o" -mwindows "${link[@]}" -o "$work/fakechat.exe"
"$cxx" "$work/win32_windows_check.o" "$work/Win32Windows.o" "${link[@]}" -o "$work/win32_windows_check.exe"

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/varkona-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Only this prefix's wineserver is ended: other Wine sessions on the machine are left alone.
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# Without a display Wine cannot create windows until its null graphics driver is chosen; the server
# is restarted so every process of the run starts with it.
if ! timeout 180 wineboot -i >"$work/wineboot.log" 2>&1 ||
   ! timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >>"$work/wineboot.log" 2>&1; then
  echo "win32_under_wine: preparing the Wine prefix failed:" >&2
  cat "$work/wineboot.log" >&2
  exit 1
fi
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true

fakechat="Z:${work//\//\\}\\fakechat.exe"
timeout 120 wine "$work/win32_windows_check.exe" "$fakechat"
