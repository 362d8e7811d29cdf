#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release in NEWS.md, the Debian changelog's newest entry and the project's version
# are the same release, so that a package never goes out under a number its notes do not have.
#   release_notes_check.sh SOURCE_DIR PROJECT_VERSION
set -e
source=$1
project=$2
news=$(sed -n 's/^## \([0-9][0-9.]*\) .*/\1/p' "$source/NEWS.md" | head -1)
package=$(sed -n '1s/^plomet (\([^)]*\)).*/\1/p' "$source/debian/changelog")
upstream=${package%-*}
echo "project $project, NEWS.md $news, debian/changelog $package"
[ -n "$news" ] && [ "$news" = "$project" ] && [ "$upstream" = "$project" ]
