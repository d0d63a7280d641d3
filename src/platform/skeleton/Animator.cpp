/*
 * Plays animations on numbered tracks and adds their keyed channels up into one pose. Starting or
 * replacing an animation keeps the pose last computed as the source of a mix. Advancing moves
 * every track on, collects what was passed, fades the mix and rebuilds the pose from rest, in
 * ascending track order, so a higher track wins a shared channel.
 */
#include "platform/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

namespace dw {

void Animator::play(int track, const Animation& animation, Playback playback) {
  tracks_[track] = {{&animation, playback}};
  beginMix();
}

void Animator::queue(int track, const Animation& animation, Playback playback) {
  const auto found = tracks_.find(track);
  if (found == tracks_.end() || found->second.front().finished) return play(track, animation, playback);
  found->second.push_back({&animation, playback});
}

void Animator::clear(int track) {
  tracks_.erase(track);
}

void Animator::clearAll() {
  tracks_.clear();
  mixLeft_ = 0;
}

std::vector<Animator::Moment> Animator::advance(float dt) {
  std::vector<Moment> passed;
  for (auto& [number, track] : tracks_) advance(track, dt, passed);
  // A released animation can leave its track empty. Dropping it here keeps front() valid for the
  // other methods.
  std::erase_if(tracks_, [](const auto& entry) { return entry.second.empty(); });
  mixLeft_ = std::max(0.0f, mixLeft_ - dt);
  started_ = true;
  updatePose();
  return passed;
}

void Animator::advance(Track& track, float dt, std::vector<Moment>& passed) {
  while (!track.empty() && !track.front().finished) {
    Entry& entry = track.front();
    const Animation& animation = *entry.animation;
    entry.time += dt;
    while (entry.nextEvent < animation.events.size() &&
           animation.events[entry.nextEvent].time <= entry.time) {
      passed.push_back({&animation, &animation.events[entry.nextEvent++]});
    }
    if (entry.time < animation.duration) return;

    passed.push_back({&animation, nullptr});
    // Time left over goes to what follows: 0.9 into a 1 second animation, a step of 0.3 starts the
    // next round or the waiting entry at 0.2.
    dt = entry.time - animation.duration;
    // A loop repeats only while nothing waits behind it; otherwise it gives way at the end of its
    // round.
    if (track.size() == 1 && entry.playback == Playback::Loop) {
      entry = {&animation, Playback::Loop};
    } else if (track.size() == 1 && !animation.release) {
      entry.time = animation.duration;
      entry.finished = true;
    } else {
      track.pop_front();
      beginMix();
    }
  }
}

// Mixing starts from the pose last shown, whichever tracks made it, so no change of animation can jump.
void Animator::beginMix() {
  if (!started_) return;
  mixFrom_ = pose_;
  mixLeft_ = data_.mix;
}

void Animator::updatePose() {
  pose_ = data_.rest;
  for (const auto& [number, track] : tracks_) {
    for (const auto& timeline : track.front().animation->timelines) {
      pose_[timeline.channel] = timeline.at(track.front().time);
    }
  }
  if (mixLeft_ <= 0) return;
  // Only bones: pictures cannot be blended, and a flash must not be late.
  for (std::size_t i = 0; i < data_.bones.size() * SkeletonData::kBoneChannels; ++i) {
    // A positive mixLeft_ implies a positive mix, so this never divides by zero. With a mix of 0.2
    // and 0.05 left, a quarter of the old pose remains.
    pose_[i] = std::lerp(pose_[i], mixFrom_[i], mixLeft_ / data_.mix);
  }
}

const Animator::Animation* Animator::current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.front().animation;
}

bool Animator::playing() const {
  return std::ranges::any_of(tracks_, [](const auto& entry) { return !entry.second.front().finished; });
}

}  // namespace dw
