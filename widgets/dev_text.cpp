// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dev_text.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace {

// Writes lines into Text elements, which DevText finds by node name and DevTextLine on its own
// node. Both append through the same helper, and a missing element turns the call into a no-op.
eng::Text* namedText(std::string_view name) {
  eng::Node* n = eng::runtime().scenes.find(name);
  return n ? n->getComponent<eng::Text>() : nullptr;
}

void append(eng::Text* t, std::string_view s) {
  // The break goes after the new text, so a line written earlier is already closed and the
  // addition starts on its own line.
  if (t) t->setText(t->text + std::string(s) + "\n");
}

}  // namespace

void DevText::DispText(std::string_view name, std::string_view s) {
  if (eng::Text* t = namedText(name)) t->setText(std::string(s) + "\n");
}

void DevText::DispTextAdd(std::string_view name, std::string_view s) { append(namedText(name), s); }

void DevText::Clear(std::string_view name) {
  if (eng::Text* t = namedText(name)) t->setText("");
}

PLOMET_COMPONENT(DevTextLine);

void DevTextLine::setText(std::string_view s) {
  if (auto* t = node()->getComponent<eng::Text>()) t->setText(std::string(s) + "\n");
}

void DevTextLine::setTextAdd(std::string_view s) { append(node()->getComponent<eng::Text>(), s); }
