#pragma once

namespace tuvari {

// Static tuning of pipes and bird (world units, units per second). Only
// `_Speed` (the bird's speed ramp) and `Screen` (the camera's visible edges)
// change at run time; `_Speed` is never reset.
struct Config {
  static inline float _Speed = 7.95f;
  static inline float _PipeGap = 10.41f;
  static inline float _PipeGapVert = 6.1708f;
  static inline float _MinVertChange = 2;
  static inline float _MaxVertChange = 8;
  static inline float _MinPipeCenter = -4;
  static inline float _MaxPipeCenter = 11;

  // Quest pipes.
  struct OG {
    static inline float _Speed = 7.95f;
    static inline float _PipeGap = 10.41f;
    static inline float _PipeGapVert = 7.095f;  // also the classic pipes' opening
    static inline float _MinVertChange = 2;
    static inline float _MaxVertChange = 8;
    static inline float _MinPipeCenter = -3.62f;
    static inline float _MaxPipeCenter = 10.67f;
  };
  // Classic pipes.
  struct RealOG {
    static inline float _Speed = 7.95f;
    static inline float _PipeGap = 10.41f;
    static inline float _PipeGapVert = 6.45f;
    static inline float _MinVertChange = 2;
    static inline float _MaxVertChange = 8;
    static inline float _MinPipeCenter = -3.62f;
    static inline float _MaxPipeCenter = 10.67f;
  };
  struct Player {
    static inline float _PlayerGravity = 8;  // gravity scale of the bird's body
    static inline float _PlayerForce = 1110;
    static inline float _PlayerTopBound = 14;
  };
  // The main camera's visible world edges; 0 until App::SetScreenDetails.
  struct Screen {
    static inline float worldXRight = 0;
    static inline float worldXLeft = 0;
    static inline float worldYTop = 0;
    static inline float worldYBottom = 0;
  };
  // Tuning of further arcade variants; nothing reads them.
  struct Arcade {
    struct ColorSwitch {
      static inline float _PipeGap = 12.28f;
    };
    struct EasyMode {
      static inline float _PipeGap = 10.28f;
      static inline float _StartPipeGap = 12.27f;
      static inline float _EndPipeGap = 7.4675f;
      static inline float _ScoreUntilSmallGap = 75;
      static inline float _MinPipeCenter = -3.07f;
      static inline float _MaxPipeCenter = 4;
    };
    struct HardMode {
      static inline float _PipeGap = 10.28f;
      static inline float _PipeGapVert = 7.33f;
    };
    struct TuvariDunk {
      static inline float _PipeGap = 10.28f;
      static inline float _MinHoopCenter = -4;
      static inline float _MaxHoopCenter = 8.65f;
    };
  };
};

}  // namespace tuvari
