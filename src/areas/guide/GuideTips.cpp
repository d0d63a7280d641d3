#include "areas/guide/GuideTips.h"

#include <algorithm>
#include <memory>

#include "areas/guide/GuideBg.h"
#include "core/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "properties/GameData.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"

namespace dw {
namespace {

const GuideLine* lineOf(const GuideRow& tour, int step) {
  const auto line = std::ranges::find(tour.orderlist, step, &GuideLine::order);
  return line == tour.orderlist.end() || line->des.str().empty() ? nullptr : &*line;
}

const Node* findTarget(AppBase& app, const GuideStep& step) {
  if (step.onlyWhile && !step.onlyWhile(app.session())) return nullptr;
  return app.guide().target(step.mask);
}

/// Whether the target or what holds it is still being moved, such as a dialog that pops in.
bool inMotion(const Node& target) {
  for (const Node* at = &target; at; at = at->parent()) {
    if (at->hasActions()) return true;
  }
  return false;
}

/// What the hand points at. A figure has no size of its own: it is what the figure draws, fallen or not.
Rect shownBox(const Node& node) {
  if (const auto* figure = dynamic_cast<const Skeleton*>(&node))
    return figure->worldTransform().bounds(figure->drawnBox());
  return node.worldBox();
}

/// Where the step's target is on the scene, while it is shown and its condition holds.
GuideBg::Sighting getMaskEffect(AppBase& app, const GuideStep& step) {
  const Node* target = findTarget(app, step);
  if (!target) return {};
  if (step.point.empty()) return {target->worldBox(), !inMotion(*target)};
  // The hand waits for what it points at, a figure in a fight too, which is never quite still; when that
  // does not come, it points at the target's middle.
  const Node* point = app.guide().target(step.point);
  if (!point) return {target->worldBox(), false};
  return {target->worldBox(), !inMotion(*target), shownBox(*point)};
}

/// Performs the step's actions from `next` on, each after the one before has ended; one that fails stops
/// there.
void performFrom(AppBase& app, const GuideStep& step, size_t next, std::function<void()> done,
                 std::function<void()> failed) {
  if (next == step.callback.size()) return done();
  app.guide().perform(
      step.callback[next],
      {[&app, &step, next, done, failed] { performFrom(app, step, next + 1, done, failed); }, failed});
}

void sendGreenhandLog(NetCmd& netcmd, int key) {
  auto request = netcmd.reset();
  request->mutable_greenhandcommand()->set_greenhand(std::to_string(key));
  request->mutable_greenhandcommand()->set_result(true);
  netcmd.postRequest(std::move(request), {.kind = PostKind::Result});
}

}  // namespace

const GuideEntry* MY_QX_XINSHOU(const GameData& data, int index, int order) {
  for (const GuideEntry& entry : guideScript()) {
    const GuideRow& row = data.QX_XINSHOU.at(entry.idc);
    if (row.index == index && row.order == order) return &entry;
  }
  return nullptr;
}

void SHOW_GUIDE(AppBase& app, int index, int order) {
  const GuideEntry* entry = MY_QX_XINSHOU(app.data(), index, order);
  if (!entry) return;
  log::info("SHOW_GUIDE: {} {}", index, order);
  if (SHOW_GUIDE_CONTENT(app, *entry, 1)) {
    if (Host* host = app.mainScene()) {
      host->DIALOG().removeAllChildren();
      host->initNavigation();
    }
    app.sceneManager().closeAll();
  }
  sendGreenhandLog(app.session().netcmd, index * 1000 + order);
}

bool SHOW_GUIDE_CONTENT(AppBase& app, const GuideEntry& entry, int step) {
  if (step < 1 || step > std::ssize(entry.orderlist)) return false;
  const GuideRow& row = app.data().QX_XINSHOU.at(entry.idc);
  const GuideStep& script = entry.orderlist[static_cast<size_t>(step - 1)];
  const GuideLine* line = lineOf(row, step);
  // A tour applies when its first target is there; a later one may still be on its way in.
  const bool there = findTarget(app, script) != nullptr;
  if (!there && step == 1 && entry.idc != kFirstBattleTour) {
    log::info("The tour \"{}\" is skipped", row.name.str());
    return false;
  }

  GuideBg& background = createGuideBg(app);
  const bool awaited = !script.mask.empty() && (!script.onlyWhile || script.onlyWhile(app.session()));
  if (!line && !awaited) {
    background.hide();
    return false;
  }
  GuideBg::Locate target;
  if (awaited) target = [&app, &script] { return getMaskEffect(app, script); };
  background.play({line, std::move(target), script.duration}, [&app, &entry, &script, step,
                                                               shown = NodeRef<GuideBg>(background)] {
    // A step whose action waits for the server goes on once it has answered, and is offered again when it
    // does not: a tour that ran ahead would point at what never came. Offered again, it still goes on when
    // the action ends after all. Another tour begun meanwhile wins, and a session that has ended takes its
    // tour with it.
    const auto played = std::make_shared<int>(shown->plays());
    const auto playOn = [&app, &entry, shown, played, session = app.session().token()](int next) {
      return [&app, &entry, shown, played, session, next] {
        if (!session.alive() || !shown || shown->plays() != *played) return;
        if (SHOW_GUIDE_CONTENT(app, entry, next)) *played = shown->plays();
      };
    };
    performFrom(app, script, 0, playOn(step + 1), playOn(step));
  });
  return true;
}

}  // namespace dw
