/*
 * Forwards each request to the wrapped client after adding the language header, unless the caller
 * set one.
 */
#include "session/net/LanguageTaggedHttp.h"

#include "core/Strings.h"

namespace dw {

void LanguageTaggedHttp::send(HttpRequest request, Callback callback) {
  request.headers.try_emplace(std::string(kLanguageHeader), stringStore().languageTag());
  http_.send(std::move(request), std::move(callback));
}

}  // namespace dw
