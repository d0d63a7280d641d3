/*
 * Turns a skeleton's JSON and its text atlas into one immutable SkeletonData, and caches the
 * result by language, path and suffix. The atlas is read into sheets of picture regions first,
 * then the parser adds bones, slots, animations and skins in that order, because each step looks
 * up names from the steps before. Names become indices while parsing, so playing needs only
 * numbers. Bad input is thrown as an exception inside and turned into a logged error and an empty
 * skeleton by load.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;
using Sheet = std::map<std::string, Data::Region>;

// In the order of their enums.
constexpr std::string_view kBoneChannelNames[] = {"x", "y", "turn", "scaleX", "scaleY"};
constexpr std::string_view kSlotChannelNames[] = {"alpha", "picture"};
constexpr std::string_view kEaseNames[] = {"linear", "in", "out", "smooth", "step"};

// Searches from the front, so the first of several equal names wins. `nameOf` picks the member to
// compare.
template <class Items, class Name = std::identity>
std::optional<std::size_t> indexOf(const Items& items, std::string_view name, Name nameOf = {}) {
  const auto found = std::ranges::find(items, name, nameOf);
  if (found == std::end(items)) return std::nullopt;
  return static_cast<std::size_t>(found - std::begin(items));
}

std::size_t known(std::optional<std::size_t> index, std::string_view kind, std::string_view name) {
  if (!index) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
  return *index;
}

float eased(Data::Ease ease, float share) {
  switch (ease) {
    case Data::Ease::Linear: return share;
    case Data::Ease::In: return share * share;
    case Data::Ease::Out: return share * (2 - share);
    case Data::Ease::Smooth: return share * share * (3 - 2 * share);
    case Data::Ease::Step: break;
  }
  return 0;
}

std::map<std::string, Sheet> parseAtlas(std::string_view text) {
  std::map<std::string, Sheet> sheets;
  Sheet* sheet = nullptr;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, name;
    // Blank lines, and those with a single word, are skipped. Names are read as words, so they
    // cannot contain spaces.
    if (!(words >> kind >> name)) continue;
    Rect rect;
    Vec2 origin;
    // A picture belongs to the sheet line last read, and one before any sheet is an error. The
    // origin is counted down from the picture's top left, while the corner is counted up from the
    // bone: an origin of (10, 30) in a picture 40 high gives a corner of (-10, -10).
    if (kind == "sheet") {
      sheet = &sheets[name];
    } else if (kind == "picture" && sheet &&
               words >> rect.x >> rect.y >> rect.width >> rect.height >> origin.x >> origin.y) {
      (*sheet)[name] = {rect, {-origin.x, origin.y - rect.height}};
    } else {
      throw std::runtime_error(fmt::format("bad atlas line \"{}\"", line));
    }
  }
  return sheets;
}

// Takes x, y, turn and one scale for both axes; a list shorter than four throws.
Data::Placement parsePlacement(const Json& values) {
  const auto [x, y, turn, scale] = values.get<std::array<float, 4>>();
  return {{x, y}, turn, scale};
}

class Parser {
 public:
  // Callable only on a temporary, since the result is moved out of the parser and leaves it spent.
  Data parse(const Json& root, const std::map<std::string, Sheet>& sheets) && {
    data_.mix = root.value("mix", 0.0f);
    for (const Json& bone : root.at("bones")) addBone(bone);
    for (const Json& slot : root.at("slots")) addSlot(slot);
    // Json keeps the members of an object sorted by name, so animations and skins are stored in
    // that order and not in the file's. This decides which one is the first.
    for (const auto& [name, animation] : root.at("animations").items()) addAnimation(name, animation);
    // Last, because slots and animations both bring in picture names.
    for (const auto& [name, skin] : root.at("skins").items()) addSkin(name, skin, sheets);
    return std::move(data_);
  }

 private:
  std::size_t boneIndex(const std::string& name) const { return known(data_.bone(name), "bone", name); }

  // Numbers pictures by first use, so "a", "b", "a" gives 0, 1, 0. It is a float because it
  // travels in the pose with the other channels.
  float pictureNumber(const std::string& name) {
    if (!indexOf(pictures_, name)) pictures_.push_back(name);
    return static_cast<float>(*indexOf(pictures_, name));
  }

  void addBone(const Json& json) {
    const std::string parent = json.value("parent", "");
    // The parent is looked up among the bones added so far, so a bone listed before its parent is
    // rejected. This is what lets Skeleton place all bones in one pass.
    data_.bones.push_back({json.at("name"), parent.empty() ? std::nullopt : std::optional(boneIndex(parent)),
                           parsePlacement(json.at("at"))});
    // The rest values change nothing: zero offsets and turn, scales of 1. The bone's own placement
    // is applied by the skin.
    data_.rest.insert(data_.rest.end(), {0, 0, 0, 1, 1});
  }

  void addSlot(const Json& json) {
    const Blend blend = json.value("additive", false) ? Blend::Additive : Blend::Normal;
    data_.slots.push_back({json.at("name"), boneIndex(json.at("bone")), blend});
    // Two values for each slot, in the order of SlotChannel and after those of all bones, as
    // slotChannel() expects.
    data_.rest.insert(data_.rest.end(), {json.value("alpha", 1.0f), pictureNumber(json.at("picture"))});
  }

  // Turns "owner.channel" into an index in the pose. With three bones, "turn" on bone 2 is 2 * 5 +
  // 2 = 12, and "alpha" on slot 1 is 3 * 5 + 1 * 2 + 0 = 17.
  std::size_t channelOf(std::string_view target) const {
    const std::string_view owner = target.substr(0, target.find('.'));
    // Without a dot the start is clamped to the end, giving an empty channel name that is then
    // reported as unknown.
    const std::string_view channel = target.substr(std::min(owner.size() + 1, target.size()));
    if (const auto ofSlot = indexOf(kSlotChannelNames, channel)) {
      const std::size_t slot = known(indexOf(data_.slots, owner, &Data::Slot::name), "slot", owner);
      return data_.slotChannel(slot, static_cast<Data::SlotChannel>(*ofSlot));
    }
    return boneIndex(std::string(owner)) * Data::kBoneChannels +
           known(indexOf(kBoneChannelNames, channel), "channel", target);
  }

  Data::Key parseKey(const Json& json) {
    // A picture number must never be blended with another, so these keys always step.
    if (json.at(1).is_string()) return {json.at(0), pictureNumber(json.at(1)), Data::Ease::Step};
    const std::string ease = json.size() > 2 ? json[2].get<std::string>() : "smooth";
    return {json.at(0), json.at(1), static_cast<Data::Ease>(known(indexOf(kEaseNames, ease), "ease", ease))};
  }

  void addAnimation(const std::string& name, const Json& json) {
    Data::Animation animation{name, json.at("duration"), json.value("release", false), {}, {}};
    // With no duration a loop would never use up its time, and Animator::advance would not return.
    if (animation.duration <= 0) throw std::runtime_error(fmt::format("\"{}\" takes no time", name));
    for (const auto& [target, keys] : json.at("keys").items()) {
      Data::Timeline timeline{channelOf(target), {}};
      bool fitting = !keys.empty();
      for (const Json& key : keys) {
        // Picture channels take only names and the others only numbers. An empty list is refused
        // as well, because Timeline::at needs at least one key.
        fitting = fitting && key.at(1).is_string() == target.ends_with(".picture");
        timeline.keys.push_back(parseKey(key));
      }
      if (!fitting || !std::ranges::is_sorted(timeline.keys, {}, &Data::Key::time)) {
        throw std::runtime_error(fmt::format("bad keys for {} in \"{}\"", target, name));
      }
      animation.timelines.push_back(std::move(timeline));
    }
    for (const Json& event : json.value("events", Json::array())) {
      animation.events.push_back(
          {event.at(0), event.at(1), event.size() > 2 ? event[2].get<std::string>() : ""});
      // The animator leaves an animation at its end, so a later event would fire only when a long
      // frame happened to overshoot that far.
      if (animation.events.back().time > animation.duration) {
        throw std::runtime_error(fmt::format("an event lies beyond the end of \"{}\"", name));
      }
    }
    // The animator walks the events once, forwards. Those at the same time keep the file's order.
    std::ranges::stable_sort(animation.events, {}, &Data::Event::time);
    data_.animations.push_back(std::move(animation));
  }

  void addSkin(const std::string& name, const Json& json, const std::map<std::string, Sheet>& sheets) {
    Data::Skin skin{name, json.at("sheet"), {}, {}};
    const auto sheet = sheets.find(skin.sheet);
    if (sheet == sheets.end()) throw std::runtime_error(fmt::format("unknown sheet \"{}\"", skin.sheet));
    // One region for each picture number, in order. A picture that the sheet lacks gets an empty
    // region, which drawing skips.
    for (const std::string& picture : pictures_) {
      skin.regions.push_back(sheet->second.contains(picture) ? sheet->second.at(picture) : Data::Region{});
    }
    for (const Data::Bone& bone : data_.bones) skin.placements.push_back(bone.placement);
    const Json moved = json.value("bones", Json::object());
    for (const auto& [bone, placement] : moved.items()) {
      // Replaces the bone's whole placement, scale included; it is not added to the original.
      skin.placements[boneIndex(bone)] = parsePlacement(placement);
    }
    data_.skins.push_back(std::move(skin));
  }

  Data data_;
  std::vector<std::string> pictures_;
};

std::string readResource(const std::string& name) {
  auto text = director().resources().read(name);
  if (!text) throw std::runtime_error(fmt::format("there is no {}", name));
  return std::move(*text);
}

}  // namespace

// Before the first key its value holds, and after the last key that one's. Between them the later
// key's ease applies: from 10 at 0 to 20 at 1, linear, time 0.25 gives 12.5. Of keys at the same
// time the last one wins, and the divisor is always positive, as `next` lies strictly after
// `time`.
float SkeletonData::Timeline::at(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

SkeletonData SkeletonData::parse(std::string_view skeleton, std::string_view atlas) {
  try {
    return Parser().parse(Json::parse(skeleton), parseAtlas(atlas));
  } catch (const Json::exception& error) {
    // Json errors do not derive from std::runtime_error, which is what parse promises and load
    // catches.
    throw std::runtime_error(error.what());
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& path, std::string_view suffix) {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  // An effect with words in it has a copy for each other language, as pictures do.
  const std::string local = fmt::format("{}/{}", stringStore().getLanguage(), path);
  const std::string key = local + std::string(suffix);
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
  // The skeleton file decides for both: its atlas is read from the same place, localised or not.
  const std::string& chosen = director().resources().find(key) ? local : path;
  const std::string file = chosen + std::string(suffix);
  try {
    const std::string skeleton = readResource(file);
    SkeletonData data = parse(skeleton, readResource(chosen + ".atlas.txt"));
    data.path = file;
    // Only a good result is cached; after a failure the next call reads the files again.
    return cache[key] = std::make_shared<const SkeletonData>(std::move(data));
  } catch (const std::runtime_error& error) {
    log::error("skeleton {}: {}", file, error.what());
    return std::make_shared<const SkeletonData>();
  }
}

const SkeletonData::Skin* SkeletonData::skin(std::string_view name) const {
  const auto index = indexOf(skins, name, &Skin::name);
  return index ? &skins[*index] : nullptr;
}

const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
  const auto index = indexOf(animations, name, &Animation::name);
  return index ? &animations[*index] : nullptr;
}

std::optional<std::size_t> SkeletonData::bone(std::string_view name) const {
  return indexOf(bones, name, &Bone::name);
}

}  // namespace dw
