/*
 * Writes the notice into the Text on its own object, at wake-up and on each Show; without a Text
 * nothing happens.
 */
#include "meta/shutdown_message.h"

#include "engine/ui/text.h"
#include "player/app.h"

namespace tuvari {

void ShutdownMessage::Awake() { Show(App::shutdownMessage); }

void ShutdownMessage::Show(const std::string& message) {
  if (Text* text = GetComponent<Text>()) text->SetText(message);
}

}  // namespace tuvari
