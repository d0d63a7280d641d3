#include "protocol/heroes.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

// The hero training page asks for the collection book again each time it enters.
void userPokede(Context& context, const pb::RequestUserPokedeCommand&) {
  context.resend({Section::HeroBook});
}

}  // namespace

void addTrainingRules(Rulebook& rules) {
  rules.on(userPokede);
}

}  // namespace dw::sandbox
