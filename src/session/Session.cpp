/*
 * Builds the state of one account and ties its models together. The constructor creates all models
 * in one heap block and binds the session's public references to its members, so their types can
 * stay incomplete in the header. Some models are handed others, the clock or the profile as they
 * are built, so the order of declaration matters both in Models and in Session. getCount finds the
 * profile field or bag that holds the amount of an item.
 */
#include "session/Session.h"

#include "properties/items/ItemInfo.h"
#include "session/models/AdData.h"
#include "session/models/BoardCache.h"
#include "session/models/CampaignState.h"
#include "session/models/FreeDraws.h"
#include "session/models/FriendList.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "session/models/Mailbox.h"
#include "session/models/NoticeState.h"
#include "session/models/PlayerData.h"
#include "session/models/PropBag.h"
#include "session/models/PvpState.h"
#include "session/models/RaidState.h"
#include "session/models/ShopCache.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/models/TitleHolders.h"
#include "session/models/UnionList.h"
#include "session/models/UnlockState.h"

namespace dw {

/// Kept out of the header, so that a screen compiles only the models that it reads.
struct Session::Models {
  // Members are built in the order of their declaration, not of this list: myData must stay
  // declared before myHero and myTalent, which are handed it.
  Models(const GameData& data, const Clock& serverClock, const PlayerProfile& profile)
      : myData(data, serverClock),
        myHero(data, myData),
        myTalent(data, profile, myData),
        myItem(data),
        myProp(data, serverClock),
        unlocks(data),
        ads(data, serverClock, profile) {}

  PlayerData myData;
  HeroRoster myHero;
  TalentModel myTalent;
  TeamModel myTeam;
  ItemBag myItem;
  PropBag myProp;
  CampaignState campaign;
  UnlockState unlocks;
  RaidState raids;
  PvpState pvp;
  ShopCache shops;
  AdData ads;
  NoticeState notices;
  Mailbox myMail;
  FriendList myFriend;
  UnionList unions;
  BoardCache boards;
  TitleHolders titles;
  FreeDraws freeDraws;
};

// The header's order decides here too: context, serverClock and myCommon are declared before
// models_, which needs them, and models_ before the references into it. netcmd receives the
// session before the models exist, so its constructor must not reach for them.
Session::Session(const SessionContext& sessionContext)
    : context(sessionContext),
      serverClock(context.clock),
      netcmd(*this),
      models_(std::make_unique<Models>(context.data, serverClock, myCommon)),
      myData(models_->myData),
      myHero(models_->myHero),
      myTalent(models_->myTalent),
      myTeam(models_->myTeam),
      myItem(models_->myItem),
      myProp(models_->myProp),
      campaign(models_->campaign),
      unlocks(models_->unlocks),
      raids(models_->raids),
      pvp(models_->pvp),
      shops(models_->shops),
      ads(models_->ads),
      notices(models_->notices),
      myMail(models_->myMail),
      myFriend(models_->myFriend),
      unions(models_->unions),
      boards(models_->boards),
      titles(models_->titles),
      freeDraws(models_->freeDraws) {
  // Before the screens hear of the read, which show the offers.
  events.playerRead.connect(
      *this, [this] { freeDraws.read(myHero.data.size(), static_cast<size_t>(myData.getEquipmentCount())); });
}

// Defined here because deleting models_ needs the complete Models type. Members are destroyed in
// reverse order, so the models go while the profile and clock they were given still exist.
Session::~Session() = default;

int64_t Session::getCount(const ItemId& itemid) const {
  switch (itemKind(context.data, itemid)) {
    case ItemKind::Exp: return myCommon._exp;
    case ItemKind::Coin: return myCommon._coin;
    case ItemKind::Jewel: return myCommon._jewel;
    case ItemKind::Mojin: return myCommon._pointPVP;
    case ItemKind::Ladder: return myCommon._pointLadder;
    case ItemKind::Unionbi: return myCommon._pointUnion;
    case ItemKind::Gachastone: return myCommon._zhaohuanshi;
    case ItemKind::Prop: return myProp.getCountById(itemid);
    // These four kinds share one bag, in which the id alone tells them apart.
    case ItemKind::Equip:
    case ItemKind::Chip:
    case ItemKind::Material:
    case ItemKind::Food: return myItem.getCountById(itemid);
    default: return 0;
  }
}

}  // namespace dw
