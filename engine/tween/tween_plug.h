#pragma once
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace tuvari::detail {

// What a tween animates: reads its start when the tween starts, then writes a
// value for each eased progress. `raw` is the uneased progress of the loop.
class TweenPlug {
 public:
  virtual ~TweenPlug() = default;
  virtual void Begin(bool relative) = 0;
  virtual void Apply(float eased, float raw, int increments) = 0;
  // Distance from start to end, for speed-based tweens (after Begin).
  virtual float Distance() const = 0;
};

// Arithmetic of the value kinds a tween can animate.
template <class T>
struct ValueMath;
template <>
struct ValueMath<float> {
  static float Distance(float a, float b) { return std::fabs(b - a); }
};
template <>
struct ValueMath<Vector2> {
  static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};
template <>
struct ValueMath<Vector3> {
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};
template <>
struct ValueMath<Color> {
  static float Distance(Color a, Color b) {
    return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) +
                     (b.a - a.a) * (b.a - a.a));
  }
};

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Scale(float a, float s) { return a * s; }
inline Vector2 Scale(Vector2 a, float s) { return a * s; }
inline Vector3 Scale(Vector3 a, float s) { return a * s; }
inline Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// A value between a start and an end through a getter and a setter. The start
// is read when the tween starts unless it was given (From), in which case it
// is written at once.
template <class T>
class ValuePlug : public TweenPlug {
 public:
  ValuePlug(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end) {}

  void SetFrom(T from) {
    from_ = from;
    setter_(from);
  }
  void Begin(bool relative) override {
    start_ = from_ ? *from_ : getter_();
    end_ = relative ? Add(start_, endInput_) : endInput_;
    change_ = ChangeFrom(start_, end_);
  }
  void Apply(float eased, float raw, int increments) override { setter_(ValueAt(eased, raw, increments)); }
  float Distance() const override { return ValueMath<T>::Distance(start_, end_); }

 protected:
  virtual T ChangeFrom(T start, T end) const { return Sub(end, start); }
  virtual T ValueAt(float eased, float /*raw*/, int increments) const {
    return Add(start_, Scale(change_, eased + static_cast<float>(increments)));
  }
  const std::function<T()>& Getter() const { return getter_; }

  T start_{};
  T end_{};
  T change_{};

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endInput_;
  std::optional<T> from_;
};

}  // namespace tuvari::detail
