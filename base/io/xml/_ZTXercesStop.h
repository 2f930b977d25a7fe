// Stops the XML parser once the result is set.
#pragma once

// Thrown through the parser once the result is set, so that it stops reading as well; caught
// at the parse call. Derived from nothing of the parser's, so none of its handlers takes it.
struct _ZTXercesStop {};
