#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

namespace dw {

/// A skeleton as its two files describe it (docs/skeletons.md). It never changes, and its nodes share it.
struct SkeletonData {
  /// Everything that an animation can change, as one list: each bone's channels, then each slot's.
  using Pose = std::vector<float>;
  enum BoneChannel { X, Y, Turn, ScaleX, ScaleY, kBoneChannels };
  enum SlotChannel { Alpha, Picture, kSlotChannels };

  struct Placement {
    Vec2 position;
    float turn = 0, scale = 1;
  };
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Placement placement;
  };
  struct Slot {
    std::string name;
    std::size_t bone = 0;
    Blend blend = Blend::Normal;
  };
  struct Region {
    Rect rect;    ///< Within the sheet; empty where the skin lacks the picture.
    Vec2 corner;  ///< The bottom-left corner, seen from the bone.
  };
  struct Skin {
    std::string name, sheet;
    std::vector<Placement> placements;  ///< By bone.
    std::vector<Region> regions;        ///< By the number in a slot's Picture channel.
  };

  enum class Ease { Linear, In, Out, Smooth, Step };
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::Smooth;  ///< How the key is reached.
  };
  struct Timeline {
    std::size_t channel = 0;
    std::vector<Key> keys;

    float at(float time) const;
  };
  struct Event {
    float time = 0;
    std::string name, text;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    bool release = false;  ///< Gives its track up at the end, instead of holding the last frame.
    std::vector<Timeline> timelines;
    std::vector<Event> events;
  };

  /// Throws `std::runtime_error`, saying what is wrong.
  static SkeletonData parse(std::string_view skeleton, std::string_view atlas);
  /// Reads path + suffix and path + ".atlas.txt" from the director's resources, once. A missing or bad file
  /// logs an error and gives a skeleton without bones or skins.
  static std::shared_ptr<const SkeletonData> load(const std::string& path, std::string_view suffix);

  const Skin* skin(std::string_view name) const;
  const Animation* animation(std::string_view name) const;
  std::optional<std::size_t> bone(std::string_view name) const;
  std::size_t slotChannel(std::size_t slot, SlotChannel channel) const {
    return bones.size() * kBoneChannels + slot * kSlotChannels + channel;
  }

  std::string path;
  float mix = 0;  ///< Seconds over which one animation gives way to the next.
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< In drawing order.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  Pose rest;
};

}  // namespace dw
