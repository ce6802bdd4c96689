#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class BackgroundSpawner;
class Floor;
class GameObject;
class Slider;
class Text;

// A developer slider for the ground: in distance mode it sets the depth
// factor of a ground tile and of every tile named like it (from 0.1 s after
// its start), in offset mode the spacing of the ground chain (from creation).
// The label shows the value with two decimals.
class SliderValue : public Component {
 public:
  static constexpr float kDistanceModeDelay = 0.1f;  // game seconds after the start

  Handle<Floor> ThingToChange;
  Handle<BackgroundSpawner> Spawner;
  bool _Distance = true;
  Handle<Text> text;                      // found when created
  std::vector<Handle<GameObject>> prefabs;  // found in distance mode

  // Distance mode: the factor of every found tile and of ThingToChange.
  void Change(float v);
  // Offset mode: the spawner's offset.
  void ChangeOffset(float v);
  // Every active object whose name contains the name of ThingToChange's object.
  std::vector<Handle<GameObject>> FindCloudPrefabs() const;
  // Lets go of the found objects.
  void Done();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine StartDistanceMode();
  void ShowValue(float v);
  Slider* OwnSlider();
};

}  // namespace tuvari
