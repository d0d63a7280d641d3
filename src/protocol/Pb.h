#pragma once

// Includes no generated code. A source that uses messages includes "protocol/envelope.proto.h" and the
// header of each topic whose messages it touches: a generated header only declares those of other files.

namespace google::protobuf {
class Message;
}

namespace com::kelro::vondu::protoc {
class RequestCommand;
class ResponseCommand;
}  // namespace com::kelro::vondu::protoc

namespace dw {

/// Always written out, never opened with `using`: many messages share their name with a client class.
/// Reading through `mutable_x()` makes a field present, and on a request that sends the command.
namespace pb = com::kelro::vondu::protoc;

}  // namespace dw
