/*
 * Lowercases a key name and maps it to a KeyCode, letters and digits by offset and the rest by
 * comparison.
 */
#include "engine/input/key_code.h"

#include <cctype>
#include <string>

namespace tuvari {

KeyCode KeyCodeFromName(const char* name) {
  std::string n;
  // A null name gives an empty string and so None. The cast matters because tolower is undefined
  // for negative char values.
  for (const char* p = name; p && *p; ++p) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
  // "c" is 2 past 'a', giving KeyCode::C; this relies on the enum listing letters in order.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  if (n == "space") return KeyCode::Space;
  if (n == "return" || n == "enter") return KeyCode::Return;
  if (n == "escape" || n == "esc") return KeyCode::Escape;
  if (n == "backspace") return KeyCode::Backspace;
  if (n == "tab") return KeyCode::Tab;
  if (n == "left") return KeyCode::LeftArrow;
  if (n == "right") return KeyCode::RightArrow;
  if (n == "up") return KeyCode::UpArrow;
  if (n == "down") return KeyCode::DownArrow;
  return KeyCode::None;
}

}  // namespace tuvari
