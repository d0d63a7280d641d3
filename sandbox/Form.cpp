/*
 * Reads URL-encoded form bodies into named texts and builds the JSON replies, where code 0 means
 * success and 1 failure.
 */
#include "sandbox/Form.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/Format.h"
#include "core/Strings.h"

namespace dw::sandbox {
namespace {

std::string decode(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // Both characters must be hex digits: "%41" gives "A", while "%4g" or a "%" with fewer than
    // two characters after it stays as it is.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace

Form::Form(std::string_view body) {
  // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. A pair
  // without "=" is dropped, and the last of repeated names wins.
  for (const auto& pair : split(body, '&')) {
    const size_t equals = pair.find('=');
    if (equals != std::string::npos)
      fields_[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
  }
}

std::string Form::operator[](const std::string& name) const {
  const auto field = fields_.find(name);
  return field == fields_.end() ? "" : field->second;
}

Reply formSuccess(const std::map<std::string, std::string>& texts) {
  nlohmann::json body = texts;
  body["code"] = 0;
  body["message"] = "";
  return {.body = body.dump()};
}

Reply formFailure(std::string_view stringKey) {
  return {.body = nlohmann::json{{"code", 1}, {"message", MY_STRING(stringKey)}}.dump()};
}

}  // namespace dw::sandbox
