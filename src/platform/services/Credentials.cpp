/*
 * Keeps a token and a password, either in the writable directory or in the desktop's secret
 * service through libsecret. The desktop variant owns a file variant as its fallback: reads ask
 * the file first, and a write finishes by updating it.
 */
#include "platform/services/Credentials.h"

#include <libsecret/secret.h>

namespace dw {
namespace {

constexpr std::string_view kTokenFile = "token";

// The schema borrows the characters of application, which must outlive it. The unset attributes
// are zero, which ends the list.
SecretSchema schemaOf(const std::string& application) {
  return {application.c_str(),
          SECRET_SCHEMA_NONE,
          {{"directory", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"secret", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
}

const char* nameOf(CredentialStore::Secret secret) {
  return secret == CredentialStore::Secret::Token ? "token" : "password";
}

}  // namespace

std::string FileCredentials::get(Secret secret) const {
  return secret == Secret::Token ? dir_.readContent(kTokenFile).value_or("") : "";
}

void FileCredentials::set(Secret secret, std::string_view value) {
  // Setting an empty token when there is no file compares equal to what get returns, so no file is
  // created.
  if (secret == Secret::Token && value != get(secret))
    dir_.writeContent(kTokenFile, value, FileAccess::OwnerOnly);
}

// The canonical path gives one directory the same key however it was reached; it throws when the
// directory does not exist.
DesktopCredentials::DesktopCredentials(std::string application, const WritableDir& dir)
    : application_(std::move(application)),
      directory_(std::filesystem::canonical(dir.path())),
      fallback_(dir) {}

std::string DesktopCredentials::get(Secret secret) const {
  // The file is only ever written when the service failed, so what it holds is the newer.
  if (std::string value = fallback_.get(secret); !value.empty()) return value;
  const SecretSchema schema = schemaOf(application_);
  gchar* stored = secret_password_lookup_sync(&schema, nullptr, nullptr, "directory", directory_.c_str(),
                                              "secret", nameOf(secret), nullptr);
  // No error is asked for, so a missing entry and a failed service both come back as null and read
  // as empty.
  std::string value = stored ? stored : "";
  secret_password_free(stored);
  return value;
}

void DesktopCredentials::set(Secret secret, std::string_view value) {
  const SecretSchema schema = schemaOf(application_);
  bool stored = false;
  if (value.empty()) {
    secret_password_clear_sync(&schema, nullptr, nullptr, "directory", directory_.c_str(), "secret",
                               nameOf(secret), nullptr);
  } else {
    const std::string label = application_ + " " + nameOf(secret);
    stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                        std::string(value).c_str(), nullptr, nullptr, "directory",
                                        directory_.c_str(), "secret", nameOf(secret), nullptr);
  }
  // After a successful store the file copy is emptied, since get would prefer it. Otherwise the
  // value goes there, and a password is dropped.
  fallback_.set(secret, stored ? "" : value);
}

}  // namespace dw
