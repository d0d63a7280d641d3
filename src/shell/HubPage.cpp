/*
 * Registers a hub page with the scene manager as an open and a close handler. Opening finds the
 * page's slot in the hub, fills it the first time, shows it and then notifies the hub and the
 * view; closing notifies the view and hides the slot, whose content stays for the next opening.
 */
#include "shell/HubPage.h"

#include "shell/AppBase.h"
#include "shell/SceneManager.h"

namespace dw {
namespace {

// Null for an empty slot, or when its first child is not a HubPage; both handlers then skip the
// view's hooks.
HubPage* viewOf(Node& slot) {
  return slot.children().empty() ? nullptr : dynamic_cast<HubPage*>(slot.children().front());
}

}  // namespace

void defineHubPage(AppBase& app, HubPageKind page) {
  // Shared, because both handlers need it long after this function has returned.
  auto kind = std::make_shared<const HubPageKind>(std::move(page));
  app.sceneManager().define(kind->kind, {.parent = hub::kHub,
                                         .open = [&app, kind](Node* parent) -> Node& {
                                           // The cast throws std::bad_cast if the parent is not a
                                           // HeroHub.
                                           auto& hub = dynamic_cast<HeroHub&>(*parent);
                                           Node& slot = hub.pageNode(kind->node);
                                           if (slot.children().empty())
                                             slot.add(kind->create(app, slot.size()));
                                           slot.show();
                                           hub.pageShown(kind->kind);
                                           if (HubPage* view = viewOf(slot)) view->enterPage();
                                           return slot;
                                         },
                                         .close =
                                             [kind](Node& slot, Node* parent) {
                                               if (HubPage* view = viewOf(slot)) view->leavePage();
                                               slot.hide();
                                               if (kind->updatesRedtips && parent)
                                                 dynamic_cast<HeroHub&>(*parent).updateRedtips();
                                             }});
}

}  // namespace dw
