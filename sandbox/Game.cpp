#include "sandbox/Game.h"

#include <SQLiteCpp/Transaction.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "protocol/account.proto.h"
#include "protocol/ads.proto.h"
#include "protocol/header.proto.h"
#include "protocol/items.proto.h"
#include "sandbox/Accounts.h"
#include "sandbox/Changes.h"
#include "sandbox/Context.h"
#include "sandbox/Form.h"
#include "sandbox/Input.h"
#include "sandbox/Population.h"
#include "sandbox/Store.h"

namespace dw::sandbox {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

constexpr int kGameVersion = 13;
// Fields in a request, those inside its commands included. The client's largest, the decompose of a full
// storehouse of 1000 heroes, has some 3000; a body of 8 MB could have millions, which would hold the server
// for a fifth of a second to parse.
constexpr int64_t kMaxFields = 10'000;
// New players from one address, so that a guest cannot fill the file with players, each of whom the board,
// the mailboxes and the rankings hold.
constexpr Allowance::Rule kNewPlayersPerAddress{.count = 10, .window = kSecondsPerHour};

/// Counts the fields of a message on the wire, those of the messages and groups inside it too, without
/// building any; false once they pass `budget`, or when the bytes cannot be skipped. A malformed message may
/// pass: the parser refuses it at the same place. `type` is null for a group or a message that this side does
/// not know.
bool fieldsFit(CodedInputStream& input, const Descriptor* type, int64_t& budget) {
  for (uint32_t tag = 0; (tag = input.ReadTag()) != 0;) {
    if (--budget < 0) return false;
    const FieldDescriptor* field =
        type ? type->FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag)) : nullptr;
    switch (WireFormatLite::GetTagWireType(tag)) {
      case WireFormatLite::WIRETYPE_END_GROUP: return true;
      case WireFormatLite::WIRETYPE_START_GROUP: {
        if (!input.IncrementRecursionDepth()) return false;
        const bool fits = fieldsFit(input, field ? field->message_type() : nullptr, budget);
        input.DecrementRecursionDepth();
        if (!fits) return false;
        break;
      }
      case WireFormatLite::WIRETYPE_LENGTH_DELIMITED: {
        uint32_t length = 0;
        if (!input.ReadVarint32(&length) || length > INT32_MAX) return false;
        if (field && field->type() == FieldDescriptor::TYPE_MESSAGE) {
          if (!input.IncrementRecursionDepth()) return false;
          const auto outer = input.PushLimit(static_cast<int>(length));
          const bool fits = fieldsFit(input, field->message_type(), budget);
          input.PopLimit(outer);
          input.DecrementRecursionDepth();
          if (!fits) return false;
          break;
        }
        // A packed list has an element in every byte at most.
        if (field && field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
          budget -= length;
        if (budget < 0 || !input.Skip(static_cast<int>(length))) return false;
        break;
      }
      default:
        if (!WireFormatLite::SkipField(&input, tag)) return false;
    }
  }
  return true;
}

/// Refuses a request of more fields than any client sends before building it.
bool parseRequest(const std::string& body, pb::RequestCommand& request) {
  CodedInputStream input(reinterpret_cast<const uint8_t*>(body.data()), static_cast<int>(body.size()));
  int64_t budget = kMaxFields;
  return fieldsFit(input, pb::RequestCommand::descriptor(), budget) && request.ParseFromString(body);
}

/// The commands of a request in the order in which they run: the power report first, which others may depend
/// on.
std::vector<const FieldDescriptor*> commandsOf(const pb::RequestCommand& request) {
  std::vector<const FieldDescriptor*> fields;
  request.GetReflection()->ListFields(request, &fields);
  std::erase_if(fields, [](auto* field) {
    return field->number() == pb::RequestCommand::kHeadFieldNumber ||
           field->number() == pb::RequestCommand::kLogCommandFieldNumber;
  });
  std::ranges::stable_partition(fields, [](auto* field) {
    return field->number() == pb::RequestCommand::kSubmitZhanliCommandFieldNumber;
  });
  return fields;
}

/// Telemetry and the power report are also sent before there is a player or a session.
bool needsNoPlayer(const pb::RequestCommand& request) {
  return request.has_logcommand() && std::ssize(commandsOf(request)) == request.has_submitzhanlicommand();
}

void addError(pb::ResponseCommand& reply, const Refusal& refusal) {
  reply.mutable_errorcommand()->set_code(static_cast<int>(refusal.code));
  reply.mutable_errorcommand()->set_message(refusal.message);
}

}  // namespace

Game::Game(const GameData& data, const Clock& clock, Store& store, const Accounts& accounts, uint64_t seed)
    : data_(data),
      clock_(clock),
      store_(store),
      accounts_(accounts),
      random_(seed),
      newPlayers_(kNewPlayersPerAddress) {
  addAllRules(rules_);
  transact([this](const Transaction& transaction) {
    auto& world = transaction.records.get<state::World>(0);
    if (!world.has_opened_at()) world.set_opened_at(transaction.now);
    openedAt_ = world.opened_at();
  });
}

Reply Game::answer(const std::string& body, const std::string& address) {
  pb::RequestCommand request;
  if (!parseRequest(body, request)) return {.status = 400};
  pb::ResponseCommand reply;
  try {
    reply = request.has_logincommand() || request.has_registercommand() ? enter(request, address)
                                                                        : play(request, address);
  } catch (const Refusal& refusal) {
    if (!needsNoPlayer(request)) addError(reply, refusal);
  }
  auto& head = *reply.mutable_head();
  head.set_datetime(clock_.seconds());
  head.set_gameversion(kGameVersion);
  head.set_serverstarttime(dateText(openedAt_));
  head.set_onlinestatus(0);
  return {.body = reply.SerializeAsString()};
}

Reply Game::pay(const std::string& form) {
  const Form fields(form);
  const auto player = store_.playerInSession(fields["session"]);
  if (!player) return formFailure("sandboxSignInAgain");
  bool placed = false;
  transact([&](const Transaction& transaction) {
    Context context(transaction, *player);
    catchUp(context);
    placed = rules_.placeOrder && rules_.placeOrder(context, fields["productId"]);
  });
  return placed ? formSuccess() : formFailure("sandboxNotForSale");
}

int64_t Game::addPlayer(const std::string& guest, Preset preset) {
  int64_t id = 0;
  transact([&](const Transaction& transaction) {
    id = store_.addPlayer(guestIdentity(guest), guest);
    Context context(transaction, id);
    createPlayer(context, guest, data_.QX_CHOOSE.front().id);
    if (preset == Preset::Veteran) makeVeteran(context);
    catchUp(context);
  });
  return id;
}

void Game::edit(const std::string& guest, const std::function<void(Context&)>& change) {
  const auto player = store_.playerOf(guestIdentity(guest));
  if (!player) throw std::invalid_argument("the sandbox has no guest " + guest);
  transact([&](const Transaction& transaction) {
    Context context(transaction, *player);
    catchUp(context);
    change(context);
  });
}

void Game::transact(const std::function<void(const Transaction&)>& work) {
  SQLite::Transaction transaction(store_.database());
  Records records(store_);
  std::set<int64_t> told;
  const Transaction within{data_, rules_, store_, records, random_, clock_.seconds(), told};
  work(within);
  const std::set<int64_t> saved = records.save();
  // A player whom the request changed and did not tell hears of it with its next reply, against the player
  // as its client had it.
  bool behind = false;
  for (const int64_t owner : saved) {
    const std::string* before = records.replaced<state::Player>(owner);
    if (!before || isBot(owner) || told.contains(owner)) continue;
    state::Ledger& ledger = records.get<state::Ledger>(owner);
    if (ledger.has_known()) continue;
    ledger.mutable_known()->ParseFromString(*before);
    behind = true;
  }
  if (behind) records.save();
  for (const int64_t owner : saved) {
    if (owner == 0 || !records.get<state::Player>(owner).user().has_id()) continue;
    Context stored = Context::stored(within, owner);
    for (const auto hook : rules_.onStored) hook(stored);
  }
  transaction.commit();
}

Game::Sender Game::senderOf(const pb::RequestCommand& request) const {
  const pb::HeadInfo& head = request.head();
  if (head.token().empty()) {
    const CheckedText guest = checkText(head.account(), kGuestId);
    if (!guest.refusal.empty() || guest.text != head.account())
      refuse("sandboxSignInAgain", ErrorCode::SessionOver);
    return {guestIdentity(head.account()), head.account()};
  }
  const auto account = accounts_.accountOf(head.token());
  if (!account) refuse("sandboxSignInAgain", ErrorCode::SessionOver);
  return {accountIdentity(account->id), account->username};
}

int64_t Game::playerInSession(const pb::RequestCommand& request) const {
  const auto player = store_.playerOf(senderOf(request).identity);
  if (!player || player != store_.playerInSession(request.head().session())) {
    refuse("sandboxLoggedInElsewhere", ErrorCode::SessionOver);
  }
  if (*player != request.head().userid()) refuse("sandboxSignInAgain", ErrorCode::SessionOver);
  return *player;
}

// A power report that rides on these commands is of no line-up yet, and is left out.
pb::ResponseCommand Game::enter(const pb::RequestCommand& request, const std::string& address) {
  const Sender sender = senderOf(request);
  pb::ResponseCommand reply;
  bool isNew = false;
  transact([&](const Transaction& transaction) {
    const auto& registration = request.registercommand();
    auto player = store_.playerOf(sender.identity);
    std::string name;
    // Registering again logs in: the first reply may have been lost.
    isNew = !player;
    if (isNew) {
      if (!request.has_registercommand()) refuse("sandboxNoPlayer", ErrorCode::NoPlayer);
      if (const int64_t wait = address.empty() ? 0 : newPlayers_.waitFor(address, transaction.now)) {
        throw Refusal{ErrorCode::Refused,
                      MY_STRING("sandboxTooManyPlayers", (wait + kSecondsPerMinute - 1) / kSecondsPerMinute)};
      }
      name = requireFreeName(transaction, registration.username());
      player = store_.addPlayer(sender.identity, name);
    }
    Context context(transaction, *player);
    context.address = address;
    if (isNew) createPlayer(context, name, TalentId(registration.heroid()));

    context.loggingIn = true;
    context.user.set_lastlogintime(dateText(context.now));
    catchUp(context);
    for (const auto hook : rules_.onLogin) hook(context);
    context.known().Clear();
    context.resend({Section::Events, Section::HeroBook, Section::Notices});
    finish(context);

    const std::string session = newToken();
    store_.setSession(*player, session);
    reply = std::move(context.reply);
    reply.mutable_userinfocommand()->mutable_user()->set_session(session);
    reply.mutable_head()->set_account(sender.account);
  });
  if (isNew && !address.empty()) newPlayers_.use(address, clock_.seconds());
  return reply;
}

pb::ResponseCommand Game::play(const pb::RequestCommand& request, const std::string& address) {
  const int64_t player = playerInSession(request);
  try {
    return run(player, request, address);
  } catch (const Refusal& refusal) {
    // The client sends its power only once, so that much is kept.
    pb::RequestCommand rest;
    if (request.has_submitzhanlicommand())
      *rest.mutable_submitzhanlicommand() = request.submitzhanlicommand();
    pb::ResponseCommand reply = run(player, rest, address);
    addError(reply, refusal);
    return reply;
  }
}

pb::ResponseCommand Game::run(int64_t player, const pb::RequestCommand& request, const std::string& address) {
  pb::ResponseCommand reply;
  transact([&](const Transaction& transaction) {
    Context context(transaction, player);
    context.address = address;
    catchUp(context);
    for (const FieldDescriptor* command : commandsOf(request)) {
      const auto* handler = rules_.handlerOf(command->message_type());
      if (!handler) log::warn("the sandbox has no rule for {}", command->name());
      need(handler, "sandboxUnknownCommand")(context, request.GetReflection()->GetMessage(request, command));
    }
    // Nobody reads the reply to telemetry, so the changes wait for the next one.
    if (!request.has_logcommand()) finish(context);
    reply = std::move(context.reply);
  });
  return reply;
}

void Game::catchUp(Context& context) const {
  if (const int64_t today = serverDay(context.now); today > context.ledger.day()) {
    context.ledger.set_day(today);
    context.ledger.clear_today();
    context.count(target::kLoginDays);
    for (const auto hook : rules_.onNewDay) hook(context);
  }
  for (const auto hook : rules_.onUpkeep) hook(context);
}

void Game::finish(Context& context) const {
  for (const auto hook : rules_.onReply) hook(context);
  context.player.clear_notices();
  for (const auto& [type, isLit] : rules_.notices) {
    if (isLit(context)) context.player.add_notices(type);
  }
  context.player.clear_notice_ids();
  for (const auto& [type, named] : rules_.namedNotices) {
    const std::vector<int64_t> ids = named(context);
    if (ids.empty()) continue;
    context.player.add_notices(type);
    (*context.player.mutable_notice_ids())[type].mutable_id()->Add(ids.begin(), ids.end());
  }
  reportChanges(context);
}

}  // namespace dw::sandbox
