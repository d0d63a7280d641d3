#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/Pb.h"

namespace dw {

/// One entry such as `user={id=7, name="Ann"}` for each present field. The values of fields named `token`
/// and `session` are masked at every depth.
std::vector<std::string> parse_pb_print(const google::protobuf::Message& message);

/// Logs one line for each entry, the first behind `tag`. The caller decides whether the build is verbose.
void print_pb(std::string_view tag, const google::protobuf::Message& message);

}  // namespace dw
