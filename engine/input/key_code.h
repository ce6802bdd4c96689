#pragma once

namespace tuvari {

// Keyboard keys the game reads (letters at least; developer tools use A to O).
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
};

// "a".."z", "0".."9", "space", "return", "escape", ... (case-insensitive); None when unknown.
KeyCode KeyCodeFromName(const char* name);

}  // namespace tuvari
