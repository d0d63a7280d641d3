#include "protocol/unions.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

// Only a member is told of a union, and there is no way to join one yet.
void unionInfo(Context&, const pb::RequestUnionInfoCommand&) {}

}  // namespace

void addUnionsRules(Rulebook& rules) {
  rules.on(unionInfo);
}

}  // namespace dw::sandbox
