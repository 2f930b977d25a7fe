// What a host callback does with an exception it caught: the host must not see it, yet it is not
// lost either. Called from inside a catch block, it sets the error handler's text of the code
// (ALLOCERR for a lack of memory, SYSTEM_ERR else) to where it was caught and what was thrown,
// and writes that line to the log. Without an error handler it does nothing; it never throws.
#pragma once

void InRecordCaughtError(const char *where) noexcept;
