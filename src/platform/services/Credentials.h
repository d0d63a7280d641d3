#pragma once

#include "core/Files.h"
#include "core/Services.h"

namespace dw {

/// For a machine without protected storage: the token goes to a file that only its owner can read, and the
/// password is not kept at all.
class FileCredentials final : public CredentialStore {
 public:
  explicit FileCredentials(const WritableDir& dir) : dir_(dir) {}

  std::string get(Secret secret) const override;
  void set(Secret secret, std::string_view value) override;

 private:
  const WritableDir& dir_;
};

/// The desktop's secret service, with entries keyed by data directory; `FileCredentials` where none answers.
class DesktopCredentials final : public CredentialStore {
 public:
  DesktopCredentials(std::string application, const WritableDir& dir);

  std::string get(Secret secret) const override;
  void set(Secret secret, std::string_view value) override;

 private:
  std::string application_;
  std::string directory_;
  FileCredentials fallback_;
};

}  // namespace dw
