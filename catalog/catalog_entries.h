// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checked-in catalog of object kinds: one row per category, each in summary-slot order,
// with the English name, which the translations put into the game's language (see
// catalog_names.h). Everything else about the catalog (lookups, categories, picking tables, the
// tally) is derived from these rows.

#include <array>
#include <cstddef>
#include <span>
#include <string>

struct CatalogEntry {
  int no;   // object number 0-114
  int no2;  // variant; 0 for numbers without variants
  const char* name;  // in English; translated with the context "object <no>/<no2>"
  /// The name without its reading aids is not simply the name with them taken out, so the
  /// translations give it as a message of its own.
  bool ownPlainName = false;
};

// Aliens.
inline constexpr CatalogEntry catalogAliens[] = {
  {21, 0, "Dolly Ribbon"},
  {22, 0, "Peppy Jeppy"},
  {34, 0, "Simba the Lion"},
  {35, 0, "Lady Tulipa"},
  {36, 0, "Poopy Droppy"},
  {37, 0, "Teru Teru Bozu"},
  {38, 0, "Morse the Sea Horse"},
  {39, 0, "Thrilly Frilly"},
  {40, 0, "Stripey Joe"},
  {41, 0, "Pine the Forest Elder"},
  {42, 0, "Jack-in-a-Space"},
  {43, 0, "Octavia"},
  {44, 0, "Pitter Patter "},
  {45, 0, "Thwomp Alien"},
  {46, 0, "Moya Monster"},
  {47, 0, "Leelo the Tongue"},
  {48, 0, "Thumbster"},
  {49, 0, "Mop Head"},
  {50, 0, "Monster Tom Blue Pants"},
  {51, 0, "Chikuwalian"},
  {52, 0, "Triangle Rocket man"},
  {53, 0, "Captain Apollo"},
};

// UFOs and vehicle rockets.
inline constexpr CatalogEntry catalogVehicles[] = {
  {14, 0, "Silver UFO"},
  {14, 1, "Purple UFO"},
  {14, 2, "Pink UFO"},
  {15, 0, "Ambulance Rocket"},
  {15, 1, "Peace Police"},
  {15, 2, "Fire Truck Rocket"},
  {15, 3, "Maxi Taxi"},
  {15, 4, "Captain Black Socks"},
  {15, 5, "Hungry Shark"},
  {15, 6, "Dust Cart Rocket"},
  {15, 7, "Blue Whale Rocket"},
  {15, 8, "Koi Fish Rocket"},
  {16, 0, "Mr Speedy Bullet"},
  {16, 1, "Dr Yellow Bullet"},
  {16, 2, "Choo-Choo Rocket"},
  {16, 3, "Red Choo-Choo Rocket"},
  {14, 3, "Kelly the Jelly Fish"},
};

// Floating things: asteroids, baby stars, gems, sweets, bubbles, shooting star.
inline constexpr CatalogEntry catalogFloating[] = {
  {0, 0, "Rocky Asteroids"},
  {1, 0, "Baby stars"},
  {2, 0, "Citrin"},
  {2, 1, "Garnet"},
  {2, 2, "Emerald"},
  {2, 3, "Tanzanite"},
  {2, 4, "Sapphire"},
  {2, 5, "Peridot"},
  {2, 6, "Ruby"},
  {24, 0, "Muscat Gummy"},
  {24, 1, "Peach Gummy"},
  {24, 2, "Macha Candy"},
  {24, 3, "Grape Candy", true},
  {24, 4, "Pink Wrapped Candy"},
  {24, 5, "Grape Wrapped Candy"},
  {24, 6, "Orange Candy"},
  {24, 7, "Biscuits"},
  {24, 8, "Jam Cookie"},
  {24, 9, "Strawberry Candy"},
  {24, 10, "Chocolate"},
  {24, 11, "Cherry Gummy"},
  {24, 12, "Green Wrapped Candy"},
  {24, 13, "Cookie"},
  {24, 14, "Orange Gummy"},
  {25, 0, "Space Pink Bubbles"},
  {25, 1, "Space Bubbles"},
  {25, 2, "Space blue bubbles"},
  {25, 3, "Sunrise Bubbles"},
  {25, 4, "Space Green Bubbles"},
  {13, 0, "Shooting star"},
  {2, 7, "Diamond"},
};

// Planets, moon, sun.
inline constexpr CatalogEntry catalogPlanets[] = {
  {6, 0, "Mercury"},
  {6, 1, "Venus"},
  {6, 2, "Earth"},
  {6, 3, "Mars"},
  {6, 4, "Jupiter"},
  {6, 5, "Pluto"},
  {6, 6, "Moon"},
  {6, 7, "Apple Planet"},
  {6, 8, "Disco Ball Planet"},
  {6, 9, "Meat Planet"},
  {6, 10, "Candy Planet"},
  {6, 11, "Buns Planet"},
  {6, 12, "Yellow Yellow happy"},
  {6, 13, "Soda Candy Planet"},
  {6, 14, "Pineapple Candy Planet"},
  {6, 15, "Pinky earth"},
  {6, 16, "Autumn leaves Planet"},
  {7, 0, "Cat Planet"},
  {8, 0, "Egg Planet"},
  {9, 0, "Mr Snowman Planet"},
  {10, 0, "Watermelon Planet"},
  {11, 0, "Sun"},
  {12, 0, "Saturn"},
  {12, 1, "Uranus"},
  {12, 2, "Neptune"},
  {26, 0, "Green peace Planet"},
  {27, 0, "Planet on Fire"},
  {28, 0, "Snowy Planet"},
  {29, 0, "Baby chesnuts planet"},
  {30, 0, "Germs Planet"},
  {31, 0, "Wanna be found Planet"},
  {32, 0, "Swimming Poolanet"},
  {33, 0, "One Tree Hill Planet"},
  {54, 0, "Acorn Planet"},
  {55, 0, "Koala Planet"},
  {56, 0, "Bunny Planet"},
  {57, 0, "Beachball Planet"},
  {57, 1, "Basketball Planet"},
  {57, 2, "Tennis ball Planet"},
};

// Constellations.
inline constexpr CatalogEntry catalogZodiac[] = {
  {3, 0, "Orion"},
  {4, 0, "Canis Major"},
  {5, 0, "Cassiopeia"},
  {58, 0, "Lyra"},
  {59, 0, "Gemini"},
  {60, 0, "Aquila"},
  {61, 0, "Pegasus"},
  {62, 0, "Cygnus"},
  {63, 0, "Scorpius"},
  {64, 0, "Cancer"},
  {65, 0, "Centaurus"},
  {66, 0, "The Big Dipper"},
  {67, 0, "Perseus"},
  {68, 0, "Ophiuchus"},
  {69, 0, "Virgo"},
  {70, 0, "Monoceros"},
  {71, 0, "Southern Cross"},
  {72, 0, "Aries"},
  {73, 0, "Taurus"},
  {74, 0, "Leo"},
  {75, 0, "Libra"},
  {76, 0, "Sagittarius"},
  {77, 0, "Capricornus"},
  {78, 0, "Aquarius"},
  {79, 0, "Pisces"},
  {80, 0, "Musca"},
  {81, 0, "Columba"},
  {82, 0, "Delphinus"},
  {83, 0, "Corvus"},
  {84, 0, "Equuleus"},
  {85, 0, "Horologium"},
  {86, 0, "Lepus"},
  {87, 0, "Bootes"},
  {88, 0, "Lupus"},
  {89, 0, "Cetus"},
  {90, 0, "Lacerta"},
  {91, 0, "Phoenix"},
  {92, 0, "Lynx"},
  {93, 0, "Crater"},
  {94, 0, "Pavo"},
  {95, 0, "Vulpecula"},
  {96, 0, "Ara"},
  {97, 0, "Volans"},
  {98, 0, "Chamaeleon"},
  {99, 0, "Circinus"},
  {100, 0, "Antlia"},
  {101, 0, "Norma"},
  {102, 0, "Indus"},
  {103, 0, "Dumpling stars"},
  {104, 0, "Pitta"},
  {105, 0, "Ziggy Zaggy"},
  {106, 0, "Naughty Flu"},
  {107, 0, "Circlius"},
  {108, 0, "Peek a Boo"},
  {109, 0, "Star Light Express"},
  {110, 0, "Shepherd's Purse"},
  {111, 0, "Gemiknee"},
  {112, 0, "Bulldozer"},
  {113, 0, "Mona Lisa"},
  {114, 0, "Cruiser"},
};

// Weather and the black hole.
inline constexpr CatalogEntry catalogStrange[] = {
  {17, 0, "Blessed Rain shower"},
  {18, 0, "Rainbow"},
  {19, 0, "Snowball"},
  {20, 0, "Thunder"},
  {23, 0, "Black Hole"},
};

/// The translations' context of an object's name: "object <no>/<no2>".
std::string objectNameContext(int no, int no2);
/// What the context of a name's own plain form adds to objectNameContext.
inline constexpr const char* kPlainNameContextEnd = ", without reading aids";

/// The rows in category order: index i holds category i + 1 (aliens … strange phenomena).
inline constexpr std::array<std::span<const CatalogEntry>, 6> catalogRows = {
    catalogAliens, catalogVehicles, catalogFloating, catalogPlanets, catalogZodiac, catalogStrange};

/// The object numbers of a row, one element per entry (so a number weighs as many elements as
/// it has variants).
template <std::size_t N>
constexpr std::array<int, N> catalogNumbers(const CatalogEntry (&row)[N]) {
  std::array<int, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) numbers[i] = row[i].no;
  return numbers;
}
