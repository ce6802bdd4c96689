/*
 * Writes a quest row's two texts and its icon, skipping an element that is not wired, so a row may
 * lack one.
 */
#include "meta/quest_data_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuvari {

void QuestDataView::Initialize(const std::string& description, const std::string& value) {
  if (Text* text = _desctiption.Get()) text->SetText(description);
  if (Text* text = _value.Get()) text->SetText(value);
}

void QuestDataView::SetImage(SpriteRef sprite) {
  if (Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace tuvari
