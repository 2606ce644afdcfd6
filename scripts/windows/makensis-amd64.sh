#!/usr/bin/env bash
# makensis for a 64-bit Unicode installer: the target is chosen before the script is read
# (CPack's script has no place for it early enough).
exec makensis -XUnicode\ true -XTarget\ amd64-unicode "$@"
