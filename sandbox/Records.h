#pragma once

#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace dw::sandbox {

class Store;

/// The stored records that one request works on. Each is read on first use and stays in place until the end.
class Records {
 public:
  explicit Records(Store& store) : store_(store) {}

  /// An empty message when the owner has none yet.
  template <class Message>
  Message& get(int64_t owner) {
    return static_cast<Message&>(load(owner, Message::default_instance()));
  }

  /// Writes those that changed, and returns their owners.
  std::set<int64_t> save();

  /// The stored bytes that a save has replaced, when one changed the owner's record; else null.
  template <class Message>
  const std::string* replaced(int64_t owner) const {
    return replaced(owner, Message::default_instance().GetTypeName());
  }
  /// The bytes of a record that this request has read, as it found them in the store.
  template <class Message>
  const std::string& found(int64_t owner) const {
    const std::string* before = replaced<Message>(owner);
    return before ? *before : entries_.at({owner, Message::default_instance().GetTypeName()}).stored;
  }

 private:
  struct Entry {
    std::unique_ptr<google::protobuf::Message> message;
    std::string stored;
    std::optional<std::string> replaced{};
  };

  google::protobuf::Message& load(int64_t owner, const google::protobuf::Message& prototype);
  const std::string* replaced(int64_t owner, const std::string& kind) const;

  Store& store_;
  std::map<std::pair<int64_t, std::string>, Entry> entries_;
};

}  // namespace dw::sandbox
