#pragma once

#include <vector>

#include "areas/battle/effects/KeyframeTable.h"
#include "platform/skeleton/Skeleton.h"

namespace dw {

class AppBase;

/// What an effect knows of a battle actor.
struct EffectActor {
  /// 1 is the player's, 2 the enemy's.
  int side = 1;
  /// The model, a child of the battle layer.
  NodeRef<> node;
};

/// The keyframe effects of one battle: each waits for its tick, plays, and hands over to its successor.
class KeyframeEffects {
 public:
  KeyframeEffects(AppBase& app, Node& layer) : app_(app), layer_(layer) {}

  /// Queues an entry of `KEYFRAME_EFFECT`. It is dropped if an actor that places it is gone when it is due.
  void create_animate_effect(EffectActor effect_to, EffectActor effect_from,
                             const KeyframeEntry& common_info);
  /// Ends, chains and starts effects; once a frame, with the turn's tick counter.
  void update(double tick);
  /// Removes what plays and forgets what waits.
  void clear();

 private:
  struct EffectInfo {
    EffectActor effect_to, effect_from;
    const KeyframeEntry* common_info;
  };
  struct LiveEffect {
    EffectInfo info;
    NodeRef<KeyframeEffect> node;
  };

  /// Null when there is nowhere to put it.
  KeyframeEffect* createKeyframeNode(const EffectInfo& info);
  void start_next(const EffectInfo& info);
  void detonateStanding(const EffectInfo& newcomer);

  AppBase& app_;
  NodeRef<> layer_;
  std::vector<EffectInfo> keyframe_create_list_;
  std::vector<LiveEffect> keyframe_node_map_;
};

}  // namespace dw
