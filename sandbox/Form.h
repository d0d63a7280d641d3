#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sandbox/Server.h"

// The form-in, JSON-out manner of the account paths and the pay path.
namespace dw::sandbox {

class Form {
 public:
  explicit Form(std::string_view body);
  /// "" for a field that was not sent.
  std::string operator[](const std::string& name) const;

 private:
  std::map<std::string, std::string> fields_;
};

/// Code 0, with the given texts beside it.
Reply formSuccess(const std::map<std::string, std::string>& texts = {});
/// Code 1, with the text of `stringKey` for the player.
Reply formFailure(std::string_view stringKey);

}  // namespace dw::sandbox
