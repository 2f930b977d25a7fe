// SQL literal text, for the few statement parts where no bind marker can stand (the sort and
// filter clauses the managers' SQL builders assemble, and the dialect commands of user
// administration). Everywhere else a value is bound (SQLAccess::BindString and its kin), and
// new code binds too: a literal is the last resort, not a convenience.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// The text for a statement. With quote set, every apostrophe is doubled, which is the only
// escape of an SQL string literal; a backslash is an ordinary character and stays as it is.
// Without quote the text goes in as it is, so it must be a name the program itself chose and
// never a value from outside. A text holding a zero byte is refused (0x700A6), since a driver
// would end the statement there; a doubled text beyond the string limit gives 0x70019 rather
// than a cut literal. out is emptied on any error.
int32_t ZTSqlQuoteText(const ZTString &text, int32_t quote, ZTString &out);
