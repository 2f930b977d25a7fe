// Starting programs for code that names them with Windows path text. A program is always started
// from an argument vector with posix_spawn, never through a shell, so that no text of an argument
// can become a command or another argument. Command lines are read by the Windows argument rules.
//
// Shell "open": setting SHELL_OPEN names the opener program (default "xdg-open"); it gets the
// file's local path as its one argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace psys {

// The arguments of a command line by the Windows rules: blanks and tabs separate arguments
// outside double quotes; 2n backslashes before a quote give n backslashes and the quote opens or
// closes quoting, 2n+1 give n backslashes and a literal quote; other backslashes are literal;
// a doubled quote inside quotes is a literal quote.
std::vector<std::u16string> SplitCommandLine(const std::u16string &commandLine);
// The command line that SplitCommandLine reads back as exactly these arguments: each one after a
// blank, in double quotes, with quotes and the backslashes before them escaped.
std::u16string JoinCommandLine(const std::vector<std::u16string> &arguments);

// Starts the program (Windows path text through the drive map) with the arguments, in the
// caller's environment and current folder, without waiting and without the caller's open files.
// 0 or a system error number (2 no such program, 5 not allowed, 193 not a program, 8 memory).
// The started process's id goes to `processId` when given.
uint32_t StartProgram(const std::u16string &program, const std::vector<std::u16string> &arguments,
                      int32_t *processId = nullptr);
// The same with a command line read by the Windows rules.
uint32_t StartProgramWithCommandLine(const std::u16string &program, const std::u16string &commandLine,
                                     int32_t *processId = nullptr);
// Waits up to the time for a process started here to end; its exit status, or -1 when it did not
// end in time or is not one of ours.
int WaitForStartedProgram(int32_t processId, int timeoutMs);
// Collects the started processes that have ended; the number still running.
int CollectStartedPrograms();

// Results of ShellOpenFile at or below 32 are failures, as the original platform has them.
constexpr int32_t kShellOpenNoAssociation = 31;
// Opens the file (Windows path text) with the opener program. Above 32 on success; else 2 (no
// such file), 3 (no such folder), 5 (the opener may not be run) or kShellOpenNoAssociation (no
// opener program). The opener's id goes to `processId` when given.
int32_t ShellOpenFile(const std::u16string &file, int32_t *processId = nullptr);

} // namespace psys
