#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace dw {

enum class Playback { Once, Loop };

/// The tracks of one skeleton and the pose that they add up to. A higher track overrides only what it keys.
class Animator {
 public:
  using Animation = SkeletonData::Animation;

  /// An event that was passed or, without one, the end of the animation or of one of its loops.
  struct Moment {
    const Animation* animation = nullptr;
    const SkeletonData::Event* event = nullptr;
  };

  /// `data` must outlive the animator.
  explicit Animator(const SkeletonData& data) : data_(data), pose_(data.rest) {}

  void play(int track, const Animation& animation, Playback playback);
  /// Starts at once on a track that is empty or has finished, else when what plays there reaches its end.
  void queue(int track, const Animation& animation, Playback playback);
  void clear(int track);
  void clearAll();
  /// Returns what was passed, in order on each track.
  std::vector<Moment> advance(float dt);

  /// What the track plays or holds; null when it is empty.
  const Animation* current(int track) const;
  /// Whether any track has yet to reach its end.
  bool playing() const;
  const SkeletonData::Pose& pose() const { return pose_; }

 private:
  struct Entry {
    const Animation* animation = nullptr;
    Playback playback = Playback::Once;
    float time = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
  };
  /// Never empty: the front plays and the rest wait.
  using Track = std::deque<Entry>;

  void advance(Track& track, float dt, std::vector<Moment>& passed);
  void beginMix();
  void updatePose();

  const SkeletonData& data_;
  std::map<int, Track> tracks_;
  SkeletonData::Pose pose_, mixFrom_;
  float mixLeft_ = 0;
  bool started_ = false;
};

}  // namespace dw
