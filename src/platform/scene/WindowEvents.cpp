/*
 * Turns SDL events into calls on the director: the left button makes a press, motion and wheel
 * carry world points, and keys become editing commands or a paste. pumpWindowEvents drains the
 * whole queue in one call. setTextInputArea works the other way and tells SDL where text is being
 * typed.
 */
#include "platform/scene/WindowEvents.h"

#include <SDL.h>

#include "platform/scene/Director.h"

namespace dw {
namespace {

// Ordinary characters fall to the default case, because they arrive separately as SDL_TEXTINPUT,
// already shaped by keyboard layout and input method.
void keyDown(Director& director, const SDL_Keysym& key) {
  const bool paste = (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
                     (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
  if (paste) {
    // SDL allocates the text, and the pointer frees it with SDL_free even if typeText throws.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) director.typeText(text.get());
    return;
  }
  switch (key.sym) {
    case SDLK_BACKSPACE: return director.pressKey(Key::Backspace);
    case SDLK_DELETE: return director.pressKey(Key::Delete);
    case SDLK_LEFT: return director.pressKey(Key::Left);
    case SDLK_RIGHT: return director.pressKey(Key::Right);
    case SDLK_HOME: return director.pressKey(Key::Home);
    case SDLK_END: return director.pressKey(Key::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return director.pressKey(Key::Enter);
    case SDLK_ESCAPE: return director.setFocus(nullptr);
    default: return;
  }
}

}  // namespace

void pumpWindowEvents(Director& director, const Transform& windowToWorld) {
  // Mouse coordinates name a whole pixel, and the half aims at its centre: pixel (10, 20) is
  // transformed as (10.5, 20.5).
  const auto world = [&](int x, int y) { return windowToWorld({x + .5, y + .5}); };
  // Fingers arrive as mouse events too, so one path serves both.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: director.quit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) director.touchDown(world(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) director.touchUp(world(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: director.touchMove(world(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL:
        director.wheel(world(event.wheel.mouseX, event.wheel.mouseY),
                       {event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_TEXTINPUT: director.typeText(event.text.text); break;
      // This is the input method's unfinished text, not yet entered.
      case SDL_TEXTEDITING: director.composeText(event.edit.text); break;
      case SDL_KEYDOWN: keyDown(director, event.key.keysym); break;
      case SDL_WINDOWEVENT:
        // Without focus the button's release may never reach this window, so the press is
        // cancelled rather than left hanging.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) director.touchCancel();
        break;
      default: break;
    }
  }
}

void setTextInputArea(const Rect& area) {
  if (area.empty()) return SDL_StopTextInput();
  // SDL takes whole numbers, and the casts drop the fraction: 10.8 becomes 10.
  const SDL_Rect box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                     static_cast<int>(area.height)};
  SDL_SetTextInputRect(&box);
  SDL_StartTextInput();
}

}  // namespace dw
