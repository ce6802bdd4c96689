#pragma once
#include "engine/core/handle.h"
#include "meta/nest_window.h"
#include "meta/quest_data_view.h"

namespace tuvari {

// The nest's quest statistics: the current world's name, its level out of
// five, the current level's pipes and the world's number out of five.
class QuestGameView : public ANestView {
 public:
  Handle<QuestDataView> _worldNameView;
  Handle<QuestDataView> _worldLevelView;
  Handle<QuestDataView> _totalPipesView;
  Handle<QuestDataView> _worldNumberView;

  void Initialize() override;
};

}  // namespace tuvari
