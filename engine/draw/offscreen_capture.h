#pragma once
#include <string>

namespace tuvari {

class FrameDrawer;

// Draws a frame into an off-screen surface with the window's drawing code and
// writes it as a PNG. Needs no display. Returns false (and logs) on failure.
bool CaptureToPng(FrameDrawer& drawer, int width, int height, const std::string& path);

}  // namespace tuvari
