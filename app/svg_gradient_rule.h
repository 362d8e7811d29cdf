// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our SVG rasteriser reads gradient coordinates in the shape's own box only as percentages:
// written as bare fractions (x2="1", cx="0.5") the gradient collapses and the shape is drawn in
// one flat colour. The content check applies this rule to every picture.

#include <string>
#include <string_view>

/// The first gradient element whose box coordinates are bare numbers, or "" when there is none.
std::string flatDrawnGradient(std::string_view svg);
