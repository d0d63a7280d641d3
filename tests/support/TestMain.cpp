#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"

namespace {

/// Fails a test that logs an error, and shows the log of a test that failed.
/// A test that expects an error catches it in a `log::Capture` of its own.
class LogWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    dw::stringStore().setLanguage("ch");
    capture_.emplace();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    for (const std::string& error : capture_->errors()) ADD_FAILURE() << "logged error: " << error;
    if (test.result()->Failed()) {
      constexpr size_t kTail = 3000;
      const std::string& text = capture_->text();
      std::fputs(text.c_str() + (text.size() > kTail ? text.size() - kTail : 0), stdout);
    }
    capture_.reset();
  }

  std::optional<dw::log::Capture> capture_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LogWatch);
  dw::stringStore().load(dw::SearchPaths::shipped());
  return RUN_ALL_TESTS();
}
