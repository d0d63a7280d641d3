/*
 * Renders a protobuf message as text through reflection, so it needs no generated header of the
 * message's type. parse_pb_print makes an entry for each present field, through listText for lists
 * and valueText for single values. valueText calls parse_pb_print again for a nested message,
 * which carries the masking down to every depth. print_pb sends the finished entries to the log.
 */
#include "protocol/Printer.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "core/Log.h"

namespace dw {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr std::string_view kMask = "***";
constexpr std::string_view kIndent = "            ";
constexpr int kSingle = -1;  // the index that stands for a field that is no list

std::string braced(const std::vector<std::string>& entries) {
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

std::string valueText(const Message& message, const FieldDescriptor& field, int index) {
  const auto& reflection = *message.GetReflection();
  // A guest's account is its device id, which is all it takes to sign in as that guest.
  if (field.name() == "token" || field.name() == "session" || field.name() == "account") {
    // This comes before the type checks, so the value is masked whatever its type, and in a list
    // each element is.
    return fmt::format("\"{}\"", kMask);
  }
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
    return braced(parse_pb_print(index == kSingle ? reflection.GetMessage(message, &field)
                                                  : reflection.GetRepeatedMessage(message, &field, index)));
  }
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
    // Strings are written as stored, while TextFormat would escape bytes outside ASCII.
    return fmt::format("\"{}\"", index == kSingle ? reflection.GetString(message, &field)
                                                  : reflection.GetRepeatedString(message, &field, index));
  }
  // A single enum is written as its number. One in a list goes on to TextFormat, which writes the
  // name.
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_ENUM && index == kSingle) {
    return std::to_string(reflection.GetEnumValue(message, &field));
  }
  std::string text;
  // TextFormat expects -1 as the index of a field that is no list, which is why kSingle has that
  // value.
  google::protobuf::TextFormat::PrintFieldValueToString(message, &field, index, &text);
  return text;
}

std::string listText(const Message& message, const FieldDescriptor& field) {
  // Elements of a string list repeat the field's name: tags holding a and b prints as
  // tags={tags="a", tags="b"}.
  const std::string prefix = field.cpp_type() == FieldDescriptor::CPPTYPE_STRING ? field.name() + "=" : "";
  std::vector<std::string> elements;
  for (int i = 0; i < message.GetReflection()->FieldSize(message, &field); ++i) {
    elements.push_back(prefix + valueText(message, field, i));
  }
  return braced(elements);
}

}  // namespace

std::vector<std::string> parse_pb_print(const Message& message) {
  // Fields are listed by number, which puts an envelope's head first.
  std::vector<const FieldDescriptor*> fields;
  message.GetReflection()->ListFields(message, &fields);
  std::vector<std::string> entries;
  for (const auto* field : fields) {
    entries.push_back(
        field->name() + "=" +
        (field->is_repeated() ? listText(message, *field) : valueText(message, *field, kSingle)));
  }
  return entries;
}

void print_pb(std::string_view tag, const Message& message) {
  std::string_view prefix = tag;
  for (const auto& entry : parse_pb_print(message)) {
    log::info("{}{}", prefix, entry);
    // Only the first line carries the tag; the rest are indented.
    prefix = kIndent;
  }
}

}  // namespace dw
