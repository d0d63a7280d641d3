#include "tools/drive/Gallery.h"

#include "tools/drive/Screen.h"

namespace dw {

std::map<std::string, Sample>& gallerySamples() {
  static std::map<std::string, Sample> samples;
  return samples;
}

void showSample(const Sample& sample, HarnessOptions options, const std::optional<Path>& picture) {
  options.player = sample.player;
  failOnLoggedError([&] {
    Harness game(options);
    if (sample.setUp) sample.setUp(game);
    sample.open(game);
    game.settle();
    if (picture) game.shot(*picture);
    for (const Node* node : screen::shownNodes()) {
      if (node->overflows())
        log::error("{} leaves its box: {}", screen::pathOf(*node), screen::textOf(*node));
    }
  });
}

}  // namespace dw
