#pragma once

#include <functional>

#include "shell/ViewBase.h"

namespace dw {

class Image;
class ScrollView;

/// Founds a union: a name, and an emblem of one of 24 backgrounds and one of 17 symbols.
class UnionCreateScene : public ViewBase {
 public:
  /// `onFounded` runs once the server has made the player the new union's leader.
  explicit UnionCreateScene(std::function<void()> onFounded) : onFounded_(std::move(onFounded)) {}

  int choosebg = 1;
  int chooseicon = 1;

 private:
  void onCreate() override;
  void BuildScrollviewbg();
  void BuildScrollviewicon();
  void imgbgCallBack(int index);
  void imgCallBack(int index);
  void btnCreateCallback();

  std::function<void()> onFounded_;
  Image* previewBg_ = nullptr;
  Image* previewIcon_ = nullptr;
};

}  // namespace dw
