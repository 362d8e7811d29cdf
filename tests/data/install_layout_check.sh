#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build as a package would (prefix /usr, into a staging folder) and checks where
# the shell completion and the example settings land, and that no lock file is installed: a
# lock is a grown-up's choice, never the package's.
#   install_layout_check.sh CMAKE BUILD_FOLDER
set -eu
cmake=$1 build=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null
failed=0
for file in etc/plomet/plomet.conf usr/share/bash-completion/completions/plomet \
            usr/share/doc/plomet/examples/lock.conf.example usr/share/man/man6/plomet.6.gz; do
  if [ ! -f "$stage/$file" ]; then
    echo "not installed: /$file" >&2
    failed=1
  fi
done
found=$(find "$stage" -name lock.conf)
if [ -n "$found" ]; then
  echo "a lock file is installed: $found" >&2
  failed=1
fi
exit $failed
