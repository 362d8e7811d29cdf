// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/line_platform_utility.h"

#include "app/platform_utility.h"
#include "services/desktop_line_bridge.h"

// Each call speaks to a fresh bridge, as the phone builds make a fresh platform object.
bool LinePlatformUtility::isLineReady() { return isJP() && DesktopLineBridge().isLineReady() == 1; }

void LinePlatformUtility::KickLineSend() { DesktopLineBridge().kickLineSend(); }

void LinePlatformUtility::KickCopySentence() { DesktopLineBridge().kickCopySentence(); }

void LinePlatformUtility::KickLineAddFriend() { DesktopLineBridge().kickLineAddFriend(); }

void LinePlatformUtility::KickTwitterFollow() { DesktopLineBridge().kickTwitterFollow(); }

void LinePlatformUtility::KickFaceBookFollow() { DesktopLineBridge().kickFaceBookFollow(); }

void LinePlatformUtility::KickInstagramFollow() { DesktopLineBridge().kickInstagramFollow(); }

bool LinePlatformUtility::isJP() { return PlatformUtility::isJP(); }
