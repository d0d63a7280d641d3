/*
 * Builds the box in which a player writes to another. The typed text passes the word filter, goes
 * into a mail command with the recipient's id, and is posted through the session. The box stays
 * open while the request runs, and closes on a reply and on a failure alike.
 */
#include "kit/dialogs/ChatBox.h"

#include "properties/SensitiveWords.h"
#include "protocol/envelope.proto.h"
#include "protocol/pvp_map.proto.h"
#include "session/Session.h"

namespace dw {

TextEntryDialog& showPrivateMessage(AppBase& app, int64_t toUserId) {
  constexpr int kMessageMail = 6;
  constexpr int kMessageLength = 99;
  return showTextEntry(app, {.layout = std::string(kMessageEntry),
                             .maxLength = kMessageLength,
                             .onText = [&app, toUserId](TextEntryDialog& box, const std::string& text) {
                               Session& session = app.session();
                               auto request = session.netcmd.reset();
                               auto& command = *request->mutable_sendmailcommand();
                               command.set_touserid(toUserId);
                               command.set_content(replaceSensitiveWords(app.data(), text));
                               command.set_type(kMessageMail);
                               // The player may close the box before the answer comes, so the
                               // handler holds a NodeRef and checks it instead of keeping a plain
                               // reference.
                               const auto done = [shown = NodeRef<TextEntryDialog>(box)] {
                                 if (shown) shown->close();
                               };
                               // The box is the gate: a second tap on its button sends no second mail.
                               session.netcmd.postRequest(std::move(request), session,
                                                          {.gate = &box, .onFailure = done},
                                                          onReply([done](const auto&) { done(); }));
                             }});
}

}  // namespace dw
