#pragma once

#include <array>
#include <cstddef>

namespace dw {

/// The tutorial's two free draws while its tours offer them. The server gives each once and lists neither
/// in the player that it sends, so a draw whose reply was lost is known only from the whole player read
/// after it: one more of what the draw gives, and it was given.
class FreeDraws {
 public:
  enum class Kind { Hero, Weapon };

  void offer(Kind kind) { of(kind).offered = true; }
  bool offered(Kind kind) const { return draws_[index(kind)].offered; }
  /// Sent, and neither answered nor settled by a read since.
  bool inDoubt(Kind kind) const { return draws_[index(kind)].inDoubt; }

  /// The draw goes out while the player owns `held` of what it gives. Until it is answered, whether the
  /// server gave it is in doubt, and a read tells.
  void sent(Kind kind, size_t held) {
    of(kind).heldWhenSent = held;
    of(kind).inDoubt = true;
  }
  /// The server gave it.
  void given(Kind kind) { of(kind) = {}; }
  /// The server refused it, and so did not give it.
  void refused(Kind kind) { of(kind).inDoubt = false; }
  /// After a read of the whole player, who owns so many heroes and pieces of gear.
  void read(size_t heroes, size_t pieces);

 private:
  struct Draw {
    bool offered = false;
    bool inDoubt = false;
    size_t heldWhenSent = 0;
  };

  static size_t index(Kind kind) { return kind == Kind::Hero ? 0 : 1; }
  Draw& of(Kind kind) { return draws_[index(kind)]; }

  std::array<Draw, 2> draws_{};
};

}  // namespace dw
