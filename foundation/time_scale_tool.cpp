/*
 * Passes the value it receives straight to the global time scale, with no clamping here.
 */
#include "foundation/time_scale_tool.h"

#include "engine/core/time.h"
#include "engine/ui/slider.h"

namespace tuvari {

void timescale::Awake() { slider = GetComponent<Slider>(); }

void timescale::SliderUpdate(float value) { Time::SetTimeScale(value); }

}  // namespace tuvari
