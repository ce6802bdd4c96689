#pragma once

namespace tuvari {

// Object tags shared by the scenes and the code.
struct Tags {
  static constexpr const char* Pipe = "Pipe";            // the two halves of every pipe pair (triggers)
  static constexpr const char* Score = "Score";          // the trigger in each pipe opening
  static constexpr const char* Finish = "Finish";        // the trigger of a finish pipe
  static constexpr const char* Obstacle = "Obstacle";    // the ground and other solid colliders
  static constexpr const char* Player = "Player";        // the player bird
  static constexpr const char* NoJump = "NoJump";        // computer birds hold their flaps inside
  static constexpr const char* ForceJump = "ForceJump";  // computer birds flap on entering
};

}  // namespace tuvari
