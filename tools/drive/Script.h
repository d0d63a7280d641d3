#pragma once

#include <string>
#include <string_view>

namespace dw {

class Harness;

/// The commands of a script, for --help.
extern const char* const kScriptHelp;

/// Plays one line and returns what it prints. Throws `DriveError` when it fails or an error is logged.
std::string playLine(Harness& game, std::string_view line);

/// Plays every line and prints what they print. The `DriveError` names the line that failed.
void playScript(Harness& game, std::string_view script);

}  // namespace dw
