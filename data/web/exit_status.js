// SPDX-License-Identifier: GPL-3.0-or-later
// How a run that returns from main ended (a headless scenario: 0 passed, 1 failed, 2 a bad
// script), for the page to read once the program has run; the game itself never returns.
Module.mainExitStatus = () => EXITSTATUS;
