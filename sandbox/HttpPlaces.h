#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "sandbox/HttpFront.h"
#include "sandbox/HttpLanes.h"
#include "sandbox/Server.h"

namespace dw::sandbox::http {

/// One connection, from its first byte until it is closed.
struct Connection {
  enum class Stage { Head, Body, Waiting, Writing, Draining };

  uint64_t id = 0;
  int fd = -1;
  PeerKey peer = 0;
  std::string address;
  Stage stage = Stage::Head;
  Clock::time_point deadline{};
  /// When bytes last moved either way: what has stalled longest makes way first.
  Clock::time_point progressed{};
  /// When its answer began to go out.
  Clock::time_point writing{};
  /// Counted against the limits; a connection refused at its door is not.
  bool admitted = false;
  /// Of the waiting bytes, for the body.
  size_t reserved = 0;
  std::string bytes;
  size_t bodyStart = 0;
  size_t bodyLength = 0;
  Request request;
  /// Once the answer is in hand.
  std::string answer;
  size_t sent = 0;
  /// Of what the client sent after its answer.
  size_t drained = 0;
};

/// The front's connections and what each address holds of them. An address is known only while it holds a
/// connection, and forgotten when its last one closes, so the table never holds more addresses than there
/// are places, and no other address's coming and going can wipe what one holds.
class Places {
 public:
  explicit Places(const HttpLimits& limits) : limits_(limits) {}

  std::list<Connection>& all() { return open_; }
  /// Not yet counted: see `admit`.
  Connection& add(int fd, PeerKey peer, std::string address, Clock::time_point now);
  Connection* find(uint64_t id);
  /// Counts a newcomer in. When every place is taken, the one that has done least for longest makes way,
  /// whatever its address: one whose answer is sent, else the idle head, stalled body or answer read too
  /// slowly to end in time that has moved no byte for longest; a request that has come whole, and an answer
  /// read at a pace that ends in time, never do. What makes way is no longer counted and goes to `shed`.
  /// False when the newcomer is refused: beyond its address's share, or nothing may make way.
  bool admit(Connection& newcomer, Clock::time_point now, std::vector<Connection*>& shed);
  /// Room for a body before it comes; the stalled bodies that make way for it go to `shed`.
  bool reserve(Connection& connection, size_t bytes, std::vector<Connection*>& shed);
  /// Its body has been answered: the room is free again.
  void unreserve(Connection& connection);
  /// Counts it against the limits no more.
  void release(Connection& connection);
  /// Forgets the connections whose sockets are closed.
  void removeClosed();

 private:
  struct Peer {
    size_t connections = 0;
    size_t bytes = 0;
  };

  bool readsInTime(const Connection& connection, Clock::time_point now) const;

  const HttpLimits limits_;
  std::list<Connection> open_;
  std::unordered_map<uint64_t, std::list<Connection>::iterator> byId_;
  std::unordered_map<PeerKey, Peer> peers_;
  uint64_t nextId_ = 1;
  size_t admitted_ = 0;
  size_t waitingBytes_ = 0;
};

}  // namespace dw::sandbox::http
