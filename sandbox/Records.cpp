/*
 * Keeps each stored message in memory by its owner and type name, so that callers share and change
 * one object. `load` reads a record on first use, and `save` writes those whose bytes have changed
 * since they were read or last written.
 */
#include "sandbox/Records.h"

#include <fmt/format.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "sandbox/Store.h"

namespace dw::sandbox {
namespace {

// Maps are otherwise written in any order, and an unchanged record would look changed.
std::string stableBytes(const google::protobuf::Message& message) {
  std::string bytes;
  google::protobuf::io::StringOutputStream stream(&bytes);
  {
    // The inner block matters: the coded stream gives back its unused buffer when it is destroyed,
    // and only then does `bytes` have its true length.
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    message.SerializeToCodedStream(&coded);
  }
  return bytes;
}

}  // namespace

google::protobuf::Message& Records::load(int64_t owner, const google::protobuf::Message& prototype) {
  const std::string kind = prototype.GetTypeName();
  Entry& entry = entries_[{owner, kind}];
  if (!entry.message) {
    entry.message.reset(prototype.New());
    // A record that was never written is read from empty bytes, which gives a message without any
    // field set.
    entry.stored = store_.read(owner, kind).value_or("");
    if (!entry.message->ParseFromString(entry.stored)) {
      throw std::runtime_error(fmt::format("the stored {} of player {} is damaged", kind, owner));
    }
  }
  return *entry.message;
}

std::set<int64_t> Records::save() {
  std::set<int64_t> owners;
  for (auto& [key, entry] : entries_) {
    std::string bytes = stableBytes(*entry.message);
    if (bytes == entry.stored) continue;
    store_.write(key.first, key.second, bytes);
    // Only the first write keeps the old bytes, so after several saves `replaced` still returns
    // what was there at the start. It must come before `stored` is overwritten.
    if (!entry.replaced) entry.replaced = std::move(entry.stored);
    entry.stored = std::move(bytes);
    owners.insert(key.first);
  }
  return owners;
}

const std::string* Records::replaced(int64_t owner, const std::string& kind) const {
  const auto found = entries_.find({owner, kind});
  // Null means that nothing was written; an empty string means that the record is new.
  return found == entries_.end() || !found->second.replaced ? nullptr : &*found->second.replaced;
}

}  // namespace dw::sandbox
