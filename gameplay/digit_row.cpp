/*
 * Show empties the caller's list, splits the value with DigitsOf and has Add make one copy per
 * digit. The list is the only record of the row, so a caller passes the same one at each redraw,
 * or the old digits stay.
 */
#include "gameplay/digit_row.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace tuvari {

void DigitRow::Clear(std::vector<Handle<GameObject>>& shown) {
  // Handles whose object is already gone give null and are skipped.
  for (const Handle<GameObject>& digit : shown)
    if (GameObject* object = digit.Get()) object->GetEngine().Destroy(object);
  shown.clear();
}

GameObject& DigitRow::Add(const ObjectTemplate& digitTemplate, GameObject& container, const SpriteRef* sprite) {
  GameObject& copy = *container.GetEngine().Instantiate(digitTemplate, &container);
  if (sprite)
    if (Image* image = copy.GetComponent<Image>()) image->SetSprite(*sprite);
  return copy;
}

void DigitRow::Show(std::vector<Handle<GameObject>>& shown, const ObjectTemplate& digitTemplate, GameObject* container,
                    const std::array<SpriteRef, 10>& sprites, int value) {
  Clear(shown);
  if (value < 0 || !container || !digitTemplate) return;
  // 305 gives 3, 0, 5 and so sprites[3], sprites[0], sprites[5]; 0 gives a single digit.
  for (int digit : DigitsOf(value)) {
    GameObject& copy = Add(digitTemplate, *container, &sprites[static_cast<size_t>(digit)]);
    shown.emplace_back(&copy);
    copy.SetActive(true);
  }
}

std::vector<int> DigitRow::DigitsOf(int value) {
  std::vector<int> digits;
  for (char c : std::to_string(value))
    if (c >= '0' && c <= '9') digits.push_back(c - '0');
  return digits;
}

}  // namespace tuvari
