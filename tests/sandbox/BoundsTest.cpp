// What one guest can make the server do for everybody, in time and in what it keeps.
#include <chrono>

#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using namespace std::chrono_literals;
using BoundsTest = SandboxTest;

std::string varint(uint64_t value) {
  std::string bytes;
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

/// A field of the request that holds `inner`.
std::string lengthDelimited(int field, const std::string& inner) {
  return varint(static_cast<uint64_t>(field) << 3 | 2) + varint(inner.size()) + inner;
}

TEST_F(BoundsTest, ARequestOfMoreFieldsThanAnyClientSendsIsRefusedBeforeItIsBuilt) {
  start(Preset::Veteran);
  pb::RequestCommand decompose;
  *decompose.mutable_head() = client.head;
  auto& heroes = *decompose.mutable_fenjieherocommand();
  for (int hero = 0; hero < 1000; ++hero) {
    auto& entry = *heroes.add_fenjiehero();
    entry.set_heroid("1001");
    entry.set_infoid(1'000'000 + hero);
  }
  const std::string fullStorehouse = decompose.SerializeAsString();
  for (int hero = 1000; hero < 400'000; ++hero) *heroes.add_fenjiehero() = heroes.fenjiehero(0);
  const std::string packedIds = lengthDelimited(pb::RequestCommand::kFenjieEquipCommandFieldNumber,
                                                lengthDelimited(1, std::string(8 << 20, '\x01')));
  const std::string group = "\x7b" + std::string(4 << 20, 'x') + "\x7c";

  const struct {
    const char* what;
    std::string body;
    int status;
  } cases[] = {
      {"the client's largest", fullStorehouse, 200},
      {"fields, 8 MB of them", std::string(8 << 20, 'x'), 400},
      {"a long list", decompose.SerializeAsString(), 400},
      {"a packed list", packedIds, 400},
      {"a group", group, 400},
  };
  for (const auto& [what, body, status] : cases) {
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(server.handle({std::string(kGamePath), {}, body}).status, status) << what;
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 100ms) << what;
  }
}

}  // namespace
}  // namespace dw::sandbox
