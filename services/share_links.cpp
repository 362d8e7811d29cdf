// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/share_links.h"

#include "base/language.h"
#include "services/desktop_share_bridge.h"

// Each call speaks to a fresh bridge, as the phone builds make a fresh platform object.
bool ShareLinks::isLineReady() { return Language::isJapanese() && DesktopShareBridge().isLineReady() == 1; }

void ShareLinks::KickLineSend() { DesktopShareBridge().kickLineSend(); }

void ShareLinks::KickCopySentence() { DesktopShareBridge().kickCopySentence(); }

void ShareLinks::KickLineAddFriend() { DesktopShareBridge().kickLineAddFriend(); }

void ShareLinks::KickTwitterFollow() { DesktopShareBridge().kickTwitterFollow(); }

void ShareLinks::KickFaceBookFollow() { DesktopShareBridge().kickFaceBookFollow(); }

void ShareLinks::KickInstagramFollow() { DesktopShareBridge().kickInstagramFollow(); }

