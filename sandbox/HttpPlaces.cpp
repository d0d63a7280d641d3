#include "sandbox/HttpPlaces.h"

#include <algorithm>

namespace dw::sandbox::http {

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

bool Places::readsInTime(const Connection& connection, Clock::time_point now) const {
  // At the pace so far, the rest would go out before the deadline.
  const double elapsed = std::chrono::duration<double>(now - connection.writing).count();
  const double allowed = std::chrono::duration<double>(limits_.write).count();
  return static_cast<double>(connection.sent) * allowed >=
         static_cast<double>(connection.answer.size()) * elapsed;
}

bool Places::admit(Connection& newcomer, Clock::time_point now, std::vector<Connection*>& shed) {
  const auto known = peers_.find(newcomer.peer);
  if (known != peers_.end() && known->second.connections >= limits_.connectionsPerPeer) return false;
  if (admitted_ >= limits_.connections) {
    Connection* victim = nullptr;
    const auto rank = [](const Connection& connection) {
      return std::pair(connection.stage != Connection::Stage::Draining, connection.progressed);
    };
    for (Connection& connection : open_) {
      if (!connection.admitted || connection.stage == Connection::Stage::Waiting) continue;
      if (connection.stage == Connection::Stage::Writing && readsInTime(connection, now)) continue;
      if (!victim || rank(connection) < rank(*victim)) victim = &connection;
    }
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

void Places::release(Connection& connection) {
  if (!std::exchange(connection.admitted, false)) return;
  --admitted_;
  const auto peer = peers_.find(connection.peer);
  peer->second.bytes -= connection.reserved;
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
