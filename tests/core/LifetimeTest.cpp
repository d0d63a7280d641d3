#include "core/Lifetime.h"

#include <gtest/gtest.h>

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

}  // namespace dw
