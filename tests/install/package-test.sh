#!/bin/sh
# Builds the Debian package from a build tree, checks what it holds and what it depends on,
# unpacks it and starts both programs from there as an ordinary user who cannot write the
# program folder, as after `apt install` of the package.
#   package-test.sh BUILD_DIR VERSION VKATOOL
set -eu
build=$1
version=$2
vkatool=$3

fail() {
  echo "package test: $*" >&2
  exit 1
}
for tool in cpack cmake dpkg-deb dpkg-shlibdeps file iconv setpriv; do
  command -v "$tool" >/dev/null || fail "$tool is missing (.ci/install-deps installs it)"
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
# A folder of our own for cpack's staging, so a parallel test run cannot meet it.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/varkona_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# What the package holds: the program folder under /opt/varkona, launchers and icons, nothing else.
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\.||; s|/$||' | sort >"$work/files"
opt=/opt/varkona
for path in $opt/Varkona $opt/VKA_DIY卡片制作工具 $opt/VKA_DIY卡片功能使用说明.TXT $opt/攻击自定语.txt \
  $opt/data/sysdata.dll $opt/data/allcards.dll $opt/data/config.dll $opt/data/forbid.dll $opt/data/diycards.dll \
  $opt/data/vkaconfig.ini $opt/data/deck $opt/data/diyimg $opt/data/image $opt/data/frm \
  /usr/share/applications/varkona.desktop /usr/share/applications/varkona-diy.desktop \
  /usr/share/icons/hicolor/48x48/apps/varkona.png /usr/share/icons/hicolor/64x64/apps/varkona.png \
  /usr/share/icons/hicolor/128x128/apps/varkona.png /usr/share/icons/hicolor/256x256/apps/varkona.png \
  /usr/share/icons/hicolor/scalable/apps/varkona.svg /usr/share/icons/hicolor/48x48/apps/varkona-diy.png \
  /usr/share/icons/hicolor/256x256/apps/varkona-diy.png /usr/share/icons/hicolor/scalable/apps/varkona-diy.svg; do
  grep -qxF "$path" "$work/files" || fail "the package lacks $path"
done
stray=$(grep -vE '^(|/opt|/usr|/usr/share|/usr/share/applications|/usr/share/icons|/usr/share/icons/hicolor(/.*)?|/opt/varkona(/.*)?|/usr/share/applications/varkona(-diy)?\.desktop)$' "$work/files" || true)
[ -z "$stray" ] || fail "unexpected files in the package: $stray"
leftover=$(grep -E 'runtimelog\.log|\.vkqsav$|TempSave\.txt' "$work/files" || true)
[ -z "$leftover" ] || fail "the package carries files of a run: $leftover"

# Dependencies: Debian's Qt 6 runtime and what it stands on, as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for qt in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6; do
  echo "$depends" | grep -qE "(^|, )$qt( |,|$)" || fail "no dependency on $qt"
done
for dep in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
  case $dep in
  libqt6*|libc6|libstdc++6|libgcc-s1) ;;
  *) fail "unexpected dependency $dep" ;;
  esac
done
dpkg-deb -I "$deb" | grep -q '^ Architecture: amd64$' || fail "not an amd64 package"

# `cmake --install` lays out the same folder (the package's programs are stripped).
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
dpkg -x "$deb" "$work/root"
program="$work/root$opt"
(cd "$work/prefix" && find . | sort) >"$work/installed"
(cd "$program" && find . | sort) >"$work/packaged"
diff "$work/installed" "$work/packaged" >&2 || fail "cmake --install and the package differ in their files"
diff -r -x Varkona -x VKA_DIY卡片制作工具 "$work/prefix" "$program" >&2 || fail "cmake --install and the package differ"
# ...and the build's own folder has each of those files.
missing=$( (cd "$build/varkona" && find . | sort) | comm -13 - "$work/installed")
[ -z "$missing" ] || fail "build/varkona lacks what the installation has: $missing"
[ "$("$vkatool" verify "$program")" = ok ] || fail "the packaged data does not pass the start-up checks"

# An ordinary user who cannot write the program folder. Root writes anywhere, so under root the
# programs run as nobody; either way the folder is proved unwritable before the run.
chmod -R a-w "$program"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home" "$work/runtime"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
  as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
  chown nobody:nogroup "$home" "$work/runtime"
fi
chmod 700 "$work/runtime"
run() {
  $as_user env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$@"
}
if run sh -c 'touch "$1/probe"' probe "$program" 2>/dev/null; then
  fail "the program folder is writable for the test user, so the read-only case cannot be tested"
fi
(cd "$program" && find . -printf '%p %s %T@\n' | sort) >"$work/before"

perUser="$home/.local/share/varkona"
out=$(run "$program/Varkona" /check --quit-at-welcome 2>&1) || fail "Varkona did not reach the welcome screen: $out"
[ "$out" = "welcome screen shown" ] || fail "Varkona said: $out"
[ -d "$perUser" ] || fail "no per-user folder $perUser"
[ "$("$vkatool" verify "$perUser")" = ok ] || fail "the per-user folder's data does not pass the start-up checks"
log=$(iconv -f GBK -t UTF-8 "$perUser/runtimelog.log")
echo "$log" | grep -qF "个人文件夹：$perUser" || fail "the run log does not name the per-user folder: $log"
echo "$log" | grep -qF "禁限卡表检查。" || fail "the run log does not reach the welcome screen: $log"
[ -f "$perUser/data/vkaconfig.ini" ] || fail "the settings were not written in the per-user folder"
[ ! -e "$perUser/Varkona" ] || fail "the programs were copied into the per-user folder"
(cd "$program" && find . -printf '%p %s %T@\n' | sort) >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the program folder changed"

# A second start keeps the player's own deck; the card maker starts from the package too.
printf '[x]\r\n' >"$work/deck"
run sh -c 'cp "$1" "$2"' cp "$work/deck" "$perUser/data/deck/我的卡组.deck"
out=$(run "$program/Varkona" --quit-at-welcome 2>&1) || fail "the second start failed: $out"
cmp -s "$work/deck" "$perUser/data/deck/我的卡组.deck" || fail "the second start changed the player's deck"
out=$(echo state | run "$program/VKA_DIY卡片制作工具" --script "$program" - 2>&1) \
  || fail "the card maker did not start: $out"
echo "ok"
