// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the game from the command line: settings, engine, first scene, then the frame loop,
// the headless scenario runner or the content check.

int plometMain(int argc, char** argv);
