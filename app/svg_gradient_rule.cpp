// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/svg_gradient_rule.h"

#include <regex>

std::string flatDrawnGradient(std::string_view svg) {
  static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
  static const std::regex bareCoordinate(R"(\s(x1|y1|x2|y2|cx|cy|r|fx|fy)="\s*-?[0-9.]+\s*")");
  std::string text(svg);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient); it != std::sregex_iterator(); ++it) {
    const std::string element = it->str();
    // Coordinates in the picture's own units are plain numbers by nature.
    if (element.find("userSpaceOnUse") != std::string::npos) continue;
    if (std::regex_search(element, bareCoordinate)) return element;
  }
  return "";
}
