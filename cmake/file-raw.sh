#!/bin/sh
# `file` for CPack's Debian generator: it runs `file` in the C locale, which writes the card
# maker's Chinese name as octal escapes that dpkg-shlibdeps then cannot find. -r keeps names raw.
exec file -r "$@"
