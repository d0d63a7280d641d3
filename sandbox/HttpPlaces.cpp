#include "sandbox/HttpPlaces.h"

#include <algorithm>
#include <tuple>

namespace dw::sandbox::http {
namespace {

using namespace std::chrono_literals;

// What the kernels' buffers take of an answer this soon after it is made, a client that reads nothing takes
// too: it earns no time.
constexpr auto kAtOnce = 100ms;

}  // namespace

Connection& Places::add(int fd, PeerKey peer, std::string address, Clock::time_point now) {
  Connection& connection = open_.emplace_back();
  connection.id = nextId_++;
  connection.fd = fd;
  connection.peer = peer;
  connection.address = std::move(address);
  connection.progressed = now;
  connection.deadline = now + limits_.head;
  byId_.emplace(connection.id, std::prev(open_.end()));
  return connection;
}

Connection* Places::find(uint64_t id) {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &*found->second;
}

double Places::behind(const Connection& connection, Clock::time_point now) const {
  // An answer collected in this turn has had no chance to go out yet.
  if (!connection.tried || connection.answer.empty()) return 0;
  // Seconds past the time by which, at an even pace over the time allowed, it would have taken what it has
  // beyond what the kernels took at once: a client that reads nothing still has that much taken.
  const size_t rest = connection.answer.size() - connection.burst;
  if (rest == 0) return 0;
  const double elapsed = std::chrono::duration<double>(now - connection.writing).count();
  const double allowed = std::chrono::duration<double>(limits_.write).count();
  return elapsed -
         allowed * static_cast<double>(connection.sent - connection.burst) / static_cast<double>(rest);
}

bool Places::readsInTime(const Connection& connection, Clock::time_point now) const {
  // At the pace so far, the rest would go out before the deadline. A tenth of the time is allowed for the lag
  // of the kernels' buffers, which take more of it only once the client has read a good part of what they
  // hold.
  return behind(connection, now) <= std::chrono::duration<double>(limits_.write).count() / 10;
}

size_t Places::unreadOf(PeerKey address) const {
  const auto known = peers_.find(address);
  return known == peers_.end() ? 0 : known->second.unread;
}

bool Places::withinShare(PeerKey address, size_t coming) const {
  const size_t own = unreadOf(address);
  return own + coming <= limits_.unreadBytes / (holders_ + (own ? 0 : 1));
}

size_t Places::lastAnswerOf(PeerKey address) const {
  const auto known = lastAnswers_.find(address);
  return known == lastAnswers_.end() ? 0 : known->second;
}

void Places::rememberAnswer(PeerKey address, size_t size) {
  if (!lastAnswers_.insert_or_assign(address, size).second) return;
  answered_.push_back(address);
  // Several times the addresses of every place.
  if (answered_.size() > 4 * limits_.connections) {
    lastAnswers_.erase(answered_.front());
    answered_.pop_front();
  }
}

void Places::recount(size_t before, size_t after) {
  if (before == 0 && after > 0) ++holders_;
  if (before > 0 && after == 0) --holders_;
}

size_t Places::shareBeside(const Connection& newcomer) const {
  return limits_.connections / (peers_.size() + (peers_.contains(newcomer.peer) ? 0 : 1));
}

Connection* Places::unstartedOfHeaviest(const Connection& newcomer, const Withdraw& withdraw) {
  if (!withdraw) return nullptr;
  const size_t share = shareBeside(newcomer);
  const auto own = peers_.find(newcomer.peer);
  // A place is never taken from one address to take another past its share.
  if ((own == peers_.end() ? 0 : own->second.connections) + 1 > share) return nullptr;
  // The whole requests of each address beyond its share, the newest first.
  std::unordered_map<PeerKey, std::vector<Connection*>> waiting;
  for (Connection& connection : open_) {
    if (!connection.admitted || connection.stage != Connection::Stage::Waiting) continue;
    if (peers_.at(connection.peer).connections > share) waiting[connection.peer].push_back(&connection);
  }
  std::vector<std::pair<size_t, PeerKey>> heaviest;
  for (auto& [peer, requests] : waiting) {
    heaviest.emplace_back(peers_.at(peer).connections, peer);
    std::ranges::sort(requests, [](const Connection* one, const Connection* other) {
      return std::pair(one->progressed, one->id) > std::pair(other->progressed, other->id);
    });
  }
  std::ranges::sort(heaviest, std::greater<>());
  for (const auto& [count, peer] : heaviest) {
    for (Connection* request : waiting[peer]) {
      if (withdraw(*request)) return request;
    }
  }
  return nullptr;
}

bool Places::admit(Connection& newcomer, Clock::time_point now, std::vector<Connection*>& shed,
                   const Withdraw& withdraw) {
  const auto known = peers_.find(newcomer.peer);
  if (known != peers_.end() && known->second.connections >= limits_.connectionsPerPeer) return false;
  if (admitted_ >= limits_.connections) {
    Connection* victim = nullptr;
    const auto rank = [](const Connection& connection) {
      return std::pair(connection.stage != Connection::Stage::Draining, connection.progressed);
    };
    const size_t share = shareBeside(newcomer);
    const bool pastShare = (known == peers_.end() ? 0 : known->second.connections) + 1 > share;
    for (Connection& connection : open_) {
      if (!connection.admitted || connection.stage == Connection::Stage::Waiting) continue;
      // A head that the reader has not waited on yet may be a whole request that has just come: a newcomer
      // past its address's share does not take it from an address within its share.
      if (!connection.watched && pastShare && peers_.at(connection.peer).connections <= share) continue;
      if (connection.stage == Connection::Stage::Writing && readsInTime(connection, now)) continue;
      if (!victim || rank(connection) < rank(*victim)) victim = &connection;
    }
    if (!victim) victim = unstartedOfHeaviest(newcomer, withdraw);
    if (!victim) return false;
    release(*victim);
    shed.push_back(victim);
  }
  newcomer.admitted = true;
  ++admitted_;
  ++peers_[newcomer.peer].connections;
  return true;
}

bool Places::reserve(Connection& connection, size_t bytes, std::vector<Connection*>& shed) {
  Peer& peer = peers_[connection.peer];
  if (peer.bytes + bytes > limits_.waitingBytes / 8) return false;
  while (waitingBytes_ + bytes > limits_.waitingBytes) {
    Connection* victim = nullptr;
    for (Connection& other : open_) {
      if (other.stage != Connection::Stage::Body || other.reserved == 0 || &other == &connection) continue;
      if (!victim || other.progressed < victim->progressed) victim = &other;
    }
    if (!victim) return false;
    release(*victim);
    shed.push_back(victim);
  }
  connection.reserved = bytes;
  waitingBytes_ += bytes;
  peer.bytes += bytes;
  return true;
}

void Places::unreserve(Connection& connection) {
  if (connection.admitted) peers_[connection.peer].bytes -= connection.reserved;
  waitingBytes_ -= std::exchange(connection.reserved, 0);
}

bool Places::hold(Connection& connection, Clock::time_point now, std::vector<Connection*>& shed,
                  const Withdraw& withdraw) {
  if (!connection.admitted) return true;
  Peer& peer = peers_.at(connection.peer);
  connection.unread = connection.answer.size();
  const size_t before = peer.unread;
  peer.unread += connection.unread;
  recount(before, peer.unread);
  unreadBytes_ += connection.unread;
  rememberAnswer(connection.peer, connection.unread);
  shedFor(connection.peer, 0, now, shed);
  // Each address that holds little would otherwise take an answer past the bound, however many come.
  const bool kept = unreadBytes_ <= limits_.unreadBytes || withinShare(connection.peer);
  if (!kept) uncount(connection);
  if ((hasRoom(connection.peer) && unreadBytes_ <= limits_.unreadBytes) || !withdraw) return kept;
  // Taken in before the bound was passed, each would add an answer.
  for (Connection& other : open_) {
    if (!other.admitted || other.stage != Connection::Stage::Waiting || hasRoom(other.peer)) continue;
    if (!withdraw(other)) continue;
    release(other);
    shed.push_back(&other);
  }
  return kept;
}

bool Places::makeRoom(PeerKey address, Clock::time_point now, std::vector<Connection*>& shed) {
  shedFor(address, lastAnswerOf(address), now, shed);
  return hasRoom(address);
}

void Places::shedFor(PeerKey address, size_t coming, Clock::time_point now, std::vector<Connection*>& shed) {
  // Of the readers behind their time that `may` give way, the one furthest behind, then of the address that
  // holds most; of equals, the one that began first.
  const auto giveWay = [&](const auto& may) {
    Connection* victim = nullptr;
    std::tuple<double, size_t> worst{};
    for (Connection& other : open_) {
      // A refusal on its way out holds nothing.
      if (!other.admitted || other.stage != Connection::Stage::Writing || other.unread == 0) continue;
      if (readsInTime(other, now) || !may(other)) continue;
      const std::tuple rank(behind(other, now), unreadOf(other.peer));
      if (!victim || rank > worst ||
          (rank == worst && std::pair(other.writing, other.id) < std::pair(victim->writing, victim->id))) {
        victim = &other;
        worst = rank;
      }
    }
    if (!victim) return false;
    release(*victim);
    shed.push_back(victim);
    return true;
  };
  // One address's excess is its own readers' to make up; the bound of all, those of addresses beyond their
  // share of it, so that one who holds little never gives way for what others hold.
  while (unreadOf(address) > limits_.unreadBytesPerPeer &&
         giveWay([&](const Connection& other) { return other.peer == address; })) {
  }
  // The bound is shared among the addresses that hold answers and the asker, which counts what it asks for.
  while (unreadBytes_ + coming > limits_.unreadBytes && giveWay([&](const Connection& other) {
           const bool asker = other.peer == address;
           const size_t holders = holders_ + (coming && unreadOf(address) == 0 ? 1 : 0);
           return unreadOf(other.peer) + (asker ? coming : 0) > limits_.unreadBytes / holders;
         })) {
  }
}

bool Places::hasRoom(PeerKey address) const {
  const size_t coming = lastAnswerOf(address);
  return unreadOf(address) <= limits_.unreadBytesPerPeer &&
         (unreadBytes_ + coming <= limits_.unreadBytes || withinShare(address, coming));
}

void Places::wrote(Connection& connection, size_t bytes, Clock::time_point now) {
  connection.sent += bytes;
  connection.progressed = now;
  if (now - connection.writing < kAtOnce) connection.burst = connection.sent;
}

void Places::sent(Connection& connection) {
  uncount(connection);
  connection.answer = {};
}

void Places::uncount(Connection& connection) {
  if (connection.admitted) {
    Peer& peer = peers_.at(connection.peer);
    const size_t before = peer.unread;
    peer.unread -= connection.unread;
    recount(before, peer.unread);
  }
  unreadBytes_ -= std::exchange(connection.unread, 0);
}

void Places::release(Connection& connection) {
  if (!std::exchange(connection.admitted, false)) return;
  --admitted_;
  const auto peer = peers_.find(connection.peer);
  peer->second.bytes -= connection.reserved;
  const size_t before = peer->second.unread;
  peer->second.unread -= connection.unread;
  recount(before, peer->second.unread);
  unreadBytes_ -= std::exchange(connection.unread, 0);
  if (--peer->second.connections == 0) peers_.erase(peer);
  waitingBytes_ -= std::exchange(connection.reserved, 0);
}

void Places::removeClosed() {
  for (auto connection = open_.begin(); connection != open_.end();) {
    if (connection->fd >= 0) {
      ++connection;
      continue;
    }
    release(*connection);
    byId_.erase(connection->id);
    connection = open_.erase(connection);
  }
}

}  // namespace dw::sandbox::http
