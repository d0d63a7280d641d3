#include "kit/dialogs/ChatBox.h"

#include "properties/SensitiveWords.h"
#include "protocol/envelope.proto.h"
#include "protocol/pvp_map.proto.h"
#include "session/Session.h"

namespace dw {

Dialog& showChatBox(AppBase& app, ChatBoxOptions options) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Chat.layout");
  auto& field = box.child<TextField>("TextField");
  if (options.maxLength > 0) field.setMaxLength(options.maxLength);
  if (!options.placeholder.empty()) field.setPlaceholder(options.placeholder);
  box.child("Button_Yes").onClick([&box, &field, onYes = std::move(options.onYes)] {
    if (onYes) onYes(box, field.text());
  });
  return box;
}

Dialog& showPrivateMessage(AppBase& app, int64_t toUserId) {
  constexpr int kMessageMail = 6;
  constexpr int kMessageLength = 99;
  return showChatBox(
      app, {.maxLength = kMessageLength, .onYes = [&app, toUserId](Dialog& box, const std::string& text) {
              Session& session = app.session();
              auto request = session.netcmd.reset();
              auto& command = *request->mutable_sendmailcommand();
              command.set_touserid(toUserId);
              command.set_content(replaceSensitiveWords(app.data(), text));
              command.set_type(kMessageMail);
              const auto done = [shown = NodeRef<Dialog>(box)] {
                if (shown) shown->close();
              };
              // The box is the gate: a second tap on its button sends no second mail.
              session.netcmd.postRequest(std::move(request), session, {.gate = &box, .onFailure = done},
                                         onReply([done](const auto&) { done(); }));
            }});
}

}  // namespace dw
