// A Base64 text form with its own symbols for packing short values into one parameter (the
// Base64 streams are ZTBase64Writer and ZTBase64Reader).
#pragma once

#include "base/core/string/ZTString.h"

// Base64 with "*" and "-" for the values 62 and 63 and "!" as padding.
ZTString ZTBase64EncodeText(const ZTString &bytes);
// The bytes back (a 0 byte ends the string). A character outside the alphabet gives an empty
// string rather than half-decoded data.
ZTString ZTBase64DecodeText(const ZTString &text);
