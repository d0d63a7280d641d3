#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/scene/Geometry.h"

/// `node.run(act::sequence(act::delay(.2), act::backOut(act::scaleTo(.3, 1)), act::call([] {})))`.
/// Times are seconds and may be 0. An action reads its starting values when its turn comes.
namespace dw::act {

Action sequence(std::vector<Action> steps);
Action sequence(std::same_as<Action> auto... steps) {
  return sequence(std::vector<Action>{std::move(steps)...});
}
/// All at once.
Action spawn(std::vector<Action> parts);
Action spawn(std::same_as<Action> auto... parts) {
  return spawn(std::vector<Action>{std::move(parts)...});
}
Action repeat(Action body, int times);
/// A body that takes no time runs once a frame.
Action repeatForever(Action body);

Action delay(double seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

/// Moves, jumps and curves that run at the same time add their displacements.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
/// A cubic curve; all three points are in the parent's coordinates.
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float x, float y);
/// Takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// For a `LoadingBar`.
Action progressTo(double seconds, float percent);
Action progressFromTo(double seconds, float from, float to);
/// For an `Image` or `Sprite`: shows each image or sheet frame in turn.
Action animate(std::vector<std::string> frames, double secondsPerFrame);
/// Anything else: `apply` gets the progress, from 0 to 1.
Action tween(double seconds, std::function<void(float)> apply);

Action easeIn(Action action);
Action easeOut(Action action);
Action easeInOut(Action action);
/// Backs up a little first; overshoots a little and settles.
Action backIn(Action action);
Action backOut(Action action);

}  // namespace dw::act
