#!/bin/sh
# Runs a test again as an ordinary user id. Root passes file-mode, link and lock cases by its
# rights alone, so under root these cases must also be seen to hold for a user; as a user the
# first run already did that, and this one is skipped.
set -eu
skip=77
if [ "$(id -u)" -ne 0 ]; then
  echo "Already running as an ordinary user; the first run covered it."
  exit $skip
fi
user_id=65534
if ! setpriv --reuid=$user_id --regid=$user_id --clear-groups test -x "$1"; then
  echo "User $user_id cannot reach $1 (a folder on its path is closed to others)."
  exit $skip
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown "$user_id:$user_id" "$home"
# The user gets a home and runtime folder of its own: root's are neither readable nor its own.
mkdir -m 0700 "$home/runtime"
chown "$user_id:$user_id" "$home/runtime"
HOME=$home XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home \
  XDG_CONFIG_HOME= XDG_STATE_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= \
  setpriv --reuid=$user_id --regid=$user_id --clear-groups "$@"
