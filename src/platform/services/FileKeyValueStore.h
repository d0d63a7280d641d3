#pragma once

#include <map>

#include "core/Files.h"
#include "core/Services.h"

namespace dw {

/// Small texts by key, as one JSON object in the writable directory. A damaged file reads as empty.
class FileKeyValueStore final : public KeyValueStore {
 public:
  explicit FileKeyValueStore(const WritableDir& dir);

  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;

 private:
  const WritableDir& dir_;
  std::map<std::string, std::string> values_;
};

}  // namespace dw
