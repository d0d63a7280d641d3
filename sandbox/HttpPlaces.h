#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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
  /// Whether the reader has waited on it once: until then its head cannot have been read, and it is not idle.
  bool watched = false;
  /// When bytes last moved either way: what has stalled longest makes way first.
  Clock::time_point progressed{};
  /// When its answer began to go out.
  Clock::time_point writing{};
  /// Counted against the limits; a connection refused at its door is not.
  bool admitted = false;
  /// Of the waiting bytes, for the body.
  size_t reserved = 0;
  /// Of the unread bytes, for the answer.
  size_t unread = 0;
  std::string bytes;
  size_t bodyStart = 0;
  size_t bodyLength = 0;
  Request request;
  /// Once the answer is in hand.
  std::string answer;
  size_t sent = 0;
  /// Whether the socket has been offered the answer: until then it is in time.
  bool tried = false;
  /// Of what it has sent, what the kernels took as soon as it was made: no sign that the client reads.
  size_t burst = 0;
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
  /// Takes a request back from the workers; false once one has started it.
  using Withdraw = std::function<bool(const Connection&)>;
  /// Counts a newcomer in. When every place is taken, the one that has done least for longest makes way,
  /// whatever its address: one whose answer is sent, else the idle head (for a newcomer past its share, of an
  /// address within its share only one that the reader has waited on), stalled body or answer read too slowly
  /// to end in time that has moved no byte for longest. When none of those is left, the address that holds
  /// most, if it holds more than its share of the places, gives way its newest request that no worker has
  /// started; an answer being made, and an answer read at a pace that ends in time, never do. What makes way
  /// is no longer counted and goes to `shed`. False when the newcomer is refused: beyond its address's limit,
  /// or nothing may make way.
  bool admit(Connection& newcomer, Clock::time_point now, std::vector<Connection*>& shed,
             const Withdraw& withdraw = {});
  /// Whether one more that is not counted may keep its socket while its refusal goes out: as many as there
  /// are places, so that the front never needs more descriptors than twice its places.
  bool mayRefuse() const { return open_.size() - admitted_ <= limits_.connections; }
  /// Counts its answer, which waits to be read, and makes room for it as `makeRoom` does. False when that
  /// leaves all past the bound and the answer does not fit its address's share: it is not counted, and is to
  /// be refused, whoever asked. When the address, or all, is left past the bound, the requests of that
  /// address, or of all, that no worker has started give way too, as each would add an answer; they go to
  /// `shed`.
  bool hold(Connection& connection, Clock::time_point now, std::vector<Connection*>& shed,
            const Withdraw& withdraw = {});
  /// Makes room for the address's next answer, as large as its last: past the bound of an address's unread
  /// answers, the reader of that address furthest behind its time gives way; for the bound of all, the reader
  /// furthest behind of the addresses beyond their share of that bound does, of the heaviest first among
  /// equals; a reader in time never does, nor an answer that the socket has not been offered, nor any of an
  /// address within its share. What gives way goes to `shed`. False when the address may take no new answer:
  /// see `hasRoom`.
  bool makeRoom(PeerKey address, Clock::time_point now, std::vector<Connection*>& shed);
  /// Whether the address is within its own bound of unread answers, and an answer as large as its last keeps
  /// all within theirs or fits its share of them: so that one who asks for little is served whoever else
  /// holds the rest, and one whose answers do not fit has none made.
  bool hasRoom(PeerKey address) const;
  /// The socket took `bytes` more of its answer.
  void wrote(Connection& connection, size_t bytes, Clock::time_point now);
  /// Its answer is out: its bytes are free.
  void sent(Connection& connection);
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
    size_t unread = 0;
  };

  /// Seconds behind an even pace that would take the whole answer in its time, of which what the kernels took
  /// at once counts for nothing.
  double behind(const Connection& connection, Clock::time_point now) const;
  bool readsInTime(const Connection& connection, Clock::time_point now) const;
  /// What an address holds of the unread answers, and whether it holds no more than the bound of all shared
  /// among the addresses that hold some and its own.
  size_t unreadOf(PeerKey address) const;
  bool withinShare(PeerKey address, size_t coming = 0) const;
  /// The size of the address's last answer, of those remembered.
  size_t lastAnswerOf(PeerKey address) const;
  void rememberAnswer(PeerKey address, size_t size);
  /// Sheds readers for `coming` more bytes of the address's.
  void shedFor(PeerKey address, size_t coming, Clock::time_point now, std::vector<Connection*>& shed);
  /// Counts its answer no more.
  void uncount(Connection& connection);
  /// Keeps `holders_` as an address's unread bytes go from `before` to `after`.
  void recount(size_t before, size_t after);
  /// The places that each address may hold, shared among those that hold some and the newcomer's.
  size_t shareBeside(const Connection& newcomer) const;
  Connection* unstartedOfHeaviest(const Connection& newcomer, const Withdraw& withdraw);

  const HttpLimits limits_;
  std::list<Connection> open_;
  std::unordered_map<uint64_t, std::list<Connection>::iterator> byId_;
  std::unordered_map<PeerKey, Peer> peers_;
  uint64_t nextId_ = 1;
  size_t admitted_ = 0;
  size_t waitingBytes_ = 0;
  size_t unreadBytes_ = 0;
  /// Addresses that hold unread answers.
  size_t holders_ = 0;
  /// The size of the last answer made for each address, kept after its connections close, so that one that
  /// asks again on a new connection has no answer made that cannot fit. The oldest is forgotten first.
  std::unordered_map<PeerKey, size_t> lastAnswers_;
  std::deque<PeerKey> answered_;
};

}  // namespace dw::sandbox::http
