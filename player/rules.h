#pragma once
// The game's rule and tuning tables in one include: configuration constants,
// shared enumerations, run state with the quest and classic rules, the rank
// thresholds and the partner task ids.
#include "player/config.h"
#include "player/enums.h"
#include "player/game_constants.h"
#include "player/game_tasks.h"
#include "player/rank_table.h"
