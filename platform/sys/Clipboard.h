// The system clipboard for plain 8-bit text. There is no display here: the clipboard is a store
// in memory that the whole process shares (a plug-in's copy of this layer uses the executable's),
// opened by one caller at a time like the desktop's, so a copy can be read back; tests can make
// the next open or set fail.
#pragma once

#include <string>

namespace psys {

// False while another caller holds it open, or when a failure was asked for.
bool OpenClipboard();
// Only while open.
bool EmptyClipboard();
// The text up to its first zero byte; only while open.
bool SetClipboardText(const std::string &text);
// A text refused while open leaves the clipboard as it was before the open.
void CloseClipboard();

// What the clipboard holds as plain text (empty when nothing).
std::string ClipboardText();
// The next OpenClipboard, or the next SetClipboardText, fails once (tests).
void FailNextClipboardOpen();
void FailNextClipboardSet();
// Empty, closed and without pending failures (tests).
void ResetClipboard();

} // namespace psys
