#!/usr/bin/env bash
# Writes a profile holding only the settings record, seven values in their order:
# write_profile.sh CONFIG_HOME blackPlayer whitePlayer starter usePredefinedLevel searchDepth
#                  thinkOnOpponentsTime useOpeningBook
set -euo pipefail
dir=$1/vantrel
shift
hex=""
for v in "$@"; do hex+=$(printf '%02x000000' "$v"); done
mkdir -p "$dir"
printf 'vantrel-profile 1\nVantrel SETTINGS x%s\nend\n' "$hex" > "$dir/profile"
