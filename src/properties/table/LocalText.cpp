/*
 * Picks the language at each call: a pair by the store's current language, a bare key through
 * getString.
 */
#include "properties/table/LocalText.h"

#include "core/Strings.h"

namespace dw {

std::string LocalText::str() const {
  if (english_.empty()) return getString(source_);
  return stringStore().getLanguage() == "en" ? english_ : source_;
}

}  // namespace dw
