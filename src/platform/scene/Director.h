#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "platform/scene/Node.h"

namespace dw {

struct LayoutRegistry;
class Scheduler;
class TextField;

struct DirectorOptions {
  SearchPaths resources;
  std::string title = {};
  Size design = {640, 1280};
  /// Frames whose height over width is at most this keep the design's height; all others keep its width.
  double fixedHeightRatio = 1.34;
  /// In pixels. Without it a window fits the screen, and a headless frame has the design size.
  std::optional<Size> frame = {};
  /// No window and no real input; the renderer starts only if something is drawn.
  bool headless = false;
  /// Where rasterised images are kept between runs; without it they are made anew in each.
  std::optional<Path> rasterCache = {};
};

/// A drawn frame, from its top-left pixel on.
struct Picture {
  int width = 0, height = 0;
  std::vector<Color> pixels;

  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// Owns the window, the running scene and the frame loop. There is one at a time, reached by `director()`;
/// images, fonts and layouts stay cached from one to the next.
class Director {
 public:
  /// Throws `std::runtime_error` when no window can be opened.
  explicit Director(DirectorOptions options);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  /// The director, or null while there is none.
  static Director* current();

  /// In design units; fixed at the start, whatever happens to the window.
  Size visibleSize() const;
  Size designSize() const;
  Rect safeArea() const { return {{}, visibleSize()}; }
  const SearchPaths& resources() const;

  /// The running scene; an empty one at first.
  Node& scene();
  /// The scene that runs next frame: the running one unless a replacement waits.
  Node& nextScene();
  /// Gives the scene the visible size and makes it the running one at the end of the frame.
  Node& replaceScene(std::unique_ptr<Node> scene);
  /// Ends the running and the waiting scene now, while what their nodes use still lives. Not from a handler.
  void clearScene();

  /// Runs frames against the real clock until `quit` or until the window closes.
  void run();
  void quit();
  bool quitting() const;
  /// One frame without drawing: the frame handler, actions and updates, then destruction and scene change.
  void step(float dt);
  /// Submits the scene to the renderer; `present` has it rasterised and shown.
  void draw();
  void present();
  /// Called first in every frame with the unscaled time step: the place to poll the network.
  void onFrame(std::function<void(float dt)> handler);
  /// Called before the handler of every button and check box that is not silent.
  void onButtonClick(std::function<void()> handler);
  float frameInterval() const;
  void setFrameInterval(float seconds);
  float timeScale() const;
  void setTimeScale(float scale);
  void setShowStats(bool show);

  // Input, in world coordinates. The window feeds these; so do scripts and tests.

  void touchDown(Vec2 point);
  /// Where the last touch came down, for whatever should keep clear of the player's finger.
  std::optional<Vec2> lastTouch() const;
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void touchCancel();
  /// Positive y scrolls towards the top.
  void wheel(Vec2 point, Vec2 notches);
  /// These go to the text field that has the focus.
  void typeText(std::string_view text);
  void composeText(std::string_view text);
  void pressKey(Key key);
  TextField* focus() const;
  void setFocus(TextField* field);
  /// The nodes that a touch there would reach, topmost first; all but the last let touches through.
  std::vector<Node*> hitTestAll(Vec2 point);
  /// The first of them, or null.
  Node* hitTest(Vec2 point);

  /// Both draw the frame anew.
  Picture capture();
  bool screenshot(const std::string& pngPath);

 private:
  friend class Node;
  friend class Button;
  friend struct LayoutRegistry;
  struct State;

  Scheduler& scheduler();
  LayoutRegistry& layoutRegistry();
  void bury(std::unique_ptr<Node> node);
  void buttonClicked();
  void endFrame();
  void render(bool still);

  std::unique_ptr<State> state_;
};

Director& director();

}  // namespace dw
