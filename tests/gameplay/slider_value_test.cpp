/*
 * Checks a developer tool that ties a slider to ground tiles or to the ground spawner's offset. In
 * distance mode the tool waits a tenth of a second of game time, collects active objects by name,
 * copies the target's factor into the slider and from then on writes slider changes to the tiles.
 * In offset mode it works on the spawner from creation. The label shows the value in both modes,
 * with two decimals.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/culture_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/object_pool.h"
#include "gameplay/background_spawner.h"
#include "gameplay/ground_tile.h"
#include "gameplay/slider_value.h"

namespace tuvari::test {
namespace {

// Ground tiles named after the tuned one, others that are not, and a
// developer slider (0..5000) with its label.
class SliderValueTest : public ::testing::Test {
 protected:
  // Number texts depend on the culture: 1234.5 must read 1,234.50 whatever the machine's settings.
  // Culture and pool event are shared by the whole process, so the destructor resets both for the
  // next test.
  SliderValueTest() { CultureInfo::SetCurrentName("C"); }
  ~SliderValueTest() override {
    CultureInfo::SetCurrentName("");
    ObjectPooling::OnCompletelyLoaded.Clear();
  }

  // Makes a tile outside a build block, and gives back its floor, whose factor is 1 until a test
  // or the tool changes it.
  Floor* Tile(const char* name, bool active = true) {
    GameObject* object = engine.CreateObject(name);
    object->GetTransform().SetPosition({10, 0, 0});
    auto* floor = object->AddComponent<Floor>();
    object->SetActive(active);
    return floor;
  }
  // The slider and its label; the tool's scene fields are set before it wakes.
  void MakeSlider(bool distance) {
    engine.Build([&] {
      GameObject& object = CreateUiObject(engine, "DistanceSlider", nullptr);
      slider = object.AddComponent<Slider>();
      slider->SetMaxValue(5000);
      label = CreateUiObject(engine, "Value", &object).AddComponent<Text>();
      tool = object.AddComponent<SliderValue>();
      tool->_Distance = distance;
      // Takes the pointers as they are now, so a test must create its ground or spawner before
      // calling this. Either may be null.
      tool->ThingToChange = ground;
      tool->Spawner = spawner;
    });
  }

  Engine engine;
  Floor* ground = nullptr;
  BackgroundSpawner* spawner = nullptr;
  Slider* slider = nullptr;
  Text* label = nullptr;
  SliderValue* tool = nullptr;
};

TEST_F(SliderValueTest, DistanceModeTunesEveryTileNamedLikeTheTargetFromATenthOfASecondAfterStart) {
  ground = Tile("Ground");
  ground->_Distance = 1.5f;
  Floor* copy = Tile("Ground (1)");
  Floor* sky = Tile("Sky");
  Floor* hidden = Tile("Ground (2)", false);
  engine.CreateObject("GroundDecor");  // no tile: skipped
  MakeSlider(true);
  EXPECT_EQ(tool->text, label);

  engine.StepSeconds(0.05);
  // This early value reaches no tile and is lost: once the wait ends, the slider takes 1.5 from
  // the target.
  slider->SetValue(0.25f);
  EXPECT_EQ(copy->_Distance, 1) << "not yet listening";
  EXPECT_EQ(label->GetText(), "");

  engine.StepSeconds(0.1);
  // The search goes by the beginning of the name and takes active objects only, so Sky and the
  // inactive Ground (2) are left out.
  EXPECT_EQ(tool->prefabs.size(), 3u) << "the target, its copy and the decor";
  EXPECT_EQ(label->GetText(), "1.50") << "the slider took the target's factor";
  EXPECT_EQ(copy->_Distance, 1.5f);

  slider->SetValue(0.5f);
  for (Floor* tile : {ground, copy}) EXPECT_EQ(tile->_Distance, 0.5f);
  EXPECT_EQ(sky->_Distance, 1);
  EXPECT_EQ(hidden->_Distance, 1) << "inactive objects are not found";
  EXPECT_EQ(label->GetText(), "0.50");

  // A found tile may go away; Done lets go of the rest.
  engine.Destroy(&copy->GetGameObject());
  // The step completes the destruction, after which the list still refers to a tile that is gone
  // and the next change has to skip it.
  engine.Step();
  slider->SetValue(1234.5f);
  EXPECT_EQ(ground->_Distance, 1234.5f);
  EXPECT_EQ(label->GetText(), "1,234.50");
  // Made after the search, so the tool does not know it and its factor stays 1.
  Floor* late = Tile("Ground (3)");
  tool->Done();
  EXPECT_TRUE(tool->prefabs.empty());
  slider->SetValue(2);
  // Done empties the list, but the target itself goes on following the slider.
  EXPECT_EQ(ground->_Distance, 2);
  EXPECT_EQ(late->_Distance, 1);
}

TEST_F(SliderValueTest, DistanceModeWaitsWhileTheGameClockIsStopped) {
  ground = Tile("Ground");
  Floor* copy = Tile("Ground (1)");
  ground->_Distance = 0.75f;
  MakeSlider(true);
  // The wait runs on scaled time, so a whole second at scale 0 does not end it and the value 3
  // reaches nothing.
  Time::SetTimeScale(0);
  engine.StepSeconds(1);
  slider->SetValue(3);
  EXPECT_EQ(copy->_Distance, 1);
  EXPECT_TRUE(tool->prefabs.empty());
  Time::SetTimeScale(1);
  engine.StepSeconds(0.15);
  // Again the target's factor wins over the value set during the wait.
  EXPECT_EQ(copy->_Distance, 0.75f);
}

TEST_F(SliderValueTest, OffsetModeTunesOnlyTheSpawnerFromCreation) {
  ground = Tile("Ground");
  engine.Build([&] {
    spawner = engine.CreateObject("Spawner")->AddComponent<BackgroundSpawner>();
    spawner->_Offset = 0.75f;
  });
  MakeSlider(false);
  // No step is needed here, unlike in distance mode.
  EXPECT_EQ(label->GetText(), "0.75") << "the slider took the spawner's offset";
  slider->SetValue(1.25f);
  EXPECT_EQ(spawner->_Offset, 1.25f);
  EXPECT_EQ(label->GetText(), "1.25");
  // Goes well past a tenth of a second, to show that no tile search starts in this mode.
  engine.StepSeconds(0.5);
  slider->SetValue(2);
  EXPECT_EQ(spawner->_Offset, 2);
  EXPECT_EQ(ground->_Distance, 1);
  EXPECT_TRUE(tool->prefabs.empty());
}

TEST_F(SliderValueTest, AToolWithoutItsTargetsOnlyShowsTheValue) {
  // Neither ground nor spawner is set in this test, so both modes run with null targets and must
  // still update the label.
  for (bool distance : {true, false}) {
    MakeSlider(distance);
    engine.StepSeconds(0.2);
    slider->SetValue(2);
    EXPECT_EQ(label->GetText(), "2.00");
    EXPECT_TRUE(tool->prefabs.empty());
    // Removes the tool before the next pass builds another under the same name.
    engine.Destroy(&tool->GetGameObject());
    engine.Step();
  }
}

}  // namespace
}  // namespace tuvari::test
