#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a profile holding only the settings record, seven values in their order:
# write_profile.sh CONFIG_HOME blackPlayer whitePlayer starter usePredefinedLevel searchDepth
#                  thinkOnOpponentsTime useOpeningBook
# With VIEW_TEXT set, the View switches' entry holds that text as well.
set -euo pipefail
dir=$1/vantrel
shift
hex=""
for v in "$@"; do hex+=$(printf '%02x000000' "$v"); done
mkdir -p "$dir"
view=""
if [ -n "${VIEW_TEXT:-}" ]; then
  view="Vantrel VIEW x$(printf '%s' "$VIEW_TEXT" | od -An -tx1 | tr -d ' \n')"$'\n'
fi
printf 'vantrel-profile 1\nVantrel SETTINGS x%s\n%send\n' "$hex" "$view" > "$dir/profile"
