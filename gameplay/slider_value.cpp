/*
 * Ties one slider to either the tiles' depth factor or the spawner's offset, chosen by _Distance.
 * Offset mode is wired in Awake, distance mode in a delayed routine; in both the listener is added
 * before the starting value is set, so that value passes through the handler too.
 */
#include "gameplay/slider_value.h"

#include "engine/core/engine.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/number_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/background_spawner.h"
#include "gameplay/ground_tile.h"

namespace tuvari {

Slider* SliderValue::OwnSlider() { return GetComponent<Slider>(); }

// Setting the slider's value runs the handler when the value changes, so the
// label and the targets take the starting value at once.
void SliderValue::Awake() {
  text = GetGameObject().GetComponentInChildren<Text>();
  if (_Distance) return;
  Slider* slider = OwnSlider();
  if (!slider) return;
  slider->onValueChanged.AddListener(this, &SliderValue::ChangeOffset);
  if (BackgroundSpawner* spawner = Spawner.Get()) slider->SetValue(spawner->_Offset);
}

void SliderValue::Start() { StartCoroutine(StartDistanceMode()); }

Routine SliderValue::StartDistanceMode() {
  co_await WaitForSeconds{kDistanceModeDelay};
  // The mode is read again after the wait, so the value it has by then counts.
  if (!_Distance) co_return;
  prefabs = FindCloudPrefabs();
  Slider* slider = OwnSlider();
  if (!slider) co_return;
  slider->onValueChanged.AddListener(this, &SliderValue::Change);
  if (Floor* floor = ThingToChange.Get()) slider->SetValue(floor->_Distance);
}

std::vector<Handle<GameObject>> SliderValue::FindCloudPrefabs() const {
  std::vector<Handle<GameObject>> found;
  const Floor* floor = ThingToChange.Get();
  Engine* engine = Engine::Current();
  if (!floor || !engine) return found;
  const std::string& name = floor->GetGameObject().GetName();
  engine->VisitObjects(false, [&](GameObject& object) {
    // This is a substring match: "Ground" also finds "Ground(Clone)", and an empty name would
    // match every visited object.
    if (object.GetName().find(name) != std::string::npos) found.emplace_back(&object);
    return true;
  });
  return found;
}

void SliderValue::ShowValue(float v) {
  if (text) text->SetText(NumberText::Format(v, "N2", CultureInfo::Current().numberFormat));
}

void SliderValue::Change(float v) {
  ShowValue(v);
  for (const Handle<GameObject>& object : prefabs)
    if (object)
      if (auto* floor = object->GetComponent<Floor>()) floor->_Distance = v;
  // Written apart from the list, because the tile may be missing from it: the search skips
  // inactive objects, and Done empties it.
  if (Floor* floor = ThingToChange.Get()) floor->_Distance = v;
}

void SliderValue::ChangeOffset(float v) {
  ShowValue(v);
  if (BackgroundSpawner* spawner = Spawner.Get()) spawner->_Offset = v;
}

void SliderValue::Done() { prefabs.clear(); }

}  // namespace tuvari
