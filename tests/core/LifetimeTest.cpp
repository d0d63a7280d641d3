#include "core/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Log.h"

namespace dw {

// An owner that goes takes its dialogs and masks with it: one that throws on the way must neither end the
// program nor keep the others up.
TEST(Lifetime, AnEndingThatThrowsCostsOnlyItself) {
  const log::Capture capture;
  std::string ended;
  Lifetime listener;
  {
    std::optional<Lifetime> owner(std::in_place);
    owner->whenEnded(listener, [&] { ended += "a"; });
    owner->whenEnded(listener, [] { throw std::runtime_error("gone wrong"); });
    owner->whenEnded(listener, [&] { ended += "c"; });
    owner->whenEnded(listener, [] { throw 7; });
    owner.reset();
  }
  EXPECT_EQ(ended, "ac");
  ASSERT_EQ(capture.errors().size(), 2u);
  EXPECT_NE(capture.errors()[0].find("gone wrong"), std::string::npos);
}

// A dialog that went before its page: its ending neither runs when the page goes nor stays on the page's list
// meanwhile, so that a long page keeps no trail of what it outlived.
TEST(Lifetime, AnEndingWhoseListenerWentNeitherRunsNorStays) {
  int ended = 0;
  Lifetime owner;
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> kept = held;
  {
    const Lifetime gone;
    owner.whenEnded(gone, [&ended, held = std::move(held)] { ++ended; });
  }
  const Lifetime stays;
  owner.whenEnded(stays, [] {});
  EXPECT_TRUE(kept.expired()) << "the ending of a listener that went is let go";

  {
    const Lifetime goneLater;
    owner.whenEnded(goneLater, [&ended] { ++ended; });
  }
  owner.endLifetime();
  EXPECT_EQ(ended, 0);
}

}  // namespace dw
