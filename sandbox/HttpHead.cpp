/*
 * Turns the raw head of an HTTP/1.x request into a path, fields and body length, and builds the
 * text of an answer. Parsing is strict and stops at the first thing it cannot accept, giving back
 * the error status to send; small predicates decide which characters a method, target, field name
 * or value may hold. No state is kept between calls.
 */
#include "sandbox/HttpHead.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dw::sandbox::http {
namespace {

std::string_view reasonOf(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Unknown";
  }
}

// Strips only blanks and tabs, so a stray CR or other control character stays in the value for
// isFieldValue to refuse.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isTokenChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, isTokenChar);
}

// A control character in a field could end it early for one reader and not for another, as a stray CR or
// NUL does; only a tab may stand between words.
bool isFieldValue(std::string_view text) {
  // Without the cast, where char is signed, bytes from 0x80 up would be negative and count as
  // control characters; with it, UTF-8 text passes.
  return std::ranges::none_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
  });
}

bool isTarget(std::string_view text) {
  return !text.empty() && std::ranges::none_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

}  // namespace

// A status of 0 means the head was accepted. On an error `request` may already hold the path and
// the fields read so far.
Head readHead(std::string_view head, Request& request) {
  // A request without fields has no line break here, so the whole head is its first line and the
  // loop below never runs.
  const size_t lineEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view line = head.substr(0, lineEnd);
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd = line.find(' ', methodEnd + 1);
  if (methodEnd == std::string_view::npos || targetEnd == std::string_view::npos) return {.status = 400};
  const std::string_view method = line.substr(0, methodEnd);
  const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  const std::string_view version = line.substr(targetEnd + 1);
  // The version is all that follows the second blank, so "GET /a b HTTP/1.1" yields "b HTTP/1.1"
  // and is refused.
  if (!isToken(method) || !isTarget(target) || !version.starts_with("HTTP/1.") || version.size() != 8 ||
      !std::isdigit(static_cast<unsigned char>(version.back())))
    return {.status = 400};
  if (method != "GET" && method != "POST") return {.status = 501};
  // The query is dropped: "/pay?id=1" becomes "/pay". Without a '?', find gives npos and the whole
  // target is kept.
  request.path = std::string(target.substr(0, target.find('?')));
  if (!request.path.starts_with('/')) return {.status = 400};

  Head result;
  bool lengthSeen = false;
  for (size_t at = lineEnd + 2; at < head.size();) {
    const size_t end = std::min(head.find("\r\n", at), head.size());
    const std::string_view field = head.substr(at, end - at);
    at = end + 2;
    // No blank may stand before the colon, and a line that begins with one would fold the field above it:
    // readers that take either differently would see different fields.
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos || !isToken(field.substr(0, colon))) return {.status = 400};
    const std::string name(field.substr(0, colon));
    const std::string_view value = trim(field.substr(colon + 1));
    if (!isFieldValue(value)) return {.status = 400};
    // Content-Length is the only way a body's end is found here, so a chunked body cannot be
    // taken.
    if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0) return {.status = 501};
    if (strcasecmp(name.c_str(), "Content-Length") == 0) {
      size_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      // The number must fill the value: "5, 5" stops at the comma, "-5" does not parse and one too
      // large for size_t gives an error.
      if (value.empty() || error != std::errc() || end != value.data() + value.size()) return {.status = 400};
      // Two that differ leave the body's end to whoever reads it: one that reads the other would see a second
      // request in it.
      if (lengthSeen && length != result.bodyLength) return {.status = 400};
      lengthSeen = true;
      result.bodyLength = length;
      // The path is known by now, so a length of 20000 passes for kGamePath and gets 413 on other
      // paths, where 16384 is the most.
      const size_t bound = request.path == kGamePath ? kMaxBodyBytes : kMaxFormBytes;
      if (result.bodyLength > bound) return {.status = 413};
    }
    if (strcasecmp(name.c_str(), "Expect") == 0)
      result.expectsContinue = strcasecmp(std::string(value).c_str(), "100-continue") == 0;
    request.headers[name] = std::string(value);
  }
  return result;
}

std::string responseOf(int status, std::string_view path, std::string_view body) {
  const char* type = path == kGamePath ? "application/x-protobuf" : "application/json";
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      reasonOf(status), type, body.size(), body);
}

}  // namespace dw::sandbox::http
