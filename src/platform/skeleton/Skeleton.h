#pragma once

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/Animator.h"

namespace dw {

/// An animated figure or effect. It has no size; its origin is the model's, and its children are placed in
/// the model's units. Until it plays something it shows its pose at rest.
class Skeleton : public Fluent<Skeleton> {
 public:
  /// Reads path + ".skel.bytes" and path + ".atlas.txt". A missing file, skin or animation logs an error.
  explicit Skeleton(const std::string& path);
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  /// "" is the default skin: the one of that name, or else the first.
  Skeleton& setSkin(std::string_view name);
  const SkeletonData& data() const { return *data_; }

  /// Replaces what the track plays and whatever is queued on it.
  Skeleton& play(int track, std::string_view animation, Playback playback = Playback::Once);
  /// Plays after what the track is playing; at once when it is empty or has finished.
  Skeleton& queue(int track, std::string_view animation, Playback playback = Playback::Once);
  /// Without mixing.
  Skeleton& clearTrack(int track);
  Skeleton& clearTracks();
  /// What the track plays or holds; "" when it is empty.
  std::string_view animation(int track) const;
  /// Whether any track has yet to reach its end.
  bool playing() const { return animator_.playing(); }

  /// In the model's units and present pose; (0, 0) when there is no such bone.
  Vec2 bonePosition(std::string_view name) const;
  /// The box around what it draws in its present pose, in its own units; empty when it draws nothing.
  Rect drawnBox() const;

  /// Each replaces the earlier handler. A handler may play, clear, or remove the node.
  Skeleton& onEvent(std::function<void(const std::string& name, const std::string& text)> handler);
  /// Called at the end of an animation, and of every round of a loop.
  Skeleton& onComplete(std::function<void(const std::string& animation)> handler);

 protected:
  void tick(float dt) override;
  void draw(Canvas& canvas) override;

 private:
  const SkeletonData::Animation* findAnimation(std::string_view name) const;
  void placeBones();

  std::shared_ptr<const SkeletonData> data_;
  Animator animator_;
  const SkeletonData::Skin* skin_ = nullptr;
  Frame sheet_;
  std::vector<Transform> bones_;
  Handler<const std::string&, const std::string&> event_;
  Handler<const std::string&> complete_;
};

/// A skeleton that starts its one animation by itself.
class KeyframeEffect : public Fluent<KeyframeEffect, Skeleton> {
 public:
  /// Reads path + ".keyframe" and path + ".atlas.txt".
  explicit KeyframeEffect(const std::string& path);

  bool finished() const { return !playing(); }
};

}  // namespace dw
