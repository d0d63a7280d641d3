#pragma once

#include <optional>

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class ResponseRankCommand;
}

namespace dw {

enum class RankKind;

/// The leaderboards: power, ladder, tower and top-ups, each with its top three.
class RankListScene : public DialogView {
 public:
  /// How a tab writes the value of a row.
  enum class RowStyle { Plain, Tower, TopUp, Union };

  struct Tab {
    const char* button;
    const char* title;
    /// None for the union list.
    std::optional<RankKind> kind;
    RowStyle style;
  };

 private:
  void onCreate() override;
  void select(const Tab& tab);
  void buildRows(const pb::ResponseRankCommand& ranking, RowStyle style);
  void buildUnionRows();
  std::unique_ptr<Layout> createRow(int place);
};

/// "12.5" for 125 tenths, "12" for 120.
std::string topUpText(int64_t tenths);

}  // namespace dw
