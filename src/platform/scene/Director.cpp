/*
 * Runs the game frame by frame: window events go in, handlers and the scheduler advance, scenes
 * change, removed nodes are destroyed, and the result is drawn. The data lives in one `State`, and
 * a file-level pointer lets `director()` reach its owner. `replaceScene` and `bury` only queue
 * their work; `endFrame` carries it out after the scheduler has run, or at once from `clearScene`.
 * World y points up, and `Letterbox` maps world coordinates to pixels for drawing and, inverted,
 * window positions back for input.
 */
#include "platform/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/Contained.h"
#include "core/Log.h"
#include "platform/layout/LayoutBuilder.h"
#include "platform/render/Assets.h"
#include "platform/render/Canvas.h"
#include "platform/render/Device.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TouchRouter.h"
#include "platform/scene/WindowEvents.h"
#include "platform/text/Text.h"
#include "platform/widgets/TextField.h"

namespace dw {
namespace {

// After a stall the game goes on from where it was, not with a leap.
constexpr float kLongestStep = .25f;

Director* currentDirector = nullptr;

/// The visible area, scaled to fit a frame and centred in it.
struct Letterbox {
  // A visible area of 640 x 1280 in a frame of 1000 x 1600 gets scale min(1.5625, 1.25) = 1.25, so
  // it covers 800 x 1600 pixels from x = 100. `fromWorld` then sends the world's origin to (100,
  // 1600), the bottom left.
  Letterbox(Size visible, Size frame)
      : scale(std::min(frame.width / visible.width, frame.height / visible.height)) {
    const Size size{std::round(visible.width * scale), std::round(visible.height * scale)};
    viewport = {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)},
                size};
  }

  Transform fromWorld() const { return {scale, 0, 0, -scale, viewport.x, viewport.top()}; }

  float scale;
  Rect viewport;
};

}  // namespace

struct Director::State {
  Device& device() { return window ? *window : Device::offscreen(); }
  // Needs a window, so callers check for one first. It works in window units, as input does, while
  // `render` builds its own letterbox from the size in pixels.
  Transform worldToWindow() const { return Letterbox(visible, window->windowSize()).fromWorld(); }

  DirectorOptions options;
  Size frame, visible;
  std::unique_ptr<Device> window;
  Scheduler scheduler;
  TouchRouter touches;
  LayoutRegistry layouts;
  std::unique_ptr<Node> scene, nextScene;
  std::vector<std::unique_ptr<Node>> removed;
  NodeRef<TextField> focus;
  std::optional<Vec2> lastTouch;
  bool typing = false, quitting = false, drawn = false;
  Handler<float> frameHandler;
  Handler<> buttonHandler;
  float frameInterval = 1.f / 60, timeScale = 1;
  std::unique_ptr<Text> stats;
  float statsSeconds = 0;
  int statsFrames = 0;
};

Director::Director(DirectorOptions options) : state_(std::make_unique<State>()) {
  if (currentDirector) throw std::logic_error("there is already a director");
  State& s = *state_;
  s.options = std::move(options);
  const Size design = s.options.design;
  s.frame = s.options.frame.value_or(design);
  if (!s.options.headless) {
    if (!s.options.frame) s.frame = Device::fitToScreen(design);
    s.window = std::make_unique<Device>(s.options.title, s.frame, false);
  }
  // With the default options, a 1024 x 768 frame has ratio .75 and keeps the height: 1706.7 x 1280
  // units are visible. A 1080 x 2400 frame has ratio 2.22 and keeps the width: 640 x 1422.2.
  const double ratio = static_cast<double>(s.frame.height) / s.frame.width;
  s.visible = ratio <= s.options.fixedHeightRatio ? Size{design.height / ratio, design.height}
                                                  : Size{design.width, design.width * ratio};
  Assets::use(s.options.resources);
  // Set only once the window is open, so a constructor that throws leaves no pointer behind, and
  // before the first scene is entered.
  currentDirector = this;
  clearScene();
}

Director::~Director() {
  // The nodes go while `director()` still answers; only the empty scene is left for `State` to
  // destroy.
  clearScene();
  // What the shared headless device was still rasterising may come from folders that are about to go.
  if (!state_->window && state_->drawn) Device::offscreen().textures().dropWork();
  currentDirector = nullptr;
}

Director* Director::current() {
  return currentDirector;
}

Director& director() {
  if (!currentDirector) throw std::logic_error("there is no director");
  return *currentDirector;
}

Size Director::visibleSize() const {
  return state_->visible;
}
Size Director::designSize() const {
  return state_->options.design;
}
const SearchPaths& Director::resources() const {
  return state_->options.resources;
}
Node& Director::scene() {
  return *state_->scene;
}
Node& Director::nextScene() {
  return state_->nextScene ? *state_->nextScene : scene();
}
void Director::quit() {
  state_->quitting = true;
}
bool Director::quitting() const {
  return state_->quitting;
}
void Director::onFrame(std::function<void(float)> handler) {
  state_->frameHandler = std::move(handler);
}
void Director::onButtonClick(std::function<void()> handler) {
  state_->buttonHandler = std::move(handler);
}
float Director::frameInterval() const {
  return state_->frameInterval;
}
void Director::setFrameInterval(float seconds) {
  state_->frameInterval = seconds;
}
float Director::timeScale() const {
  return state_->timeScale;
}
void Director::setTimeScale(float scale) {
  state_->timeScale = scale;
}
Scheduler& Director::scheduler() {
  return state_->scheduler;
}
LayoutRegistry& Director::layoutRegistry() {
  return state_->layouts;
}
// Keeps a removed node alive until `endFrame`, so a handler that removes its own node can still
// finish.
void Director::bury(std::unique_ptr<Node> node) {
  state_->removed.push_back(std::move(node));
}
void Director::buttonClicked() {
  state_->buttonHandler();
}

void Director::setShowStats(bool show) {
  state_->stats = show ? std::make_unique<Text>("", 20) : nullptr;
  if (show) state_->stats->setOutline(2).setAnchor(0, 0).setPosition(6, 4);
}

// `scene` must not be null. A scene that was still waiting was never entered, so it gets `cleanup`
// without `exit`. The returned reference stays valid, since only the owning pointer moves.
Node& Director::replaceScene(std::unique_ptr<Node> scene) {
  Node& next = scene->setSize(visibleSize());
  if (auto skipped = std::exchange(state_->nextScene, std::move(scene))) {
    skipped->cleanup();
    bury(std::move(skipped));
  }
  return next;
}

void Director::clearScene() {
  replaceScene(std::make_unique<Node>());
  endFrame();
}

// Loops until nothing is queued, because destructors may bury more nodes and a scene may ask for
// its own replacement while it is entered. Touches are cancelled before the old scene exits, and
// assigning the new scene destroys the old one.
void Director::endFrame() {
  State& s = *state_;
  while (s.nextScene || !s.removed.empty()) {
    std::exchange(s.removed, {}).clear();  // Destructors may remove further nodes.
    if (!s.nextScene) continue;
    s.touches.cancel();
    if (s.scene) {
      s.scene->exit();
      s.scene->cleanup();
    }
    s.scene = std::move(s.nextScene);
    s.scene->enter();
    s.scene->finishEntering();
  }
  // `typing` outlives the field: if that was destroyed, hidden or disabled, this closes the text
  // input area.
  if (s.typing && !focus()) setFocus(nullptr);
}

void Director::step(float dt) {
  State& s = *state_;
  contained("the frame handler", [&] { s.frameHandler(dt); });
  // Only scheduled work is scaled: at a time scale of .5, a step of .02 s advances it by .01 s,
  // while the frame handler and the statistics see .02 s.
  s.scheduler.advance(dt * s.timeScale);
  endFrame();
  if (!s.stats) return;
  ++s.statsFrames;
  if ((s.statsSeconds += dt) >= .5f) {
    s.stats->setText(fmt::format("{:.0f} fps, {} batches", static_cast<float>(s.statsFrames) / s.statsSeconds,
                                 s.window ? s.window->batches() : 0));
    s.statsSeconds = 0;
    s.statsFrames = 0;
  }
}

void Director::run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;
  State& s = *state_;
  auto last = Clock::now(), due = last;
  while (!s.quitting) {
    const auto now = Clock::now();
    const float dt = std::min(Seconds(now - std::exchange(last, now)).count(), kLongestStep);
    // One faulty handler should not cost the player the whole game.
    contained("a handler", [&] {
      if (s.window) pumpWindowEvents(*this, s.worldToWindow().inverse());
      step(dt);
    });
    if (s.window && !s.window->minimised()) {
      draw();
      present();
    }
    // A late frame moves the schedule to now instead of leaving a debt: after 50 ms with an
    // interval of 16.7 ms the next frame starts at once, but no burst of frames follows to catch
    // up.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(s.frameInterval)), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Director::render(bool still) {
  State& s = *state_;
  Device& device = s.device();
  // The headless device is shared by directors that may keep their rasters elsewhere.
  device.textures().keepOnDisk(s.options.rasterCache);
  s.drawn = true;
  // Read anew each time, so a resized window changes the scale and the margins but never the
  // visible size in design units.
  const Size frame = s.window ? device.pixelSize() : s.frame;
  const Letterbox box(s.visible, frame);
  device.beginFrame({.size = frame, .density = box.scale, .offscreen = still || !s.window, .still = still});
  Canvas canvas(device, box.fromWorld(), box.viewport);
  s.scene->visit(canvas);
  if (s.stats) s.stats->visit(canvas);
  device.endFrame();
}

void Director::draw() {
  render(false);
}

void Director::present() {
  state_->device().present();
}

Picture Director::capture() {
  render(true);
  const Size size = state_->device().frame().size;
  return {static_cast<int>(size.width), static_cast<int>(size.height), state_->device().readPixels()};
}

bool Director::screenshot(const std::string& pngPath) {
  render(true);
  return state_->device().savePng(pngPath);
}

// The focus is dropped unless the topmost node hit is the focused field itself. A touch in the
// margins also counts for this and for `lastTouch`, but does not reach the nodes.
void Director::touchDown(Vec2 point) {
  state_->lastTouch = point;
  if (hitTest(point) != focus()) setFocus(nullptr);
  if (safeArea().contains(point)) state_->touches.down(scene(), point);
}

std::optional<Vec2> Director::lastTouch() const {
  return state_->lastTouch;
}

void Director::touchMove(Vec2 point) {
  state_->touches.move(point);
}
void Director::touchUp(Vec2 point) {
  state_->touches.up(point);
}
void Director::touchCancel() {
  state_->touches.cancel();
}
void Director::wheel(Vec2 point, Vec2 notches) {
  TouchRouter::wheel(scene(), point, notches);
}
std::vector<Node*> Director::hitTestAll(Vec2 point) {
  return TouchRouter::hitTest(scene(), point);
}

Node* Director::hitTest(Vec2 point) {
  const auto hits = hitTestAll(point);
  return hits.empty() ? nullptr : hits.front();
}

// A hidden or disabled field counts as no focus, so typed text and keys are ignored from that
// moment, even before `endFrame` clears the reference.
TextField* Director::focus() const {
  TextField* field = state_->focus.get();
  return field && field->shown() && field->enabled() ? field : nullptr;
}

void Director::setFocus(TextField* field) {
  State& s = *state_;
  // Ends any unfinished composition in the old field, which would otherwise keep showing it after
  // input has moved on.
  if (s.focus) s.focus->setComposition({});
  s.focus = field;
  s.typing = field != nullptr;
  if (s.window) setTextInputArea(field ? s.worldToWindow().bounds(field->worldBox()) : Rect{});
}

void Director::typeText(std::string_view text) {
  if (TextField* field = focus()) field->insert(text);
}

void Director::composeText(std::string_view text) {
  if (TextField* field = focus()) field->setComposition(text);
}

void Director::pressKey(Key key) {
  if (TextField* field = focus()) field->press(key);
}

}  // namespace dw
