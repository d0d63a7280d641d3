/*
 * Lays the game's art out on full-screen contact sheets: figures, effects, icons, scenery,
 * lettering, avatars and motions. The samples run with Player::None and build their nodes straight
 * into the current scene. Most of them take a blank page, walk a table or a list of names with a
 * running index, and let cell() turn that index into a position. Animated art is frozen at a
 * chosen moment by Still, so a row of cells reads as a strip of frames. Where a table is too long
 * for one page, a sheet number picks the slice to draw while the rest is only counted.
 */
#include <fmt/format.h>

#include <set>

#include "areas/battle/effects/FrameEffects.h"
#include "areas/battle/effects/KeyframeTable.h"
#include "core/Files.h"
#include "kit/stage/Backdrop.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

using Look = std::pair<std::string, std::string>;

/// A figure or effect stopped at one moment of an animation.
class Still : public Skeleton {
 public:
  // The first half of the look names the folder under char/ and the second the skin, which may be
  // empty. The skin is set before the animation is posed.
  Still(const Look& look, std::string_view animation, float time) : Skeleton("char/" + look.first) {
    setSkin(look.second);
    stopAt(animation, time);
  }
  // Takes data that is already loaded, so that one load can serve every frame of a strip.
  Still(std::shared_ptr<const SkeletonData> data, std::string_view animation, float time)
      : Skeleton(std::move(data)) {
    stopAt(animation, time);
  }

 private:
  // The order matters: play starts the animation, a single tick carries it to the wanted time, and
  // only then is ticking turned off, so later frames of the scene leave the pose alone.
  void stopAt(std::string_view animation, float time) {
    play(0, animation);
    tick(time);
    setTicking(false);
  }
};

Node& blankPage() {
  // The high z-order puts the page over whatever else the scene holds.
  return director().scene().add<Panel>().setStyle("screen").setZOrder(1000);
}

/// Cells fill the page row by row from the top; this is the bottom middle of one.
Vec2 cell(const Node& page, int index, int columns, int rows) {
  // The y axis points up, so row 0 has the highest y. With 5 columns and 8 rows, index 7 is column
  // 2 of row 1: x is 2.5 / 5, half the width, and y is 1 - 2 / 8, three quarters of the height.
  // The column and row come from integer arithmetic; the .5 and 1.0 turn the rest into floating
  // point.
  return {page.width() * (index % columns + .5) / columns,
          page.height() * (1 - (index / columns + 1.0) / rows)};
}

// Draws one sheet of 40 figures out of three tables. The set of image paths does two jobs: it
// drops rows that share a picture, and its size numbers the distinct figures across all the
// tables.
void showFigures(const GameData& data, int sheet) {
  constexpr int kColumns = 5, kRows = 8;
  Node& page = blankPage();
  std::set<std::string> seen;
  const auto addAll = [&](const auto& table) {
    for (const auto& row : table) {
      // Read before the insertion below, so the first figure gets 0 on sheet 0. On sheet 1 the
      // first 40 figures get -40 to -1 and are passed over, and the next one gets 0.
      const int index = static_cast<int>(seen.size()) - sheet * kColumns * kRows;
      // The insertion has to come first in this condition: figures that belong to other sheets
      // must still be counted, or every sheet would begin with the same ones.
      if (!seen.insert(getCharImgPath(row)).second || index < 0 || index >= kColumns * kRows) continue;
      const Vec2 feet = cell(page, index, kColumns, kRows) + Vec2{0, 8};
      page.add(loadFigure(row)).setScale(.44f).setPosition(feet + Vec2{-12, 0});
      auto& plate = page.add<Image>("item_color_3.png").setScale(.5f).setPosition(feet + Vec2{42, 128});
      plate.add(createCharImg(row)).center();
    }
  };
  // The order of the tables decides which sheet a figure lands on, and a picture found in two
  // tables is shown for the first of them.
  addAll(data.QX_TALENT);
  addAll(data.QX_HERO);
  addAll(data.QX_ENEMY);
}

// One row of showEffects. Members are filled by position in the lists below, so their order is
// part of how it is used.
struct EffectStrip {
  std::string path, animation;
  float scale;
  /// The origin's height in its cell, as a share.
  float base = .15f;
};

/// A row of moments for each effect.
void showEffects(const std::vector<EffectStrip>& strips, int frames) {
  // The page is divided by the number of strips, so adding a strip makes every row lower.
  Node& page = blankPage();
  const int rows = static_cast<int>(strips.size());
  int index = 0;
  for (const auto& [path, name, scale, base] : strips) {
    // The folder decides the file type: paths under keyframe/ are keyframe files, the others
    // binary skeletons. The data is loaded once for each strip and shared by its frames.
    const auto data = SkeletonData::load(path, path.starts_with("keyframe/") ? ".keyframe" : ".skel.bytes");
    for (int frame = 0; frame < frames; ++frame) {
      const Size size{page.width() / frames, page.height() / rows};
      // Anchored at the bottom middle, the point that cell() returns, and clipped so that a large
      // effect does not spill into its neighbours.
      Node& box = page.add().setSize(size).setAnchor(.5f, 0).setClipping(true);
      box.setPosition(cell(page, index++, frames, rows));
      // The moments stay clear of both ends of the animation, where an effect may show little.
      // With 6 frames they run from .5 / 6.2, about 8% of the duration, to 5.5 / 6.2, about 89%.
      box.add<Still>(data, name, data->animation(name)->duration * (frame + .5f) / (frames + .2f))
          .setScale(scale)
          .setPosition(size.width / 2, size.height * base);
    }
  }
}

void showSkillEffects(std::size_t sheet) {
  constexpr std::size_t kRows = 9;
  std::vector<EffectStrip> strips;
  std::set<std::string_view> seen;
  for (const KeyframeEntry& entry : KEYFRAME_EFFECT) {
    // Repeated names are skipped without being counted. After the insertion the size is at least
    // 1, so size - 1 numbers the names from 0: the first nine give sheet 0, the tenth gives 9 / 9
    // and so sheet 1.
    if (!seen.insert(entry.name).second || (seen.size() - 1) / kRows != sheet) continue;
    strips.push_back({"keyframe/" + std::string(entry.name), "play", entry.add_to_scene ? .37f : .22f});
  }
  showEffects(strips, 5);
}

/// One page of the pictures in the folders that the tables draw from.
void showIcons(int sheet) {
  constexpr int kColumns = 10, kRows = 20;
  Node& page = blankPage();
  // Starts below zero by the number of pictures on earlier sheets: for sheet 1 it is -200, so 200
  // files go by before the first one is drawn.
  int index = -sheet * kColumns * kRows;
  for (const std::string folder : {"skill", "food", "state"}) {
    for (const Path& file : SearchPaths::shipped().list("images/" + folder, ".svg")) {
      if (index >= 0 && index < kColumns * kRows) {
        // The plate changes with the row and repeats after six: row 0 uses item_color_1, row 5
        // item_color_6 and row 6 item_color_1 again.
        auto& plate = page.add<Image>(fmt::format("item_color_{}.png", index / kColumns % 6 + 1));
        plate.setScale(.74f).setPosition(cell(page, index, kColumns, kRows) + Vec2{0, 32});
        plate.add<Image>(folder + "/" + file.filename().string()).center();
      }
      // Counts files that are off the page too, which is what keeps the sheets from overlapping.
      ++index;
    }
  }
}

/// Two sets, scrolled so that the seam between two tiles runs down the middle.
void showScenery(int first) {
  constexpr float kSecondsToSeam = 48;
  Node& page = blankPage();
  const Size half{page.width(), page.height() / 2};
  for (const int row : {0, 1}) {
    // Row 0 is the upper half, because its y is one half-height, and row 1 starts at y 0. With
    // first = 3, layer3 is above layer4.
    auto& backdrop = page.add<Backdrop>(half)
                         .setY(half.height * (1 - row))
                         .setScenery(fmt::format("layer{}", first + row));
    backdrop.scroll(kSecondsToSeam);
    backdrop.stage().add<Still>(Look{"ak", ""}, "walk", .1f).setScale(.35f).setPosition(200, 200);
    backdrop.stage().add<Still>(Look{"corpse", "1"}, "walk", .1f).setScale(.35f).setPosition(440, 70);
  }
}

}  // namespace

GALLERY_SAMPLE(ArtHits, Player::None) {
  std::vector<EffectStrip> strips;
  for (const std::string kind : {"phy", "slash", "boom", "fire", "ice", "ele", "dark"}) {
    strips.push_back({"gm_animation/" + kind + "_Hit", "attack", .55f});
  }
  // These effects have their origin near the middle or the top instead of at the feet, so they
  // override the default base of .15.
  strips.push_back({"gm_animation/gunfire", "attack1", .35f, .5f});
  strips.push_back({"gm_animation/bullet", "attack1", .35f, .5f});
  strips.push_back({"gm_animation/finger", "show", .25f, .75f});
  showEffects(strips, 6);
}

GALLERY_SAMPLE(ArtSkills1, Player::None) {
  showSkillEffects(0);
}

GALLERY_SAMPLE(ArtSkills2, Player::None) {
  showSkillEffects(1);
}

GALLERY_SAMPLE(ArtSkills3, Player::None) {
  showSkillEffects(2);
}

GALLERY_SAMPLE(ArtChests, Player::None) {
  showEffects({{"skeleton_fx/TreasureChest1", "open", .5f},
               {"skeleton_fx/TreasureChest3", "open", .5f},
               {"skeleton_fx/TreasureChest4", "open", .5f},
               {"skeleton_fx/lose", "show", .18f, .4f},
               {"skeleton_fx/lose", "idle", .18f, .4f}},
              4);
}

GALLERY_SAMPLE(ArtOpening, Player::None) {
  showEffects({{"skeleton_fx/show1", "open", .21f, .5f},
               {"skeleton_fx/show2", "open", .21f, .5f},
               {"skeleton_fx/show3", "open", .21f, .5f}},
              3);
}

GALLERY_SAMPLE(ArtFlamesAndSheets, Player::None) {
  constexpr int kColumns = 5, kRows = 8;
  Node& page = blankPage();
  int index = 0;
  // Each call uses up a cell, so it must be called exactly once for each thing placed.
  const auto next = [&] { return cell(page, index++, kColumns, kRows); };
  for (const char* level : {"fire1", "fire2", "fire3"}) {
    for (int frame = 0; frame < kColumns; ++frame) {
      Node& hero = page.add().setScale(.35f).setPosition(next() + Vec2{0, 12});
      // Called once before and once after the figure is added, which puts the figure between the
      // two flames in the order of the children.
      const auto addFlames = [&](const std::string& path) {
        hero.add<Still>(SkeletonData::load(path, ".skel.bytes"), level, frame * .1f).setY(122);
      };
      addFlames("gm_animation/jisu");
      hero.add<Still>(Look{"ak", ""}, "walk", frame * .1f);
      addFlames("gm_animation/jisu_above");
    }
  }
  for (const auto& [name, effect] : ALL_EFFECT()) {
    const auto node = Create_Effect_Node(game.app(), name);
    const auto frames = node->children();
    for (int i = 0; i < kColumns; ++i) {
      // Takes the middle frame of each fifth of the sheet: 20 frames give 2, 6, 10, 14 and 18.
      // Five is the smallest total that gives five different frames.
      Node* frame = frames[effect.total_cnt * (2 * i + 1) / (2 * kColumns)];
      // The frame is moved out of the effect's node onto the page, and shown explicitly in case
      // the effect had it hidden.
      page.add(frame->detach()).show().setScale(.5f).setPosition(next() + Vec2{0, 30});
    }
  }
  for (const std::string sheet : {"pvp1_effect", "gacha_effect", "pvp2_effect3", "PVE_effect2"}) {
    page.add<Image>("icon_" + sheet + "_1.png").setPosition(next() + Vec2{0, 80});
  }
  for (int style = 1; style <= 10; ++style) {
    // The 8 is a fixed ending of the file name: style 1 is Balloon18.png and style 10 is
    // Balloon108.png.
    page.add<Image>("Balloon" + std::to_string(style) + "8.png").setPosition(next() + Vec2{0, 80});
  }
}

GALLERY_SAMPLE(ArtFigures1, Player::None) {
  showFigures(game.data(), 0);
}

GALLERY_SAMPLE(ArtFigures2, Player::None) {
  showFigures(game.data(), 1);
}

GALLERY_SAMPLE(ArtFigures3, Player::None) {
  showFigures(game.data(), 2);
}

GALLERY_SAMPLE(ArtFigures4, Player::None) {
  showFigures(game.data(), 3);
}

GALLERY_SAMPLE(ArtIcons1, Player::None) {
  showIcons(0);
}

GALLERY_SAMPLE(ArtIcons2, Player::None) {
  showIcons(1);
}

GALLERY_SAMPLE(ArtIcons3, Player::None) {
  showIcons(2);
}

GALLERY_SAMPLE(ArtIcons4, Player::None) {
  showIcons(3);
}

// The scenery samples start at 1, 3, 5 and 7 because each also shows the set after its own;
// together they cover layer1 to layer8 once.
GALLERY_SAMPLE(ArtScenery1, Player::None) {
  showScenery(1);
}

GALLERY_SAMPLE(ArtScenery2, Player::None) {
  showScenery(3);
}

GALLERY_SAMPLE(ArtScenery3, Player::None) {
  showScenery(5);
}

GALLERY_SAMPLE(ArtScenery4, Player::None) {
  showScenery(7);
}

/// The pictures with words in them, in the language of the gallery.
GALLERY_SAMPLE(ArtLettering, Player::None) {
  constexpr int kColumns = 3, kRows = 8;
  Node& page = blankPage();
  const char* const names[] = {"ui/victory", "ui/defeat", "level_up_1",      "advance_up",
                               "starup",     "open_HI",   "damage_rating_1", "heal_rating",
                               "stun",       "miss",      "immunity",        "ui/new"};
  int index = 0;
  for (const char* name : names) {
    Image& picture = page.add<Image>(fmt::format("{}.png", name));
    // As large as a cell lets each be, and at most twice its size.
    const float scale = std::min(2.f, page.width() / kColumns * .9f / picture.width());
    // On a page 600 wide a cell is 200 and a picture may take 180 of it: one 360 wide is halved,
    // while one 60 wide would be tripled and is held at 2. The bottom-middle anchor matches the
    // point from cell().
    picture.setScale(scale).setAnchor({.5f, 0}).setPosition(cell(page, index++, kColumns, kRows) +
                                                            Vec2{0, 20});
  }
}

GALLERY_SAMPLE(ArtAvatars, Player::None) {
  constexpr int kColumns = 6, kRows = 12;
  Node& page = blankPage();
  int index = 0;
  // Returns the picture, so that callers can centre a frame, emblem or number on top of it.
  const auto addPicture = [&](const std::string& name) -> Node& {
    return page.add<Image>(name + ".png").setPosition(cell(page, index++, kColumns, kRows) + Vec2{0, 52});
  };
  for (const auto& avatar : game.data().QX_TOUXIANG) addPicture(avatar.img);
  for (const auto& frame : game.data().QX_TOUXIANGKUANG)
    addPicture("50016").add<Image>(frame.img + ".png").center();
  for (int number = 1; number <= 24; ++number) {
    Node& emblem = addPicture(fmt::format("unioniconbg/{}", number));
    // The emblem runs out of step with its background and wraps at 17: background 1 gets emblem 2,
    // 16 gets 17, 17 gets 1 and 24 gets 8.
    emblem.add<Image>(fmt::format("unionicon/{}.png", number % 17 + 1)).center();
    emblem.add<Image>("unionicon_bg.png").center();
  }
  for (int tenths = 1; tenths <= 9; ++tenths)
    addPicture("discount").add<Image>(fmt::format("discount{}.png", tenths)).center();
}

GALLERY_SAMPLE(ArtMotions, Player::None) {
  constexpr int kFrames = 6;
  const std::vector<std::pair<Look, std::string>> strips = {
      {{"ak", ""}, "idle"},        {{"ak", ""}, "walk"},          {{"ak", ""}, "attack"},
      {{"ak", ""}, "skill"},       {{"ak", ""}, "hurt"},          {{"ak", ""}, "down"},
      {{"ak", ""}, "death"},       {{"swordsman", ""}, "attack"}, {{"corpse", "1"}, "walk"},
      {{"corpse", "2"}, "attack"}, {{"titan", "frost"}, "skill"}, {{"bombard", ""}, "state4_show"}};
  Node& page = blankPage();
  int index = 0;
  for (const auto& [look, name] : strips) {
    // A temporary skeleton is built only to read the duration, which the moments below are shares
    // of.
    const float duration = Skeleton("char/" + look.first).data().animation(name)->duration;
    for (int frame = 1; frame <= kFrames; ++frame) {
      // Frames count from 1 here, so the moments run from .8 / 6, about 13% of the duration, to
      // 5.8 / 6, about 97%. The last shows a motion nearly finished without reaching its end,
      // where a looping one would start over.
      page.add<Still>(look, name, duration * (frame - .2f) / kFrames)
          .setScale(.35f)
          .setPosition(cell(page, index++, kFrames, static_cast<int>(strips.size())) + Vec2{0, 8});
    }
  }
}

GALLERY_SAMPLE(ArtStyles, Player::None) {
  blankPage().add<Layout>("StyleSheet.layout");
}

}  // namespace dw
