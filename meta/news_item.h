#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class RectTransform;
class Text;

// One row of the news list. Each time it is shown it sizes its boxes to its
// body text at the end of the frame (box = text + 250, frame = box + 100),
// then lays out its parent's list again.
class NewsItem : public Component {
 public:
  static constexpr float kNewsBoxPadding = 250;
  static constexpr float kMainBoxPadding = 100;

  Handle<GameObject> news;
  Handle<RectTransform> newsBox;
  Handle<RectTransform> textBox;
  Handle<RectTransform> mainBox;
  Handle<Text> titleText;
  Handle<Text> subtitleText;
  Handle<Text> bodyText;
  Handle<Text> dateText;

  // Writes the four texts and shows the row.
  void SetContent(const std::string& title, const std::string& subtitle, const std::string& date, const std::string& txt);

 protected:
  void OnEnable() override;

 private:
  Routine SizeToText();
  void ApplySizes();
};

}  // namespace tuvari
