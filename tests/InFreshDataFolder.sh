#!/bin/sh
# Runs a command with BREVANTO_DATA_DIR on a folder made for this run alone and removed after it,
# keeping the command's exit code: the game starts from a new player, and two test runs on one
# build tree never share a player.
folder=$(mktemp -d "${TMPDIR:-/tmp}/brevanto-test-XXXXXX") || exit 125
trap 'rm -rf "$folder"' EXIT
BREVANTO_DATA_DIR=$folder "$@"
