#pragma once

#include "protocol/Pb.h"

namespace dw {

/// Applies a later record of the same type to a kept one: a present field replaces the old value, an absent
/// one changes nothing. Unlike `MergeFrom`, a list that `update` holds replaces the old list.
void mergeRecord(google::protobuf::Message& kept, const google::protobuf::Message& update);

}  // namespace dw
