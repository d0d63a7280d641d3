/*
 * Looks up the titles that a player holds and makes the icon, name colour and labels that go with
 * them. Holders come from the session, rows and rarities from the game data, and the colour is
 * worked out from the title list. Icons and labels are returned unattached and belong to the
 * caller.
 */
#include "kit/text/Titles.h"

#include "common/Constants.h"
#include "platform/scene/Sprite.h"
#include "platform/text/RichText.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"
#include "session/models/TitleHolders.h"

namespace dw {

std::vector<int> getTitleList(const Session& session, int64_t userId) {
  std::vector<int> titles;
  for (const auto& [title, holders] : session.titles._title) {
    if (holders.contains(userId)) titles.push_back(title);
  }
  return titles;
}

std::unique_ptr<Image> getTitleIcon(const GameData& data, int titleId) {
  const TitleRow* title = data.QX_TITLE.find(titleId);
  if (!title) return nullptr;
  auto icon = std::make_unique<Image>(itemImagePath(title->img));
  icon->setName("Image_Title").setScale(.5f);
  return icon;
}

Color getTitleTextColor(const Session& session, int64_t userId) {
  // Starting at 1 gives a player without titles, or with ids that QX_TITLE lacks, the colour of
  // rarity 1. Titles of rarity 2 and 4 give that of 4.
  int rarest = 1;
  for (const int id : getTitleList(session, userId)) {
    if (const TitleRow* title = session.context.data.QX_TITLE.find(id))
      rarest = std::max(rarest, title->rare);
  }
  return RARE_COLOR(rarest);
}

std::unique_ptr<RichText> CreateNameTitle(const GameData& data, std::string_view name, const ItemId& title) {
  auto label = std::make_unique<RichText>();
  label->setStyle("name_title").setName("NameTitle");
  const ItemInfo worn = getInfoByItem(data, title);
  // An empty name means that there is no title to show, and then the gap after it is left out too.
  if (!worn.name.empty()) label->addText(worn.name + "  ", RARE_COLOR(worn.rare), label->fontSize() - 4);
  label->addText(name);
  return label;
}

std::unique_ptr<RichText> replaceRichText(const Node& text, std::string_view name, std::string_view level,
                                          std::string_view extra) {
  constexpr Color kRaised{52, 255, 47};
  auto label = std::make_unique<RichText>();
  // Takes over the anchor and position of the old label but not its style; swapping the two in the
  // scene is left to the caller.
  label->setStyle("skill_label").setAnchor(text.anchor()).setPosition(text.position());
  label->addText(name).addText(level, kRaised);
  if (!extra.empty()) label->addText(extra);
  return label;
}

}  // namespace dw
