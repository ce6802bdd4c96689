#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

struct PixelImage;

enum class ShareResult { Unknown, Shared, NotShared };
std::string_view NameOf(ShareResult result);

// What one share hands the share sheet.
struct ShareContent {
  std::string subject;
  std::string text;
  std::string link;
  // The attached file: a path on the device, or, with `picture`, the name
  // the picture is attached under.
  std::string file;
  std::shared_ptr<const PixelImage> picture;
};

// The phone's share sheet. The result callback (result, chosen target)
// arrives later on the main thread; callers must not rely on being alive then.
class ShareSheet {
 public:
  using ResultCallback = std::function<void(ShareResult result, const std::string& target)>;

  virtual ~ShareSheet() = default;
  virtual void Share(ShareContent content, ResultCallback done) = 0;

  // The sheet the game uses; the recording stand-in until another is installed.
  static ShareSheet& Current();
  static void Install(std::unique_ptr<ShareSheet> sheet);
};

}  // namespace tuvari
