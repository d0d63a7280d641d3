/*
 * Drives the whole client without a window on a clock that moves only when told to. `start` builds
 * a run, either on a sandbox behind a `Loopback` or, given a config, on a real server through
 * curl, and logs the guest in. Each `step` moves the clock and the director by one frame, and
 * every wait is a loop of such steps. Taps, holds and drags settle before they return, so the next
 * call meets a quiet network. What cannot be done or does not come in time throws `DriveError`.
 */
#include "tools/drive/Harness.h"

#include <algorithm>
#include <thread>

#include "app/MyApp.h"
#include "battle/FightBase.h"
#include "core/Strings.h"
#include "platform/scene/Director.h"
#include "platform/services/Credentials.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "properties/propertiesLoader.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/records.proto.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/net/NativeHttpClient.h"
#include "session/net/NetCmd.h"
#include "session/rules/Battles.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

constexpr double kSettleSeconds = 0.3;
/// What a battle posts as it ends: its record, and the mode's result.
constexpr int kBattlePosts = 2;
/// The longest chain of exchanges that the client makes on its own while the server never answers: the
/// request in flight as a fight on the main screen ends, the battle's posts, which still go after it fails,
/// and then the reads of the player, each waiting out the deadline, a settle's frames apart.
constexpr double kLongestChainSeconds =
    (1 + kBattlePosts + NetCmd::kFullReadAttempts) * (Loopback::kDeadline + kSettleSeconds);

/// The tables are const, so every harness of a process shares one copy.
std::shared_ptr<const GameData> sharedData() {
  static const auto data = [] {
    stringStore().load(SearchPaths::shipped());
    return std::make_shared<const GameData>(loadGameData(SearchPaths::shipped()));
  }();
  return data;
}

// Goes on past the first scroll view, since a list may lie inside another and each has to reveal
// the node.
void scrollIntoView(Node& node) {
  for (Node* parent = node.parent(); parent; parent = parent->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(parent)) view->reveal(node);
  }
}

}  // namespace

/// All that `restart` ends, in the order that it starts.
struct Harness::Run {
  // Members are destroyed in reverse, so the app goes first, while the client, files and
  // credentials that it was given still exist.
  std::optional<sandbox::Server> server;
  std::optional<Loopback> loopback;
  std::optional<CurlHttpClient> curl;
  std::optional<WritableDir> files;
  std::optional<FileCredentials> credentials;
  std::optional<MyApp> app;
};

// `dataDir_` reads `options_` and `temporary_`, so both must be declared before it. The parameter
// has been moved from by then.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)), dataDir_(options_.dataDir.value_or(temporary_.path())) {
  // A real server keeps real time, so the clock starts from the system's. After that it moves only
  // by steps and restarts.
  if (options_.config) clock_.set(SystemClock().now());
  start(true);
}

// Defaulted here, where `Run` is a complete type, which its deletion needs.
Harness::~Harness() = default;

void Harness::start(bool first) {
  const auto data = sharedData();
  const SearchPaths resources = SearchPaths::shipped();
  // The string store is shared by the process, so an earlier harness may have left another
  // language in it.
  stringStore().setLanguage(options_.language);
  run_ = std::make_unique<Run>();
  run_->files.emplace(dataDir_);
  run_->credentials.emplace(*run_->files);

  HttpClient* http = nullptr;
  if (options_.config) {
    http = &run_->curl.emplace();
  } else {
    const auto keepCode = [this](const std::string&, const std::string& code) { lastCode_ = code; };
    run_->server.emplace(*data, clock_,
                         sandbox::Server::Options{dataDir_ / "sandbox", options_.seed, keepCode});
    http = &run_->loopback.emplace(*run_->server, clock_);
    if (const auto& language = options_.serverLanguage) {
      const auto code = std::ranges::find(LOCALIZATION_LANGUAGES, *language);
      // The two lists run side by side: the third language takes the third tag.
      run_->loopback->languageTag = std::string(LANGUAGE_TAGS.at(code - LOCALIZATION_LANGUAGES.begin()));
    }
    // Keeps a copy of each request that a watch asks for; one request can land in several. Bodies
    // that do not parse as a `RequestCommand` are passed over.
    run_->loopback->watch = [this](const HttpRequest& http) {
      if (watched_.empty()) return;
      pb::RequestCommand request;
      if (!request.ParseFromString(http.body)) return;
      for (auto& [has, seen] : watched_) {
        if ((request.*has)()) seen.push_back(request);
      }
    };
  }
  run_->app.emplace(MyApp::Setup{.data = [data] { return data; },
                                 .config = options_.config
                                               ? BuildConfig::load(*options_.config)
                                               : BuildConfig::loadShipped(resources, Loopback::kUrl),
                                 .resources = resources,
                                 .files = *run_->files,
                                 .clock = clock_,
                                 .http = *http,
                                 .credentials = *run_->credentials,
                                 .seed = options_.seed,
                                 .frame = options_.size,
                                 .headless = true,
                                 .rasterCache = options_.rasterCache});
  run_->app->start();
  // The new app has routes of its own, so a decision made before a restart has to be put in place
  // again.
  if (decided_) decideNow();
  settle();
  if (options_.player == Player::None) return;
  // A restart finds the guest added by the first start, and a real server is not ours to add
  // players to.
  if (first && !options_.config) {
    server().addPlayer(kGuest,
                       options_.player == Player::New ? sandbox::Preset::New : sandbox::Preset::Veteran);
  }
  relogin();
}

void Harness::logIn() {
  const ServerEntry& entry = app().config().SERVERLIST.server.front();
  NetCmd& netcmd = session().netcmd;
  session().context.transport.setServerURL(entry.addr);
  netcmd.setServerId(entry.id);
  netcmd.setAccount(kGuest);

  // Empty until an answer comes, then false for a failed request or an error reply, and true
  // otherwise. The wait below ends on either.
  std::optional<bool> accepted;
  const Lifetime waiting;
  auto request = netcmd.reset();
  request->mutable_logincommand();
  netcmd.postRequest(
      std::move(request), waiting, {.onFailure = [&] { accepted = false; }},
      onReply([&](const pb::ResponseCommand& reply) { accepted = !reply.has_errorcommand(); }));
  waitUntil([&] { return accepted.has_value(); }, 20, "the login reply");
  if (!*accepted) throw DriveError("the server refused the guest's login");
}

void Harness::relogin() {
  // A freshly started app has no main scene yet, so there is nothing to log out of.
  if (app().mainScene()) {
    app().logout();
    settle();
  }
  logIn();
  app().enterScene("MainFightScene");
  settle();
}

// The change is made on the server alone; logging in again is what brings it to the client.
void Harness::edit(const std::function<void(sandbox::Context&)>& change) {
  server().edit(kGuest, change);
  relogin();
}

// The list behind the reference grows as requests go by, starting with those sent after this call.
// `watched_` must therefore not move its elements when another watch is added. With a real server
// nothing is recorded.
const std::vector<pb::RequestCommand>& Harness::requestsWith(bool (pb::RequestCommand::*has)() const) {
  return watched_.emplace_back(has, std::vector<pb::RequestCommand>{}).second;
}

void Harness::decideBattles(BattleOutcome outcome) {
  decided_ = std::move(outcome);
  decideNow();
}

void Harness::decideNow() {
  // Stands in for the battle screen: notes the foe and reports the decided outcome at once,
  // without a fight.
  app().routes().add<route::Battle>([this](const route::Battle& battle) {
    // As the battle screen does: a result on what may be old numbers waits for the player to be read.
    if (session().netcmd.readIfStale()) return;
    Foe foe = battle.enemy;
    // The team belongs to the screen that began the battle.
    if (auto* player = std::get_if<foe::Player>(&foe); player && player->team) {
      // The foe kept in `decidedFoes_` points at this copy, so `decidedTeams_` must keep its
      // elements in place as it grows.
      player->team = &decidedTeams_.emplace_back(*player->team);
    }
    // Noted before the callback, which may itself begin the next battle, so that the list keeps
    // the order in which they began.
    decidedFoes_.push_back(foe);
    if (battle.back) battle.back(*decided_);
  });
}

void Harness::give(const ItemId& item, int64_t count) {
  const ItemCount one{item, count};
  give({&one, 1});
}

void Harness::give(std::span<const ItemCount> items) {
  server().give(kGuest, items);
  // The items were added on the server's side; this request carries no command of its own and only
  // makes an exchange take place.
  session().netcmd.postRequest(session().netcmd.reset());
  settle();
}

// Fights a battle to its end without a screen and saves it through the session as the player's
// own. The player's team is built before `buildEnemy` is called.
void Harness::recordFight(const std::function<void(FightBase&)>& buildEnemy) {
  FightBase fight(data());
  create_playerUsingTeam(session(), fight);
  buildEnemy(fight);
  fight.start();
  fight.playToEnd();
  saveFight(session(), fight);
  settle();
}

void Harness::restart(double seconds) {
  // The old run ends before the clock moves, so it never sees the time pass. After `restart(3600)`
  // the new one wakes an hour later on the same data folder.
  run_.reset();
  clock_.advance(seconds);
  start(false);
}

AppBase& Harness::app() {
  return *run_->app;
}

// There is a sandbox and a `Loopback` only without a config; with one, `value()` throws
// `std::bad_optional_access` here and in `network`.
sandbox::Server& Harness::server() {
  return run_->server.value();
}

Loopback& Harness::network() {
  return run_->loopback.value();
}

void Harness::setLanguage(std::string_view language) {
  if (std::ranges::find(LOCALIZATION_LANGUAGES, language) == LOCALIZATION_LANGUAGES.end())
    throw DriveError(fmt::format("there is no language \"{}\"", language));
  // Kept in the options too, so that a restart comes up in the same language.
  options_.language = language;
  stringStore().setLanguage(language);
  settle();
}

void Harness::step() {
  const float dt = director().frameInterval();
  // A real server takes real time, while our frames take none.
  if (run_->curl && !run_->curl->idle()) std::this_thread::sleep_for(std::chrono::duration<float>(dt));
  // The clock moves first, so that the frame already sees its own time.
  clock_.advance(dt);
  director().step(dt);
  ++steps_;
}

void Harness::wait(double seconds) {
  // The small margin absorbs rounding: with frames of 1/60 s, a wait of 0.3 s takes 18 steps, and
  // not a 19th because the sum fell a hair short.
  for (const double end = clock_.now() + seconds - 1e-4; clock_.now() < end;) step();
}

void Harness::settle() {
  const auto quiet = [this] {
    // A stalled network counts as quiet, or a tap made while replies are held back would wait in
    // vain.
    return run_->curl ? run_->curl->idle() : network().idle() || network().stalled;
  };
  waitUntil(quiet, kLongestChainSeconds, "the network to fall quiet");
  wait(kSettleSeconds);
  // The frames in between let the client act on the replies, which may send further requests, so
  // the network is waited for again.
  waitUntil(quiet, kLongestChainSeconds, "the network to fall quiet");
}

void Harness::waitUntil(const std::function<bool()>& condition, double atMostSeconds, std::string_view what) {
  // The condition is tested before each step, so one that already holds costs no frame.
  for (const double end = clock_.now() + atMostSeconds; !condition(); step()) {
    if (clock_.now() > end) throw DriveError(fmt::format("waited {} s in vain for {}", atMostSeconds, what));
  }
}

void Harness::waitFor(std::string_view path, double atMostSeconds) {
  waitUntil([&] { return has(path); }, atMostSeconds, path);
  settle();
}

Vec2 Harness::pointOf(std::string_view path) {
  // Throws if nothing matches. Otherwise this is the last match, used below to say what is in the
  // way.
  const Node& top = node(path);
  // Takes the first match that a touch reaches, trying each as it lies and then scrolled into
  // view.
  for (Node* match : screen::findAll(path)) {
    if (const auto point = screen::reach(*match)) return *point;
    scrollIntoView(*match);
    if (const auto point = screen::reach(*match)) return *point;
  }
  const Node* cover = director().hitTest(top.toWorld({top.width() / 2, top.height() / 2}));
  throw DriveError(cover ? fmt::format("{} is covered by {}", path, screen::pathOf(*cover))
                         : fmt::format("{} takes no touch", path));
}

void Harness::tapAtOnce(Vec2 point) {
  director().touchDown(point);
  director().touchUp(point);
}

// The point is found once and no frame passes between the taps, so the second lands even if the
// first sets the view moving.
void Harness::doubleTap(std::string_view path) {
  const Vec2 point = pointOf(path);
  tapAtOnce(point);
  tapAtOnce(point);
  settle();
}

void Harness::tapBeforeReplies(std::initializer_list<std::string_view> paths) {
  // Each tap still settles, but without its reply, so the next one meets the client while it is
  // waiting.
  network().stalled = true;
  for (const std::string_view path : paths) tap(path);
  network().stalled = false;
  settle();
}

void Harness::tap(Vec2 point) {
  tapAtOnce(point);
  settle();
}

void Harness::tap(std::string_view path) {
  tap(pointOf(path));
}

void Harness::hold(std::string_view path, double seconds) {
  const Vec2 point = pointOf(path);
  director().touchDown(point);
  // The clock runs while the finger is down, which is what tells a hold from a tap.
  wait(seconds);
  director().touchUp(point);
  settle();
}

void Harness::drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 8;
  director().touchDown(from);
  for (int i = 1; i <= kSteps; ++i) {
    // From 0 to 80 the finger passes 10, 20 and so on up to 80, a frame apart, so the view sees a
    // movement and not a jump.
    director().touchMove(from + (to - from) * (static_cast<float>(i) / kSteps));
    step();
  }
  director().touchUp(to);
  settle();
}

void Harness::type(std::string_view path, std::string_view text) {
  tapAtOnce(pointOf(path));
  const TextField* field = director().focus();
  if (!field) throw DriveError(fmt::format("{} takes no text", path));
  director().pressKey(Key::End);
  // Deletes backwards from the end, once per byte, which is at least once per character.
  for (size_t left = field->text().size(); left > 0; --left) director().pressKey(Key::Backspace);
  director().typeText(text);
  // One frame only; unlike a tap, typing does not wait for the network.
  step();
}

bool Harness::has(std::string_view path) const {
  return !screen::findAll(path).empty();
}

Node& Harness::node(std::string_view path) const {
  const auto matches = screen::findAll(path);
  if (matches.empty()) throw DriveError(fmt::format("{} is missing or hidden", path));
  return *matches.back();
}

std::string Harness::text(std::string_view path) const {
  return screen::textOf(node(path));
}

bool Harness::sees(std::string_view text) const {
  // Every text holds the empty one, so a check of it could never fail.
  if (text.empty()) throw DriveError("sees() needs a text to look for");
  // Each node is searched by itself, so a phrase split over two labels is not found.
  return std::ranges::any_of(screen::shownNodes(), [&](const Node* node) {
    return node->shownText().value_or("").find(text) != std::string::npos;
  });
}

void Harness::shot(const Path& file) {
  if (!director().screenshot(file.string())) throw DriveError(fmt::format("cannot write {}", file.string()));
}

}  // namespace dw
