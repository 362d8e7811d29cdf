// SPDX-License-Identifier: GPL-3.0-or-later
// The translations travel in the data package under /locale; the game looks for them where
// TEXTDOMAINDIR says, as gettext's own programs do. Set before main reads its environment.
Module.preRun = [].concat(Module.preRun || [], () => { ENV.TEXTDOMAINDIR = '/locale'; });
