// Escaping of text for XML character data and double-quoted attribute values.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// The replacement of one character: an entity for the five markup characters, "?" for control
// characters other than tab, line feed and carriage return; null when the character stays.
const char *ZTXmlEscapeChar(char16_t unit);

// Every character with a replacement replaced.
ZTString ZTXmlEscapeString(const ZTString &text);
// Every unit below 256 with a replacement replaced.
ZTWString ZTXmlEscapeWString(const ZTWString &text);

// Escapes text that may already hold entity or character references and tags, keeping those
// as they are. True when at least one was kept. Out is replaced.
bool ZTXmlEscapeKeepMarkup(const ZTWString &in, ZTWString &out);
