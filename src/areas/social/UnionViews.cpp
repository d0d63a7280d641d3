#include "areas/social/UnionViews.h"

#include "areas/social/UnionListScene.h"
#include "areas/social/UnionMainScene.h"
#include "protocol/unions.proto.h"
#include "shell/AppBase.h"
#include "shell/Host.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

/// Each union screen is on the main screen once at most; opening one again replaces it.
struct OpenScreens {
  NodeRef<> list, search, home;
};

Node* replace(AppBase& app, NodeRef<>& kept, std::unique_ptr<Node> view) {
  Host* host = app.mainScene();
  if (!host) return nullptr;
  kept.remove();
  Node& added = host->SCENE().add(std::move(view));
  kept = &added;
  return &added;
}

}  // namespace

void registerUnionViews(AppBase& app) {
  auto open = std::make_shared<OpenScreens>();
  app.routes().add<route::UnionList>([&app, open](const route::UnionList&) {
    return replace(app, open->list, app.createView<UnionListScene>(UnionListScene::Mode::Join, [open] {
      open->list.remove();
    }));
  });
  app.routes().add<route::UnionSearch>([&app, open](const route::UnionSearch&) {
    return replace(app, open->search, app.createView<UnionListScene>(UnionListScene::Mode::Search, [open] {
      open->search.remove();
    }));
  });
  app.routes().add<route::UnionHome>([&app, open](const route::UnionHome& route) -> Node* {
    if (!route.info || !route.info->has_union_()) return nullptr;
    // A member has nothing to do on the list any more, nor on a founding screen above it.
    open->list.remove();
    auto home = app.createView<UnionMainScene>(route.onLeft);
    const pb::Union& record = route.info->union_();
    home->setInfo(record, std::vector<pb::UnionApply>(record.applies().begin(), record.applies().end()));
    return replace(app, open->home, std::move(home));
  });
}

}  // namespace dw
