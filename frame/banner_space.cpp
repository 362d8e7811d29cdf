// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/banner_space.h"

namespace {
// Keeps the one finder behind every find() call, null until setFinder() gives one.
BannerSpace::Finder finder_ = nullptr;
}  // namespace

void BannerSpace::setFinder(Finder finder) { finder_ = finder; }

BannerSpace* BannerSpace::find() { return finder_ ? finder_() : nullptr; }
