// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/star_layer.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/node.h"

// Draws a repeating field of stars that is computed from a seed rather than stored as an image.
// The pattern is a square grid of cells; starOf decides from a hash of seed and cell whether a
// cell holds a star and how it looks. draw gathers the pattern's stars once, then lays them out
// for each repeat that the texture rectangle touches, so moving uvPosition scrolls the field while
// the stars keep their looks.
void StarLayer::describe(eng::Schema<StarLayer>& s) {
  s.field("sprites", &StarLayer::sprites)
      .field("cells", &StarLayer::cells)
      .field("chance", &StarLayer::chance)
      .field("sizeRange", &StarLayer::sizeRange)
      .field("colors", &StarLayer::colors)
      .field("brightness", &StarLayer::brightness)
      .field("seed", &StarLayer::seed)
      .field("background", &StarLayer::background)
      .field("color", &StarLayer::color)
      .field("raycastTarget", &StarLayer::raycastTarget)
      .field("uvPosition", &StarLayer::uvPosition)
      .field("uvSize", &StarLayer::uvSize);
}
PLOMET_COMPONENT(StarLayer);

namespace {
// Each step can be undone (shifted xor, multiplication by an odd number), so different inputs
// never give the same output. Zero maps to zero, which is why next adds a constant before mixing.
std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

/// A stream of numbers in 0..1 for one cell.
struct CellRandom {
  std::uint32_t state;
  float next() {
    state = mix(state + 0x9e3779b9U);
    // The upper 24 bits fit a float exactly, so the result can be 0 but never reaches 1. A chance
    // of 1 therefore fills every cell and a chance of 0 none.
    return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
  }
};
}  // namespace

bool StarLayer::starOf(int i, int j, Star& out) const {
  if (cells <= 0 || sprites.empty()) return false;
  // i is mixed before j joins it, so that swapped cells such as (1, 2) and (2, 1) get different
  // streams.
  CellRandom r{mix(static_cast<std::uint32_t>(seed) * 0x27d4eb2dU ^ mix(static_cast<std::uint32_t>(i) * 0x165667b1U ^
                                                                         static_cast<std::uint32_t>(j)))};
  if (r.next() >= chance) return false;
  float n = static_cast<float>(cells);
  // The order of the draws from r is part of the pattern: adding or removing one changes
  // everything drawn after it for the same seed. Braces fix the order here, x before y.
  out.position = {(static_cast<float>(i) + r.next()) / n, (static_cast<float>(j) + r.next()) / n};
  float t = r.next();
  // Squaring favours small stars: with sizes from 2 to 10, a draw of 0.5 gives 4 rather than 6.
  out.size = eng::lerp(sizeRange.x, sizeRange.y, t * t);
  out.look = static_cast<int>(r.next() * static_cast<float>(sprites.size())) % static_cast<int>(sprites.size());
  eng::Color tint = colors.empty() ? eng::Color::white()
                                   : colors[static_cast<std::size_t>(r.next() * static_cast<float>(colors.size())) %
                                            colors.size()];
  tint.a *= eng::lerp(brightness.x, brightness.y, r.next());
  out.tint = tint;
  return true;
}

void StarLayer::draw(eng::DrawContext& ctx, const eng::Mat4& m) {
  if (color.a <= 0) return;
  if (background.a > 0) drawRectPart(ctx, m, nullptr, {0, 0}, {1, 1}, {0, 0}, {1, 1}, background * color);
  if (sprites.empty() || cells <= 0 || uvSize.x <= 0 || uvSize.y <= 0) return;
  eng::Vec2 min = node()->rectMin(), size = node()->rectSize();
  eng::Vec2 unitX = m.transformVector({1, 0, 0}).xy(), unitY = m.transformVector({0, 1, 0}).xy();
  // The longer axis is used, so under uneven scaling the size for the screen test and the texture
  // is the larger one.
  float pixelsPerUnit = std::max(unitX.length(), unitY.length());
  float w = static_cast<float>(ctx.renderer.width()), h = static_cast<float>(ctx.renderer.height());
  // Every repeat of the pattern holds the same stars: they are drawn from their cells' hashes
  // once a frame, not once for every repeat in sight.
  patternStars_.clear();
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      Star star;
      if (starOf(i, j, star)) patternStars_.push_back(star);
    }
  }
  // The pattern repeats every whole unit of the texture rectangle.
  for (float px = std::floor(uvPosition.x); px < uvPosition.x + uvSize.x; px += 1) {
    // With uvPosition.y 0.7 and uvSize.y 1 this visits repeats 0 and 1. A star at 0.3 is skipped
    // in the first and drawn at 1.3 in the second.
    for (float py = std::floor(uvPosition.y); py < uvPosition.y + uvSize.y; py += 1) {
      for (const Star& star : patternStars_) {
        eng::Vec2 uv{px + star.position.x, py + star.position.y};
        // Only the centre is tested, so a star close to the edge may reach beyond the node's
        // rectangle.
        if (uv.x < uvPosition.x || uv.y < uvPosition.y || uv.x > uvPosition.x + uvSize.x ||
            uv.y > uvPosition.y + uvSize.y) {
          continue;
        }
        // Maps the star's place within the texture rectangle to the same share of the node's: 1.3
        // in a rectangle from 0.7 to 1.7 lies 0.6 of the way across.
        eng::Vec2 local = min + eng::Vec2{(uv.x - uvPosition.x) / uvSize.x * size.x,
                                          (uv.y - uvPosition.y) / uvSize.y * size.y};
        eng::Vec2 centre = m.transformPoint({local.x, local.y, 0}).xy();
        float half = star.size * pixelsPerUnit * 0.5f;
        if (centre.x + half < 0 || centre.y + half < 0 || centre.x - half > w || centre.y - half > h) continue;
        SDL_Texture* texture = sprites[star.look]->texture(ctx.renderer, {half * 2, half * 2});
        if (!texture) continue;
        // Building the quad from the transformed axes lets the stars turn and stretch with the
        // node.
        eng::Vec2 ax = unitX * (star.size * 0.5f), ay = unitY * (star.size * 0.5f);
        eng::Color tint = star.tint * color;
        eng::ScreenVertex quad[4] = {{centre - ax - ay, {0, 1}, tint},
                                     {centre + ax - ay, {1, 1}, tint},
                                     {centre + ax + ay, {1, 0}, tint},
                                     {centre - ax + ay, {0, 0}, tint}};
        ctx.renderer.drawQuad(texture, quad);
      }
    }
  }
}
