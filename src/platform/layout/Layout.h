#pragma once

#include "platform/scene/Node.h"

namespace dw {

/// The node tree of a layout file (docs/layouts.md): `add<Layout>("MsgBox_Ok.layout")`. Its size is the one
/// given, else the file's, else the design width by the visible height. Faults log file and line.
class Layout : public Fluent<Layout> {
 public:
  explicit Layout(std::string_view file, std::optional<Size> size = {});

  const std::string& file() const { return file_; }
  /// Plays a timeline of the file once, after finishing the one that is playing.
  void playTimeline(std::string_view name, std::function<void()> done = {});
  /// Leaves every animated node as the file placed it.
  void stopTimeline();

  /// What `behaviour="name"` does to a node, once its children are built. Lasts as long as the director.
  static void registerBehaviour(std::string name, std::function<void(Node&)> apply);
  /// Makes `<tag>` build a class of the game, which takes the attributes of its base. Lasts as long.
  static void registerElement(std::string tag, std::function<std::unique_ptr<Node>()> make);
  static bool exists(std::string_view file);
  /// Every layout file's bare name, sorted.
  static std::vector<std::string> all();

 private:
  std::string file_;
  std::vector<std::function<void(float)>> poses_;  // Of the timeline that is playing.
};

}  // namespace dw
