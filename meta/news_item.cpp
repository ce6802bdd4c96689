/*
 * Fills one news row and fits its boxes to the text. The heights depend on layout results, so the
 * sizing runs as a coroutine started by OnEnable instead of directly in SetContent.
 */
#include "meta/news_item.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/engine_extension_methods.h"

namespace tuvari {
namespace {

void Write(const Handle<Text>& text, const std::string& value) {
  if (Text* label = text.Get()) label->SetText(value);
}

void SetHeight(RectTransform& rect, float height) { rect.SetSizeWithCurrentAnchors(Axis::Vertical, height); }

}  // namespace

void NewsItem::SetContent(const std::string& title, const std::string& subtitle, const std::string& date,
                          const std::string& txt) {
  Write(titleText, title);
  Write(subtitleText, subtitle);
  Write(dateText, date);
  Write(bodyText, txt);
  // Comes after the texts, so that the sizing a showing starts measures the new body.
  GetGameObject().SetActive(true);
}

void NewsItem::OnEnable() { StartCoroutine(SizeToText()); }

// The body's height is known only once the frame's layout has run.
Routine NewsItem::SizeToText() {
  co_await WaitForEndOfFrame{};
  ApplySizes();
  // Another end of frame passes before the parent is laid out again with the new heights.
  co_await WaitForEndOfFrame{};
  if (GameObject* parent = GetGameObject().GetParent())
    EngineExtensionMethods::RefreshLayoutGroupsImmediateAndRecursive(nullptr, *parent);
}

void NewsItem::ApplySizes() {
  RectTransform* text = textBox.Get();
  RectTransform* box = newsBox.Get();
  if (!text || !box) return;
  // A body 400 high gives a box of 650 and a frame of 750; the frame reads the box's new size, so
  // the box has to be set first.
  SetHeight(*box, text->GetSize().y + kNewsBoxPadding);
  if (RectTransform* frame = mainBox.Get()) SetHeight(*frame, box->GetSize().y + kMainBoxPadding);
}

}  // namespace tuvari
