/*
 * Chooses for each aspect class whether a canvas scales by its width, its height or an even blend,
 * and hands the choices to a component on the canvas. The record list and the immediate setting
 * use the same function, so they agree. The game camera is fitted separately, from the layout
 * constants.
 */
#include "scenes/screen_fitting.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/camera_aspect_controller.h"
#include "foundation/main_camera_aspect.h"
#include "scenes/scene_layout.h"

namespace tuvari {
namespace {

constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;
constexpr float kMatchEither = 0.5f;

float MatchOf(AspectRatios shape) {
  // With no default case, a compiler that warns about unhandled enum values can point out a class
  // added later; until it has a case it gets the even blend below.
  switch (shape) {
    case AspectRatios::NineSixteen: return kMatchEither;
    case AspectRatios::ThreeFour:
    case AspectRatios::ThreeFive:
    case AspectRatios::FortyOneFiftyNine: return kMatchHeight;
    case AspectRatios::EighteenThirtySeven:
    case AspectRatios::Foldable:
    case AspectRatios::ZeroPointFour:
    case AspectRatios::TwentyOneNine:
    case AspectRatios::ZeroPointFourSevenFive:
    case AspectRatios::NineEighteen:
    case AspectRatios::Zero:
    case AspectRatios::S9:
    case AspectRatios::Iphone12: return kMatchWidth;
  }
  return kMatchEither;
}

}  // namespace

std::vector<CameraPixelPerfectSettings::Setting> ScreenFitting::CanvasSettings(Vector2 referenceResolution) {
  std::vector<CameraPixelPerfectSettings::Setting> records;
  // Counting through the enum relies on its values running from 0 without gaps.
  for (int i = 0; i < AspectRatiosCount; ++i) {
    const auto shape = static_cast<AspectRatios>(i);
    records.push_back({std::string(NameOf(shape)), referenceResolution, 100, MatchOf(shape)});
  }
  return records;
}

void ScreenFitting::FitCanvas(GameObject& canvas) {
  auto* scaler = canvas.GetComponent<CanvasScaler>();
  if (!scaler) return;
  auto* fit = canvas.AddComponent<CameraPixelPerfectSettings>();
  fit->_Scaler = scaler;
  // The records copy the scaler's reference size, so that has to be set before this call.
  fit->_Settings = CanvasSettings(scaler->referenceResolution);
  // The first frames, before the settings apply, already show the class's layout.
  scaler->matchWidthOrHeight = MatchOf(MainCameraAspect());
}

void ScreenFitting::FitCamera(GameObject& camera) {
  auto* fit = camera.AddComponent<CameraAspectController>();
  // 18 / (2 * 16) = 0.5625, which is 9:16.
  fit->targetAspect = SceneLayout::kPlayfieldWidth / (2 * SceneLayout::kCameraHalfHeight);
  fit->maxSize = SceneLayout::kCameraHalfHeight;
  // The larger half height goes into minSize because it belongs to the narrow end: at aspect 0.45
  // the line from 42 to 16 gives about 21.2, a view about 19 wide, still more than the 18 needed.
  fit->minSize = SceneLayout::kCameraHalfHeightAtNoWidth;
}

}  // namespace tuvari
