#pragma once

namespace dw {

class MailsScene;
class Node;
struct Mail;

/// Wires the two buttons of a player's mail, or the revenge of an attack report.
void bindMailActions(MailsScene& box, Node& row, const Mail& mail);

}  // namespace dw
