/*
 * Builds the news page, hidden at first, and the shortcut on the home tab that belongs to it. The
 * page carries a NewsManager and a NewsController; the controller gets the scrolling list as
 * parent for its rows and a template that knows how to build one. No row is made here: the
 * template's function runs later on a given object, adds the card and its empty labels, and leaves
 * pointers to them in a NewsItem.
 */
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/news_controller.h"
#include "meta/news_item.h"
#include "meta/news_manager.h"
#include "meta/panel.h"
#include "scenes/button_feel.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr float kRowWidth = 960;
constexpr float kBodyTop = 200;  // the body starts below the title, subtitle and date

// With the pivot on the top edge, the position names that edge and a change of height grows
// downwards. The position is reset to zero, so a caller sets its own offset afterwards. The object
// must already have a RectTransform.
RectTransform& TopPinned(GameObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  return *rect;
}

// A news row: the frame (mainBox), the card in it (newsBox) and the body text
// (textBox), which takes the height its text asks for.
ObjectTemplate NewsRow() {
  // The function captures nothing and takes the engine from the row, so the template stays usable
  // after BuildNewsPage has returned.
  return {"NewsItem", [](GameObject& row) {
            Engine& engine = row.GetEngine();
            auto* frame = row.GetOrAddComponent<RectTransform>();
            frame->SetSizeDelta({kRowWidth, 600});
            auto* item = row.AddComponent<NewsItem>();
            item->news = &row;
            item->mainBox = frame;
            GameObject& card = Node(engine, "NewsBox", &row, kTop, {0, -50}, {kRowWidth - 40, 500});
            AddImage(card, "panel");
            // The offset is set again because TopPinned has just cleared the one given to Node;
            // without this the card would sit at the row's top edge.
            TopPinned(card).SetAnchoredPosition({0, -50});
            item->newsBox = card.GetComponent<RectTransform>();
            // One line of up to about 32 capitals.
            item->titleText = &AddLabel(engine, "NewsTitle", &card, "", 44, kTop, {0, -60}, {860, 70}, Alignment::MiddleLeft);
            item->subtitleText = &AddLabel(engine, "NewsSubtitle", &card, "", 38, kTop, {0, -125}, {860, 50}, Alignment::MiddleLeft);
            item->dateText = &AddLabel(engine, "NewsDate", &card, "", 30, kTop, {0, -175}, {860, 40}, Alignment::MiddleRight);
            Text& body = AddLabel(engine, "NewsBody", &card, "", 36, kTop, {0, 0}, {860, 100}, Alignment::UpperLeft);
            TopPinned(body.GetGameObject()).SetAnchoredPosition({0, -kBodyTop});
            // The height of 100 given above is just a start: the fitter replaces it with what the
            // text needs. As the body hangs from its top edge, a long text grows away from the
            // date and not over it.
            body.GetGameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
            item->bodyText = &body;
            item->textBox = body.GetGameObject().GetComponent<RectTransform>();
            row.SetActive(false);  // shown by SetContent
          }};
}

GameObject& NewsList(Engine& engine, GameObject& page) {
  GameObject& view = Fill(engine, "NewsScroll", &page);
  auto* rect = view.GetComponent<RectTransform>();
  // Insets from the page's edges, 300 at the bottom and 420 at the top; the upper one is negative
  // because y points up. On a page 1920 high the list gets 1200.
  rect->SetOffsetMin({0, 300});
  rect->SetOffsetMax({0, -420});
  AddImage(view, "", Color{1, 1, 1, 0.01f});  // takes the drags
  GameObject& content = VerticalScroll(engine, view, "NewsList");
  auto* layout = content.AddComponent<VerticalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = Alignment::UpperCenter;
  // Without forced expansion the rows keep their own size and stay 20 apart, even when a few of
  // them do not fill the list.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return content;
}

}  // namespace

void BuildNewsPage(Engine& engine, GameObject& homeTab) {
  GameObject& page = Hidden(Fill(engine, "NewsPage", &homeTab));
  AddImage(page, "", Color{0.93f, 0.96f, 1.0f});
  AddLabel(engine, "Title", &page, "NEWS", 80, kTop, {0, -330}, {900, 120});
  page.AddComponent<NewsManager>();
  auto* news = page.AddComponent<NewsController>();
  news->contentParent = &NewsList(engine, page);
  news->newsItemPrefab = NewsRow();

  // The listener outlives this function, so it holds a Handle by value and not a reference to the
  // local.
  Handle<GameObject> shown(&page);
  Button& close = AddButton(engine, "NewsCloseButton", &page, "button", "", {1, 1}, {-110, -330}, {140, 140});
  AddImage(Node(engine, "Icon", &close.GetGameObject(), kCentre, {0, 0}, {90, 90}), "icon_close");
  AddFeel(close);
  close.onClick.AddListener([shown] { SetPanel(shown, false); });
  AddHomeShortcut(engine, homeTab, "NewsButton", "NEWS", "icon_map", page);
}

}  // namespace tuvari::InterfaceParts
