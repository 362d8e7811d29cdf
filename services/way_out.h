// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything that leaves the game: a web page in the browser, text put on the clipboard, and
// quitting. Game code never calls the system for these directly; it asks the grown-ups' gate
// (parental_gate.h), which calls here once a grown-up has answered. Only http and https
// addresses are ever handed on. Tests install a double that records the calls.

#include <string>

class WayOut {
 public:
  virtual ~WayOut() = default;
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool copyText(const std::string& text) = 0;
  virtual void quit() = 0;

  /// The one in use: the system's, unless a test installed another.
  static WayOut& current();
  /// Installs `wayOut` (not owned); null brings the system's back.
  static void install(WayOut* wayOut);

  /// Whether an address may be opened at all: http or https, nothing else.
  static bool isWebAddress(const std::string& url);
  /// Opens a web address through the current way out; any other address is refused and logged.
  static bool open(const std::string& url);
};
