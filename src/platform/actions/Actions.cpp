/*
 * Builds changes of a node over time as closures over a duration and a seek function. The plain
 * actions turn time into progress and apply it to the node; the composites hold inner actions and
 * pass them a shifted or bent time. The state of a run, such as start values and the current step,
 * lives inside the closures, so an action that has begun is no longer fresh and a repeat must copy
 * one that has not. Completion travels down through `last`, which makes each inner action land
 * exactly on its end.
 */
#include "platform/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Contained.h"
#include "core/Log.h"
#include "platform/widgets/LoadingBar.h"

namespace dw::act {
namespace {

using Step = Action::Step;

void seek(Action& action, const Step& outer, double time, bool last) {
  // A delay, and a part that spawn has finished, have no seek. The check lets the composites treat
  // them like the rest.
  if (action.seek) action.seek({outer.node, time, last, outer.stopped});
}

/// `apply(node, progress)` is copied with the action, so it may keep the state of one run.
template <class Apply>
Action timed(double seconds, Apply apply) {
  seconds = std::max(seconds, 0.0);
  return {seconds, [seconds, apply](const Step& step) mutable {
            // The last step gives exactly 1 whatever the time, and a duration of 0 gives 1 without
            // a division by zero. In between, an ease can push progress below 0 or above 1.
            apply(step.node, step.last || seconds == 0 ? 1.f : static_cast<float>(step.time / seconds));
          }};
}

template <class Apply>
Action instant(Apply apply) {
  return timed(0, [apply](Node& node, float) { apply(node); });
}

/// Calls `apply(node, start, progress)` with what `read` gave when the action began.
template <class Read, class Apply>
Action from(double seconds, Read read, Apply apply) {
  std::optional<std::invoke_result_t<Read, Node&>> start;
  return timed(seconds, [=](Node& node, float t) mutable {
    // Read at the first step and not when the action is built, so the second of two fades in a
    // sequence starts from where the first ended.
    if (!start) start = read(node);
    apply(node, *start, t);
  });
}

/// Follows `path(start, progress)`, on top of whatever else moves the node meanwhile.
template <class Path>
Action travel(double seconds, Path path) {
  return timed(seconds, [path, begun = false, start = Vec2{}, placed = Vec2{}, drift = Vec2{}](
                            Node& node, float t) mutable {
    if (!std::exchange(begun, true)) start = placed = node.position();
    // Whatever moved the node since the last step is added to the drift and kept. If this action
    // placed x at 50 and another moved it to 60, the drift grows by 10, and a path value of 55
    // then places the node at 65.
    drift += node.position() - placed;
    placed = path(start, t) + drift;
    node.setPosition(placed);
  });
}

Vec2 mix(Vec2 a, Vec2 b, float t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

int mix(int a, int b, float t) {
  // Clamped because an ease can overshoot: a fade to 255 through backOut would otherwise go beyond
  // the range of an opacity.
  return std::clamp(static_cast<int>(std::lround(std::lerp(a, b, t))), 0, 255);
}

Vec2 hop(float height, int jumps, float t) {
  // One parabola for each jump, 0 at both ends and `height` at phase .5. With 2 jumps the tops are
  // at t = .25 and .75; at t = 1 the phase wraps to 0, so the node lands.
  const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
  return {0, height * 4 * phase * (1 - phase)};
}

Action eased(Action action, double (*curve)(double)) {
  const double duration = action.duration;
  // With no duration or an endless one there is no fraction to feed the curve: the division would
  // give NaN for 0/0 or infinity/infinity.
  if (duration == 0 || std::isinf(duration)) return action;
  return {duration, [action = std::move(action), curve](const Step& step) mutable {
            seek(action, step,
                 step.last ? action.duration : curve(step.time / action.duration) * action.duration,
                 step.last);
          }};
}

double back(double t) {
  constexpr double kOvershoot = 1.70158;
  // Goes from 0 to 1 but is negative until t is about .63: back(.5) is about -.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

template <class T>
T* as(Node& node, const char* action) {
  T* typed = dynamic_cast<T*>(&node);
  if (!typed) log::error("{} cannot run on \"{}\"", action, node.name());
  return typed;
}

Action rounds(Action body, double times) {
  const double duration = body.duration * times;
  return {duration, [body, current = body, times, done = 0.0](const Step& step) mutable {
            // Loops so that one long frame can finish several rounds. With a body of .2 s and time
            // .5, two rounds end and the third is taken to .1. A stop from a callback ends the
            // loop before the next round.
            while (done < times && !step.stopped) {
              const double time = step.time - done * body.duration;
              const bool last = step.last || time >= body.duration;
              seek(current, step, time, last);
              if (!last) return;
              // The finished copy still holds its start values and position in its steps, so the
              // next round needs a new one from the untouched body.
              current = body;
              ++done;
            }
          }};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.duration;
  return {duration, [steps = std::move(steps), next = std::size_t{0}, begin = 0.0](const Step& step) mutable {
            for (; next < steps.size(); begin += steps[next++].duration) {
              Action& current = steps[next];
              // Once stopped, only what belongs to the same instant still happens: a call after removeSelf.
              if (step.stopped && current.duration > 0) return;
              const double time = step.time - begin;
              // Earlier steps end at their own duration and the time left over goes to the next:
              // with steps of .2 and .3, time .25 ends the first and puts the second at .05. The
              // final step ends only with the whole, so an ease can carry it past its duration.
              const bool last = step.last || (next + 1 < steps.size() && time >= current.duration);
              seek(current, step, time, last);
              if (!last) return;
            }
          }};
}

Action spawn(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration);
  return {duration, [parts = std::move(parts), duration](const Step& step) mutable {
            for (Action& part : parts) {
              // A shorter part ends at its own time. One as long as the whole waits for the outer
              // `last`, which leaves room for an ease to overshoot.
              const bool last = step.last || (part.duration < duration && step.time >= part.duration);
              seek(part, step, step.time, last);
              // A finished part must not run again: its calls would repeat, and it would keep
              // overwriting the node.
              if (last) part.seek = nullptr;
            }
          }};
}

Action repeat(Action body, int times) {
  return times > 0 ? rounds(std::move(body), times) : Action{};
}

Action repeatForever(Action body) {
  constexpr double kForever = std::numeric_limits<double>::infinity();
  // A body without duration cannot go through rounds: its time would never run out, and the loop
  // would not leave the frame. It is instead copied and finished once for each step.
  if (body.duration > 0) return rounds(std::move(body), kForever);
  return {kForever, [body](const Step& step) {
            Action once = body;
            seek(once, step, 0, true);
          }};
}

Action delay(double seconds) {
  return {std::max(seconds, 0.0), nullptr};
}

Action call(std::function<void()> function) {
  // Shared, so that a repeated call keeps its state and its captures are not copied for every round.
  Handler<> handler;
  handler = std::move(function);
  // Contained here and not only by the node, so that what follows in a sequence still happens: a mask
  // whose call throws still removes itself.
  return instant([handler](Node&) { contained("a call", handler); });
}

Action show() {
  return instant([](Node& node) { node.show(); });
}

Action hide() {
  return instant([](Node& node) { node.hide(); });
}

Action removeSelf() {
  return instant([](Node& node) { node.remove(); });
}

Action moveTo(double seconds, Vec2 position) {
  return travel(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Action moveBy(double seconds, Vec2 offset) {
  return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
  return travel(seconds,
                [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return travel(seconds, [=](Vec2 start, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
  });
}

Action scaleTo(double seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float x, float y) {
  return from(
      seconds,
      [](Node& node) {
        return Vec2{node.scaleX(), node.scaleY()};
      },
      [=](Node& node, Vec2 start, float t) {
        node.setScale(std::lerp(start.x, x, t), std::lerp(start.y, y, t));
      });
}

Action rotateTo(double seconds, float degrees) {
  return from(seconds, std::mem_fn(&Node::rotation), [=](Node& node, float start, float t) {
    // Counts back from the target, so the end is exactly `degrees`. From 350 to 10 the remainder
    // is 20: the turn starts at -10, the same heading as 350, and passes 0 halfway.
    node.setRotation(degrees - std::remainder(degrees - start, 360.f) * (1 - t));
  });
}

Action rotateBy(double seconds, float degrees) {
  return from(seconds, std::mem_fn(&Node::rotation),
              [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action fadeTo(double seconds, int opacity) {
  return from(seconds, std::mem_fn(&Node::opacity),
              [=](Node& node, int start, float t) { node.setOpacity(mix(start, opacity, t)); });
}

Action fadeIn(double seconds) {
  return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
  return fadeTo(seconds, 0);
}

Action progressTo(double seconds, float percent) {
  return from(
      seconds,
      [](Node& node) {
        // Read once for each run, so a node of the wrong type is logged once and not at every
        // step.
        const auto* bar = as<LoadingBar>(node, "progressTo");
        return bar ? bar->percent() : 0.f;
      },
      [=](Node& node, float start, float t) {
        if (auto* bar = dynamic_cast<LoadingBar*>(&node)) bar->setPercent(std::lerp(start, percent, t));
      });
}

Action progressFromTo(double seconds, float from, float to) {
  // The second action reads its start only after the first has set the bar to `from`.
  return sequence(progressTo(0, from), progressTo(seconds, to));
}

Action animate(std::vector<std::string> frames, double secondsPerFrame) {
  if (frames.empty()) return {};
  const auto count = static_cast<float>(frames.size());
  const auto names = std::make_shared<const std::vector<std::string>>(std::move(frames));
  return from(
      secondsPerFrame * count, [](Node& node) { return as<Image>(node, "animate"); },
      [=](Node&, Image* image, float t) {
        // Progress 1 would index one past the end, and an ease can leave the range on either side.
        // With 4 frames, t = .5 shows index 2 and t = 1 index 3.
        if (image) image->setImage((*names)[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))]);
      });
}

Action tween(double seconds, std::function<void(float)> apply) {
  return timed(seconds, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

Action easeIn(Action action) {
  return eased(std::move(action), [](double t) { return t * t; });
}

Action easeOut(Action action) {
  return eased(std::move(action), [](double t) { return t * (2 - t); });
}

Action easeInOut(Action action) {
  return eased(std::move(action), [](double t) { return t * t * (3 - 2 * t); });
}

Action backIn(Action action) {
  return eased(std::move(action), back);
}

Action backOut(Action action) {
  // The back curve turned round, so the excess comes at the end: at t = .5 it is already at about
  // 1.088.
  return eased(std::move(action), [](double t) { return 1 - back(1 - t); });
}

}  // namespace dw::act
