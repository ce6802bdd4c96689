#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Image;
class Text;

// One row of the nest's quest view: a description, a value and an icon.
class QuestDataView : public Component {
 public:
  Handle<Text> _desctiption;
  Handle<Text> _value;
  Handle<Image> _image;

  void Initialize(const std::string& description, const std::string& value);
  void SetImage(SpriteRef sprite);
};

}  // namespace tuvari
