/*
 * Gives the platform tests a running headless director and the helpers to feed it resources, time
 * and touches. A test writes its files, builds nodes under the scene, then drives frames and
 * presses. The static helpers act on the current director, the one that restart last put in place.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/Files.h"
#include "core/Log.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"

namespace dw {

// These printers stand in dw beside their types because GoogleTest finds them by
// argument-dependent lookup.
inline void PrintTo(Vec2 v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(Size s, std::ostream* out) {
  *out << s.width << " x " << s.height;
}
inline void PrintTo(Color c, std::ostream* out) {
  *out << fmt::format("rgb({}, {}, {})", c.r, c.g, c.b);
}

namespace test {

/// A headless director, one pixel a unit, over a resource folder of the test's own.
class Stage : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 30;
  static constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

  Stage() { restart({200, 400}); }

  void restart(Size frame) {
    director_.reset();
    director_.emplace(DirectorOptions{
        .resources = SearchPaths({folder_.path()}), .design = {200, 400}, .frame = frame, .headless = true});
  }

  void write(const std::string& name, std::string_view content) {
    const Path path = folder_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(writeFile(path, content));
  }

  void writeSvg(const std::string& name, std::string_view attributes, std::string_view body) {
    write(name, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body));
  }

  static Node& scene() { return director().scene(); }

  static void wait(double seconds) {
    // Rounded, since kFrame as a float is slightly more than a thirtieth: one second divides to
    // just under 30 frames, which truncation would make 29.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) director().step(kFrame);
  }

  static void tap(Vec2 point) {
    director().touchDown(point);
    director().touchUp(point);
  }

  /// Presses and moves over some frames, without letting go.
  static void pull(Vec2 from, Vec2 to, int frames = 5) {
    director().touchDown(from);
    for (int i = 1; i <= frames; ++i) {
      // With 5 frames the moves reach one fifth of the way, two fifths and so on up to the end
      // point.
      director().touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      director().step(kFrame);
    }
  }

  // Declared before the director, so it is destroyed after it and the resource folder outlasts its
  // reader.
  TemporaryDir folder_;
  std::optional<Director> director_;
};

}  // namespace test
}  // namespace dw
