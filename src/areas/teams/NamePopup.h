#pragma once

#include <functional>
#include <string>

#include "kit/dialogs/Dialog.h"

namespace dw {

/// Asks for a name of at most eight characters. A name with a filtered word is refused with a box.
class NamePopup : public DialogView {
 public:
  struct Options {
    std::string title{};
    std::string placeholder{};
    std::string text{};
    /// Takes an accepted name, an empty one too.
    std::function<void(const std::string&)> onName{};
    /// Whether a refused name closes the popup all the same.
    bool closesOnRefusal = false;
  };

  explicit NamePopup(Options options) : options_(std::move(options)) {}

 private:
  void onCreate() override;
  void btnYesCallback();

  Options options_;
};

}  // namespace dw
