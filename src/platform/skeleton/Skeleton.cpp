/*
 * Shows a skeleton as a scene node: the animator supplies a pose of offsets, the skin supplies
 * placements and pictures, and together they give one transform for each bone. Each tick advances
 * the animator, places the bones and only then calls the handlers. Drawing and measuring read the
 * same pose and transforms, so those must be refreshed whenever the pose or skin changes. A null
 * skin_ marks data that failed to load, and such a node stays empty and quiet.
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <optional>

#include "core/Log.h"
#include "platform/render/Canvas.h"

namespace dw {

Skeleton::Skeleton(const std::string& path) : Skeleton(SkeletonData::load(path, ".skel.bytes")) {}

// The animator keeps a reference into *data_, so data_ has to be initialised before it and held as
// long as it lives.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), animator_(*data_), bones_(data_->bones.size()) {
  setSkin("");
  setTicking(true);
}

Skeleton& Skeleton::setSkin(std::string_view name) {
  if (data_->skins.empty()) return *this;
  skin_ = data_->skin(name);
  if (!skin_ && !name.empty()) log::error("skeleton {} has no skin \"{}\"", data_->path, name);
  // An unknown name falls back to the first skin, so skin_ is never null once the data has any
  // skin.
  if (!skin_) skin_ = &data_->skins.front();
  sheet_ = loadImage(skin_->sheet);
  // A skin can move bones, so the transforms are rebuilt at once instead of at the next tick.
  placeBones();
  return *this;
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view name) const {
  const auto* animation = data_->animation(name);
  // A file that failed to load has been reported already.
  if (!animation && skin_) log::error("skeleton {} has no animation \"{}\"", data_->path, name);
  return animation;
}

Skeleton& Skeleton::play(int track, std::string_view animation, Playback playback) {
  if (const auto* found = findAnimation(animation)) animator_.play(track, *found, playback);
  return *this;
}

Skeleton& Skeleton::queue(int track, std::string_view animation, Playback playback) {
  if (const auto* found = findAnimation(animation)) animator_.queue(track, *found, playback);
  return *this;
}

Skeleton& Skeleton::clearTrack(int track) {
  animator_.clear(track);
  return *this;
}

Skeleton& Skeleton::clearTracks() {
  animator_.clearAll();
  return *this;
}

std::string_view Skeleton::animation(int track) const {
  const auto* current = animator_.current(track);
  return current ? current->name : std::string_view();
}

Vec2 Skeleton::bonePosition(std::string_view name) const {
  const auto bone = data_->bone(name);
  return bone ? bones_[*bone]({}) : Vec2{};
}

Skeleton& Skeleton::onEvent(std::function<void(const std::string&, const std::string&)> handler) {
  event_ = std::move(handler);
  return *this;
}

Skeleton& Skeleton::onComplete(std::function<void(const std::string&)> handler) {
  complete_ = std::move(handler);
  return *this;
}

void Skeleton::tick(float dt) {
  const auto passed = animator_.advance(dt);
  // Placed before the handlers run, so that a handler asking for a bone's position gets this
  // frame's pose.
  placeBones();
  for (const auto& [animation, event] : passed) {
    // A handler may have removed the node, and then the remaining moments are dropped. Playing or
    // clearing inside a handler does not disturb the loop, as the list is a local copy.
    if (removed()) return;
    if (event) {
      event_(event->name, event->text);
    } else {
      complete_(animation->name);
    }
  }
}

void Skeleton::placeBones() {
  if (!skin_) return;
  using enum SkeletonData::BoneChannel;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const float* keyed = &animator_.pose()[i * kBoneChannels];
    const SkeletonData::Placement& rest = skin_->placements[i];
    // Keyed values are relative to the skin's placement: position and turn are added, scale is
    // multiplied. A rest x of 10 keyed by 3 gives 13, and a rest scale of 2 keyed by 1.5 gives 3.
    bones_[i] = Transform::of(rest.position + Vec2{keyed[X], keyed[Y]}, rest.turn + keyed[Turn],
                              Vec2{keyed[ScaleX], keyed[ScaleY]} * rest.scale);
    // One pass is enough because a parent comes earlier in the list, so its transform is already
    // final here.
    if (const auto parent = data_->bones[i].parent) bones_[i] = bones_[*parent] * bones_[i];
  }
}

Rect Skeleton::drawnBox() const {
  // The sheet is loaded only after a skin is chosen, so this test also covers a null skin_.
  if (!sheet_) return {};
  const SkeletonData::Pose& pose = animator_.pose();
  std::optional<Rect> box;
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    const float alpha = pose[data_->slotChannel(i, SkeletonData::Alpha)];
    const auto picture = static_cast<std::size_t>(pose[data_->slotChannel(i, SkeletonData::Picture)]);
    const SkeletonData::Region& region = skin_->regions[picture];
    if (alpha <= 0 || region.rect.empty()) continue;
    const Transform toCorner{.tx = region.corner.x, .ty = region.corner.y};
    // The picture's corner is moved away from the bone before the bone's transform applies, so it
    // turns and scales about the bone. The same slots are skipped here as in draw.
    const Rect part = (bones_[data_->slots[i].bone] * toCorner).bounds({{}, region.rect.size()});
    if (!box) {
      box = part;
      continue;
    }
    const float left = std::min(box->x, part.x), bottom = std::min(box->y, part.y);
    box = Rect(left, bottom, std::max(box->right(), part.right()) - left,
               std::max(box->top(), part.top()) - bottom);
  }
  return box.value_or(Rect{});
}

void Skeleton::draw(Canvas& canvas) {
  if (!sheet_) return;
  const SkeletonData::Pose& pose = animator_.pose();
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    // Capped because mixed or keyed alpha can exceed 1, and the result must fit 0 to 255: 0.5
    // becomes 127.
    const float alpha = std::min(1.0f, pose[data_->slotChannel(i, SkeletonData::Alpha)]);
    const auto picture = static_cast<std::size_t>(pose[data_->slotChannel(i, SkeletonData::Picture)]);
    const SkeletonData::Region& region = skin_->regions[picture];
    if (alpha <= 0 || region.rect.empty()) continue;
    const SkeletonData::Slot& slot = data_->slots[i];
    const Transform toCorner{.tx = region.corner.x, .ty = region.corner.y};
    canvas.quad(sheet_.part(region.rect), bones_[slot.bone] * toCorner,
                Color{}.withAlpha(static_cast<int>(alpha * 255)), slot.blend);
  }
}

KeyframeEffect::KeyframeEffect(const std::string& path) : Fluent(SkeletonData::load(path, ".keyframe")) {
  // Data that failed to load has no animations, so nothing plays and finished() is true from the
  // start.
  if (!data().animations.empty()) play(0, data().animations.front().name);
}

}  // namespace dw
