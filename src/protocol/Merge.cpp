/*
 * Clears each field that the update holds before merging: kept [1, 2] and update [3] give [3], and
 * a nested message is replaced whole, not blended.
 */
#include "protocol/Merge.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <vector>

namespace dw {

void mergeRecord(google::protobuf::Message& kept, const google::protobuf::Message& update) {
  std::vector<const google::protobuf::FieldDescriptor*> present;
  update.GetReflection()->ListFields(update, &present);
  for (const auto* field : present) kept.GetReflection()->ClearField(&kept, field);
  kept.MergeFrom(update);
}

}  // namespace dw
