#pragma once
#include "engine/core/transform.h"

namespace tuvari::TransformExtensions {

// Destroys the object of every direct child. They go at the end of the frame,
// so until then they still count as children.
void DestroyAllChildren(Transform& transform);

}  // namespace tuvari::TransformExtensions
