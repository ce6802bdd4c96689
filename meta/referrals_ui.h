#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace tuvari {

class Text;

// The list of referred friends from the server record, rebuilt each time it
// is shown; empty without a record.
class ReferralsUI : public Component {
 public:
  ObjectTemplate _Panel;  // its root carries a ReferralPanel
  Handle<GameObject> _Content;
  Handle<Text> _Counter;

 protected:
  void OnEnable() override;

 private:
  void ClearRows();
};

}  // namespace tuvari
