#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Button;
class Image;
class Text;

// One shop button: it sells the helmet pack of one store offer. The
// switchboard writes the offer's price and catalogue index into it once the
// store has listed its offers.
class ShopIAPButton : public Component {
 public:
  enum class IAPType { Packof2 = 1, Packof5 = 2, Packof15 = 3, Packof50 = 4, Packof100 = 5 };

  IAPType iapType = IAPType::Packof2;
  Handle<Image> IAPImage;
  Handle<Text> Price;
  int catalogueID = 0;      // the offer's index in the store catalogue
  std::string epicOfferID;  // the store offer this button sells
  Handle<Button> button;

  // Helmets granted for a pack; 0 for a value outside the packs.
  static int HelmetsIn(int iapType);

  // The press: the click, then the switchboard's checkout for this button.
  void IAPFunction();
};

}  // namespace tuvari
