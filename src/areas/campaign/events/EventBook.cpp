/*
 * Lists the events in the campaign's bag, one row each, with a button that opens the event's
 * dialog. refresh rebuilds the view from guajiResult() when the book opens and again whenever the
 * campaign signals a change, so the book keeps no list of its own.
 */
#include "areas/campaign/events/EventBook.h"

#include <fmt/format.h>

#include "areas/campaign/events/EventDialog.h"
#include "areas/campaign/idle/IdleCampaign.h"
#include "common/Constants.h"
#include "core/Strings.h"
#include "platform/Ui.h"
#include "shell/GuideRegistry.h"

namespace dw {

void EventBook::onCreate() {
  loadLayout("MsgBox_Event.layout");
  child("Button_Return").onClick(closeThen());
  campaign_.changed.connect(*this, [this] { refresh(); });
  campaign_.battleStarted.connect(*this, [this] { close(); });
  // The guide gets a function instead of a node, because rows come and go and the button has to be
  // looked up when it is needed.
  app().guide().publishTarget("btnEventGuide", *this, [this] { return find("Button_Go"); });
  refresh();
}

void EventBook::refresh() {
  const std::vector<EventRecord>& events = campaign_.guajiResult().events;
  auto& list = child<ListView>("ListView");
  // Rows are kept, so that a reply does not take a button from under the finger.
  while (list.itemCount() > events.size()) list.removeItem(events.size());
  while (list.itemCount() < events.size()) list.add<Layout>("EventListItem.layout");
  for (size_t i = 0; i < events.size(); ++i) fillRow(*list.item(i), events[i]);

  child("Layout_Empty").setVisible(events.empty());
  child<Text>("Text_Complete").setText(fmt::format("{}/{}", events.size(), kShownCapacity));
  // The 100.0 keeps the division from being done in integers: 5 events give 25 percent.
  child<LoadingBar>("LoadingBar").setPercent(100.0 * static_cast<double>(events.size()) / kShownCapacity);
}

void EventBook::fillRow(Node& row, const EventRecord& event) {
  const int quality = event.quality();
  row.child<Image>("Image_Rare").setImage(fmt::format("icon_event{}.png", quality));
  row.child<Text>("Text_Rare").setTextKey(fmt::format("rare{}", quality)).setColor(RARE_COLOR(quality));
  row.child<Text>("Text_Name").setText(event.name());
  row.child<Image>("Image_type").setImage(eventTypeImage(event));
  // The handler captures a copy of the event, since the bag's list may change while the row is up.
  row.child("Button_Go").onClick([this, event] { showEvent(app(), campaign_, {.event = event}); });
}

}  // namespace dw
