/*
 * Queues texts by due time and shows them through libnotify. The SDL watch only records whether
 * the window is minimised; poll acts on a change and shows what is due, so it has to be called
 * regularly.
 */
#include "platform/services/Notifications.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <utility>

namespace dw {

Notifications::Notifications(std::string title, const Clock& clock)
    : title_(std::move(title)), clock_(clock) {
  SDL_AddEventWatch(watch, this);
}

Notifications::~Notifications() {
  SDL_DelEventWatch(watch, this);
  if (notify_is_initted()) notify_uninit();
}

int Notifications::watch(void* self, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  bool& minimised = static_cast<Notifications*>(self)->minimised_;
  if (event->window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
  if (event->window.event == SDL_WINDOWEVENT_RESTORED || event->window.event == SDL_WINDOWEVENT_MAXIMIZED) {
    minimised = false;
  }
  return 0;
}

void Notifications::createLocalNotification(double delay, std::string text) {
  due_.emplace(clock_.now() + delay, std::move(text));
}

void Notifications::poll() {
  if (std::exchange(checked_, minimised_) != minimised_) {
    // Emptied before check_ runs, so that whatever it queues survives.
    due_.clear();
    if (minimised_ && check_) check_();
  }
  if (due_.empty() || due_.begin()->first > clock_.now()) return;
  // At most one text leaves per poll, and it is gone even when libnotify cannot start.
  const std::string text = std::move(due_.extract(due_.begin()).mapped());
  if (!notify_is_initted() && !notify_init(title_.c_str())) return;
  NotifyNotification* notification = notify_notification_new(title_.c_str(), text.c_str(), nullptr);
  notify_notification_show(notification, nullptr);
  g_object_unref(notification);
}

}  // namespace dw
