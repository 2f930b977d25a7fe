// LIKE patterns made from outside text: a search text that means itself (a name the user typed,
// a file name) must not turn "%" or "_" into wildcards. The escaped text goes in as a bound value
// and the statement names the escape character right after the pattern's marker.
#pragma once

#include "base/core/string/ZTWString.h"

// Written after "LIKE :n" wherever the bound pattern came from ZTSqlEscapeLike. A backslash is
// accepted as the escape by every back end the system runs on.
inline constexpr char kZTSqlLikeEscape[] = " ESCAPE '\\'";

// The text with "%", "_" and the escape character itself each preceded by "\", so that the
// pattern matches the text literally; the caller adds its own wildcards around it.
ZTWString ZTSqlEscapeLike(const ZTWString &text);
