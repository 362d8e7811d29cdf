// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: everything else lives in the core library.
#include "app/main_entry.h"

int main(int argc, char** argv) { return plometMain(argc, argv); }
