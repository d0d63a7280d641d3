#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "areas/social/UnionRules.h"
#include "protocol/unions.proto.h"
#include "shell/ViewBase.h"

namespace dw {

class ListView;
class UnionBossTab;
class UnionChannel;

/// The home of a member: the union's card on top and four tabs below, the hall with the members, the
/// channel, the invitations and the bosses.
class UnionMainScene : public ViewBase {
 public:
  enum class Tab { Hall, Channel, Invite, Boss };

  explicit UnionMainScene(std::function<void()> onLeft);
  ~UnionMainScene() override;

  /// Replaces the union, lays its three flat records over those held, and takes the applications if given.
  void setInfo(const pb::Union& record, std::optional<std::vector<pb::UnionApply>> applies);
  /// Asks for the union again; `then` runs once a reply with a union has been taken in.
  void refreshUnion(std::function<void(const pb::ResponseCommand&)> then, bool loading = false);

  pb::Union& unionRecord() { return union_; }
  std::vector<pb::UnionApply>& applies() { return apply_; }
  const unions::FlatRecord& costrecord() const { return costrecord_; }
  const unions::FlatRecord& killmonsterrecord() const { return killmonsterrecord_; }
  ListView& list() { return *list_; }
  Tab tab() const { return type_; }
  /// A replay or a fight started here brings the home back on that tab.
  bool video = false;
  bool fight = false;

  void BuildScrollview(Tab tab);
  void fillInfo(bool withName = false);

 private:
  void onCreate() override;
  void onEnter() override;
  void myUpdate();

  void switchTab(Tab tab);
  void ShowDetail(int64_t memberId);
  void btnManageCallback();
  void btnAnnouncementCallback();
  void btnquitCallback();
  void btnSearchCallback();
  void btnInfoCallback();

  std::function<void()> callback_;
  pb::Union union_;
  std::vector<pb::UnionApply> apply_;
  unions::FlatRecord costrecord_, bossrecord_, killmonsterrecord_;
  Tab type_ = Tab::Hall;
  ListView* list_ = nullptr;
  Rect listArea_;
  NodeRef<> search_;
  std::unique_ptr<UnionChannel> channel_;
  std::unique_ptr<UnionBossTab> bosses_;
};

}  // namespace dw
