#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "tests/engine/physics/physics_test_support.h"
#include "tests/support/body_checksum.h"

namespace tuvari::physics_test {
namespace {

constexpr int kBirdLayer = 8;

// Tilts its object with its body's vertical speed each frame, as the birds'
// autopilot does; flaps whenever it sinks below its height, until knocked out.
class TiltingFlapper : public Component {
 public:
  float height = 0;
  float knockedOutAt = 1e9f;  // s

 protected:
  void Update() override {
    Rigidbody2D& body = *GetComponent<Rigidbody2D>();
    const bool flies = Time::GameTime() < knockedOutAt;
    if (flies && GetTransform().GetPosition().y < height && body.GetVelocity().y <= 0) {
      body.SetVelocity({body.GetVelocity().x, 0});
      body.AddForce({0, 1110});
    }
    Vector3 euler = GetTransform().GetEulerAngles();
    euler.z = Mathf::LerpAngle(euler.z, body.GetVelocity().y * 3, 5 * Time::DeltaTime());
    GetTransform().SetEulerAngles(euler);
  }
};

// Birds on a layer that ignores itself, tilting and flapping as the autopilot
// does, in an engine that skips idle turn searches or runs every search.
class BirdWorld {
 public:
  explicit BirdWorld(bool skipping) {
    PhysicsSystem& physics = PhysicsSystem::Of(engine);
    physics.SetTurnSearchSkipping(skipping);
    physics.IgnoreLayerCollision(kBirdLayer, kBirdLayer);
  }
  GameObject* AddBird(Vector3 at, float height, float knockedOutAt, Vector2 offset = {}) {
    GameObject* bird = engine.CreateObject("Bird" + std::to_string(birds.size()));
    bird->SetTag("Player");
    bird->SetLayer(kBirdLayer);
    bird->GetTransform().SetPosition(at);
    bird->GetTransform().SetLocalScale({0.495f, 0.495f, 0.495f});
    auto* body = bird->AddComponent<Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(8);
    auto* box = bird->AddComponent<BoxCollider2D>();
    box->SetSize({1.5f, 1.1f});
    box->SetOffset(offset);
    bird->AddComponent<ContactLog>();
    auto* flapper = bird->AddComponent<TiltingFlapper>();
    flapper->height = height;
    flapper->knockedOutAt = knockedOutAt;
    birds.push_back(bird);
    return bird;
  }
  GameObject* AddStatic(const std::string& name, Vector3 at, const std::string& tag, bool trigger, Vector2 size) {
    GameObject* o = engine.CreateObject(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  // Per frame: every body's and collider's state; then every contact each bird logged.
  std::vector<uint64_t> Fly(int frames) {
    std::vector<uint64_t> trace;
    for (int frame = 0; frame < frames; ++frame) {
      engine.Step();
      trace.push_back(testing::BodyChecksum::Of(engine));
      skipped = std::max(skipped, PhysicsSystem::Of(engine).SkippedTurnSearches());
    }
    for (GameObject* bird : birds) trace.push_back(std::hash<std::string>{}(Log(bird)));
    return trace;
  }
  std::string AllContacts() const {
    std::string all;
    for (GameObject* bird : birds) all += Log(bird) + "|";
    return all;
  }

  Engine engine{std::make_unique<SimulatedClock>(1.0 / 60)};
  std::vector<GameObject*> birds;
  int skipped = 0;  // the most searches skipped in one step

 private:
  static std::string Log(GameObject* bird) {
    std::string log;
    for (const std::string& entry : bird->GetComponent<ContactLog>()->entries) log += entry + ",";
    return log;
  }
};

// A flock of tilting birds flying through scripted pipe pairs with score
// gates, and falling onto the ground once knocked out.
class Flock : public BirdWorld {
 public:
  explicit Flock(bool skipping) : BirdWorld(skipping) {
    for (int i = 0; i < 12; ++i) {
      const float x = -3 + 0.3f * static_cast<float>(i), y = 1 + 0.4f * static_cast<float>(i % 5);
      const float knockedOutAt = i % 3 == 0 ? 1.5f + 0.4f * static_cast<float>(i) : 1e9f;
      // One whose centre of mass is off its origin: its position depends on its angle.
      const Vector2 offset = i == 5 ? Vector2{0.4f, 0.1f} : Vector2{};
      AddBird({x, y, 0}, static_cast<float>(i % 4) - 1.5f, knockedOutAt, offset);
    }
    for (int i = 0; i < 4; ++i) AddPair(6.0f + 7.5f * static_cast<float>(i), static_cast<float>(i % 3) - 1);
    AddStatic("Ground", {0, -8, 0}, "Ground", false, {60, 2});
  }

 private:
  void AddPair(float x, float centre) {
    GameObject* pair = engine.CreateObject("Pair");
    pair->GetTransform().SetPosition({x, centre, 0});
    pair->AddComponent<ScriptedMover>()->velocity = {-7.95f, 0};
    for (float side : {1.0f, -1.0f}) {
      GameObject* half = AddStatic("Half", {x, centre + side * 15, 0}, "Pipe", true, {2.6f, 24});
      half->GetTransform().SetParent(&pair->GetTransform(), true);
    }
    GameObject* gate = AddStatic("Gate", {x, centre, 0}, "Score", true, {0.5f, 6});
    gate->GetTransform().SetParent(&pair->GetTransform(), true);
  }
};

TEST(TurnSearchSkipping, AFlockThroughPipesRunsToTheBitAsWithEverySearchRun) {
  Flock searching(false);
  Flock skipping(true);
  const std::vector<uint64_t> expected = searching.Fly(300);
  EXPECT_EQ(skipping.Fly(300), expected);
  EXPECT_EQ(skipping.AllContacts(), searching.AllContacts());
  EXPECT_EQ(searching.skipped, 0);
  EXPECT_GT(skipping.skipped, 6) << "most turns' searches are skipped while the flock is clear of the pipes";
  // The run meets everything a turn could change: gates, pipes and the ground.
  const std::string contacts = searching.AllContacts();
  for (const char* met : {"enter Score", "enter Pipe", "hit Ground"})
    EXPECT_NE(contacts.find(met), std::string::npos) << met;
}

// Slides its tile left at the ground's speed and, once the tile's right end
// has passed the left edge, moves it to the far right, as the rounds recycle
// their ground tiles.
class ScrollingTile : public Component {
 public:
  static constexpr float kWidth = 12;
  static constexpr float kSpeed = 7.95f;
  float wrapAt = -30;  // x of the left edge the tile leaves by
  float span = 72;     // how far a recycled tile moves right

 protected:
  void Update() override {
    Vector3 p = GetTransform().GetPosition();
    p.x -= kSpeed * Time::DeltaTime();
    if (p.x + kWidth / 2 < wrapAt) p.x += span;
    GetTransform().SetPosition(p);
  }
};

// Birds over a ground of 12-wide, 3.2-high tiles whose tops are at -9.81, as
// the rounds lay it: some rest on it, across two tiles where they land on a seam.
class TiledGround : public BirdWorld {
 public:
  static constexpr float kTileCentreY = -9.81f - 1.6f;

  TiledGround(bool skipping, int tiles, float firstCentreX, bool scrolling) : BirdWorld(skipping) {
    for (int i = 0; i < tiles; ++i) {
      const float x = firstCentreX + ScrollingTile::kWidth * static_cast<float>(i);
      GameObject* tile =
          AddStatic("Tile" + std::to_string(i), {x, kTileCentreY, 0}, "Ground", false, {ScrollingTile::kWidth, 3.2f});
      if (scrolling) tile->AddComponent<ScrollingTile>()->span = ScrollingTile::kWidth * static_cast<float>(tiles);
      this->tiles.push_back(tile);
    }
  }
  // The tiles the bird touches after the last step.
  int TilesTouching(GameObject* bird) const {
    const Collider2D& own = *bird->GetComponent<Collider2D>();
    int n = 0;
    for (GameObject* tile : tiles) n += own.IsTouching(*tile->GetComponent<Collider2D>());
    return n;
  }

  std::vector<GameObject*> tiles;
};

// A bird that drops onto the seam between two ground tiles and comes to rest
// across both, tilting all the while; other birds may flap above it.
struct SeamLanding {
  const char* name;
  int tiles;
  float firstTileX;  // centre of the leftmost tile; the bird lands on the seam at x 0
  float dropHeight;
  int flappersAbove;
  friend void PrintTo(const SeamLanding& landing, std::ostream* out) { *out << landing.name; }
};

const SeamLanding kSeamLandings[] = {
    {"TwoTilesAndAFlapperAbove", 2, -6, 3, 1},
    {"TwoTilesDroppedFromHigh", 2, -6, 8, 1},
    {"ThreeTilesAlone", 3, -6, 3, 0},
    {"SixTilesUnderAFlock", 6, -30, 3, 3},
};

class RestingAcrossTwoTiles : public ::testing::TestWithParam<SeamLanding> {
 protected:
  struct World : TiledGround {
    World(bool skipping, const SeamLanding& landing) : TiledGround(skipping, landing.tiles, landing.firstTileX, false) {
      AddBird({0, landing.dropHeight, 0}, -100, 0);
      for (int i = 0; i < landing.flappersAbove; ++i) {
        const float n = static_cast<float>(i);
        AddBird({-8 + 5 * n, 2 + n, 0}, 1 + 0.5f * n, 1e9f);
      }
    }
  };
};

TEST_P(RestingAcrossTwoTiles, RunsFrameByFrameToTheBitAsWithEverySearchRun) {
  World searching(false, GetParam());
  World skipping(true, GetParam());
  for (int frame = 0; frame < 240; ++frame) {
    searching.engine.Step();
    skipping.engine.Step();
    ASSERT_EQ(testing::BodyChecksum::Of(skipping.engine), testing::BodyChecksum::Of(searching.engine)) << frame;
    skipping.skipped = std::max(skipping.skipped, PhysicsSystem::Of(skipping.engine).SkippedTurnSearches());
  }
  EXPECT_EQ(searching.TilesTouching(searching.birds.front()), 2) << "the bird rests across the seam";
  EXPECT_EQ(skipping.AllContacts(), searching.AllContacts());
  EXPECT_GT(skipping.skipped, 0) << "the falling bird's searches are skipped while it is clear of the ground";
}

INSTANTIATE_TEST_SUITE_P(Seams, RestingAcrossTwoTiles, ::testing::ValuesIn(kSeamLandings),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeded worlds: a dozen birds anywhere above six tiles, each flapping to its
// own height until knocked out at a random moment, then falling to the ground
// and resting on it; the ground stands still or scrolls and recycles its tiles.
class RandomTiledWorld : public ::testing::TestWithParam<bool> {
 protected:
  struct World : TiledGround {
    World(bool skipping, uint32_t seed, bool scrolling) : TiledGround(skipping, 6, -24, scrolling) {
      Random::InitState(seed);
      for (int i = 0; i < 12; ++i) {
        const Vector3 at{Random::Range(-14.0f, 14.0f), Random::Range(-4.0f, 6.0f), 0};
        const float height = Random::Range(-6.0f, 4.0f);
        AddBird(at, height, Random::Range(0.0f, 3.0f));
      }
    }
  };
};

TEST_P(RandomTiledWorld, RunsFrameByFrameToTheBitAsWithEverySearchRun) {
  int acrossTwoTiles = 0, skipped = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    World searching(false, seed, GetParam());
    World skipping(true, seed, GetParam());
    const std::vector<uint64_t> expected = searching.Fly(360);
    const std::vector<uint64_t> trace = skipping.Fly(360);
    ASSERT_EQ(trace.size(), expected.size());
    for (size_t frame = 0; frame < expected.size(); ++frame) ASSERT_EQ(trace[frame], expected[frame]) << frame;
    for (GameObject* bird : searching.birds) acrossTwoTiles += searching.TilesTouching(bird) == 2;
    skipped = std::max(skipped, skipping.skipped);
  }
  EXPECT_GT(acrossTwoTiles, 0) << "some birds come to rest across two tiles";
  EXPECT_GT(skipped, 6) << "most turns' searches are skipped while the birds are clear of the ground";
}

INSTANTIATE_TEST_SUITE_P(Grounds, RandomTiledWorld, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Scrolling" : "Standing"); });

// A long thin bar whose far end reaches a trigger only once the bar is turned
// by 30 degrees. The trigger is made first, so its shape's broad-phase proxy
// comes before the bar's.
class TurnedBar : public PhysicsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PhysicsSystem::Of(engine).SetTurnSearchSkipping(GetParam());
    zone = MakeStatic("Zone", {30, 30, 0}, "Score", true, {0.5f, 0.5f});
    bar = MakeBody("Bar", {0, 0, 0}, RigidbodyType2D::Dynamic, 0, "Player", false, {4, 0.25f});
    BodyOf(bar).SetFixedRotation(true);
    engine.StepFrames(3);
  }
  void Turn(float degrees = 30) { bar->GetTransform().SetEulerAngles({0, 0, degrees}); }
  void ZoneToTheTurnedEnd() { zone->GetTransform().SetPosition({1.3f, 1, 0}); }
  int Skipped() { return PhysicsSystem::Of(engine).SkippedTurnSearches(); }

  GameObject* zone = nullptr;
  GameObject* bar = nullptr;
};

TEST_P(TurnedBar, TouchesAtTheStepAfterItsTurnWhenTheTurnBringsItThere) {
  ZoneToTheTurnedEnd();
  engine.StepFrames(3);
  EXPECT_EQ(LogOf(bar), Strings{}) << "the straight bar passes under the zone";
  Turn();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(Skipped(), 0) << "the turn's search finds the zone";
}

TEST_P(TurnedBar, ATurnClearOfEverythingSkipsItsSearchAndAShapeMovedOntoItStillMeetsIt) {
  Turn();
  engine.Step();
  EXPECT_EQ(Skipped(), GetParam() ? 1 : 0);
  EXPECT_FLOAT_EQ(BodyOf(bar).GetRotation(), 30);
  ZoneToTheTurnedEnd();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(Skipped(), 0);
}

TEST_P(TurnedBar, ATurnBringingASecondShapeOntoWhatTheFirstTouchesKeepsItsSearch) {
  // A box on a child at the bar's right end; a tall trigger the straight bar
  // lies across, which the end box reaches once the bar stands upright.
  GameObject* end = MakeObject("End", {1.8f, 0, 0}, "Player");
  end->GetTransform().SetParent(&bar->GetTransform(), true);
  AddBox(*end, {0.4f, 0.4f}, false);
  end->AddComponent<ContactLog>();
  MakeStatic("Post", {0.3f, 1.6f, 0}, "Finish", true, {1, 3.4f});
  engine.StepFrames(2);
  ASSERT_EQ(LogOf(bar), Strings{"enter Finish"});
  ASSERT_EQ(LogOf(end), Strings{});
  Turn(90);
  engine.Step();
  EXPECT_EQ(LogOf(end), Strings{"enter Finish"});
  EXPECT_EQ(Skipped(), 0);
}

// What may happen to a body after a turn whose search was skipped.
struct AfterTheTurn {
  const char* name;
  std::function<void(Rigidbody2D&)> change;
};

class TurnedBarChanges : public TurnedBar {};

TEST_P(TurnedBarChanges, ChangingTheBodyAfterTheTurnKeepsTheTurnAndMeetsTheZone) {
  const std::vector<AfterTheTurn> changes = {
      {"Kinematic", [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Kinematic); }},
      {"FreeRotation", [](Rigidbody2D& b) { b.SetFixedRotation(false); }},
      {"Spinning", [](Rigidbody2D& b) { b.SetAngularVelocity(0.001f); }},
      {"OffAndOn",
       [](Rigidbody2D& b) {
         b.SetSimulated(false);
         b.SetSimulated(true);
       }},
  };
  for (const AfterTheTurn& c : changes) {
    SCOPED_TRACE(c.name);
    bar->GetTransform().SetEulerAngles({0, 0, 0});
    zone->GetTransform().SetPosition({30, 30, 0});
    BodyOf(bar).SetBodyType(RigidbodyType2D::Dynamic);
    BodyOf(bar).SetFixedRotation(true);
    BodyOf(bar).SetAngularVelocity(0);
    engine.StepFrames(3);
    LogOf(bar).clear();
    Turn();
    engine.Step();
    c.change(BodyOf(bar));
    ZoneToTheTurnedEnd();
    engine.Step();
    EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
    EXPECT_NEAR(BodyOf(bar).GetRotation(), 30, 0.01f);
  }
}

TEST_P(TurnedBar, SwitchingSkippingOffAfterASkippedSearchLosesNoContact) {
  Turn();
  engine.Step();
  PhysicsSystem::Of(engine).SetTurnSearchSkipping(false);
  ZoneToTheTurnedEnd();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(Skipped(), 0);
}

TEST_P(TurnedBar, SwitchedOffNoSearchIsSkippedEvenClearOfEverything) {
  Turn();
  engine.Step();
  PhysicsSystem::Of(engine).SetTurnSearchSkipping(false);
  engine.Step();
  EXPECT_EQ(Skipped(), 0);
  Turn(60);
  engine.Step();
  EXPECT_EQ(Skipped(), 0);
  EXPECT_FLOAT_EQ(BodyOf(bar).GetRotation(), 60);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedBar, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Skipping" : "Searching"); });
INSTANTIATE_TEST_SUITE_P(Turns, TurnedBarChanges, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Skipping" : "Searching"); });

}  // namespace
}  // namespace tuvari::physics_test
