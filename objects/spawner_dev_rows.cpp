// SPDX-License-Identifier: GPL-3.0-or-later
// The spawner's developer panel: a mode that stops the automatic spawning, and buttons that
// step through the templates of their group one variant at a time.

#include <string>

#include "base/dev_mode.h"
#include "base/parse.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "objects/heading.h"
#include "objects/space_object.h"
#include "objects/spawner.h"

// Keeps a step position and a variant total for each counter label, in arrays indexed by button
// number. setUpDevPanel sizes both arrays and sums the totals from devRows, so it has to run
// before the buttons are used. A press arrives as text, becomes a button number, clears the
// objects in play, makes the variant whose turn it is and refreshes the labels.
void Spawner::setUpDevPanel(eng::Node* buttons, eng::Node* modePanel) {
  devButtons = buttons;
  devModePanel = modePanel;
  showMode();
  devButtonCount = static_cast<std::int32_t>(devCounters.size());
  devButtonSteps.assign(devButtonCount, 0);
  devButtonVariants.assign(devButtonCount, 0);
  for (const DevSpawnRow& row : devRows) {
    // A row whose button has no counter is left out. Rows sharing a button add up: rows of 2 and 3
    // variants give a total of 5.
    if (row.button >= 0 && row.button < devButtonCount)
      devButtonVariants[row.button] += row.variants;
  }
  showDevCounters();
  if (devModePanel) devModePanel->setActive(DevMode::isOn());
}

void Spawner::showMode() {
  if (devButtons) devButtons->setActive(manualSpawning);
  if (modeLabel) modeLabel->setText(manualSpawning ? "Test" : "Game");
}

void Spawner::showDevCounters() {
  for (std::size_t i = 0; i < devCounters.size() && i < devButtonSteps.size(); ++i) {
    if (devCounters[i]) {
      devCounters[i]->setText(std::to_string(devButtonSteps[i] + 1) + "\n/" +
                              std::to_string(devButtonVariants[i]));
    }
  }
}

void Spawner::toggleManualSpawning() {
  // Clears in both directions, so neither mode starts with the other's objects.
  deleteObjects();
  manualSpawning = !manualSpawning;
  showMode();
}

void Spawner::showTemplate(int button) {
  // Refusing comes before deleteObjects, so a press that can show nothing leaves the play field as
  // it is.
  if (button < 0 || button >= static_cast<int>(devButtonSteps.size()) ||
      devButtonVariants[button] <= 0 || !screenInfo) {
    return;
  }
  deleteObjects();
  int variant = devButtonSteps[button];
  // The step moves on before the labels are refreshed, so they give the variant the next press
  // will show. After the last variant it wraps to 0.
  if (++devButtonSteps[button] >= devButtonVariants[button]) devButtonSteps[button] = 0;

  // Takes each matching row's count off until the number falls inside a row. With rows of 2 and 3
  // variants, step 3 passes the first row and becomes variant 1 of the second.
  for (std::size_t i = 0; i < devRows.size(); ++i) {
    const DevSpawnRow& row = devRows[i];
    if (row.button != button) continue;
    if (variant < row.variants) {
      lastHeading += uniform(-kDevAngleSpread, kDevAngleSpread);
      makeObject(lastRocketPos + upTurnedBy(lastHeading) *
                                     (spawnDistance / screenInfo->debObjSize / kDevDistanceDivisor),
                 static_cast<int>(i), variant);
      break;
    }
    variant -= row.variants;
  }
  showDevCounters();
}

// The fallback of -1 is a button number that showTemplate refuses.
void Spawner::PushDebugDisp(std::string_view button) { showTemplate(Parse::numberOr(button, -1)); }

void Spawner::logRecentPicks() {
  std::string list = "recent picks (catalog number, variant)\n";
  for (std::size_t i = 0; i < recentPicks.size(); ++i) {
    list.append("[").append(std::to_string(i)).append("]=");
    list.append(std::to_string(recentPicks[i].x)).append(",");
    list.append(std::to_string(recentPicks[i].y)).append("\n");
  }
  eng::logInfo(list);
}
