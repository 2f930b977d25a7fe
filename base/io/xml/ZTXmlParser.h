// The parse entry points: a file, a memo or a wide string is read by the SAX2 parser and every
// event goes to a ZTXmlParserHandler. Also the start and end of the parser platform and the
// conversions between the parser's strings (zero-terminated UTF-16) and the library's strings.
//
// Every parse refuses to load external DTDs, external entities or schemas, refuses documents that declare
// entities and limits the nesting depth: configuration documents may come from a server.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

class ZTMemo;
class ZTXmlParserHandler;

// The parser platform is started once per process, by the first parse or ZTXmlInitialize, and
// ends with the process; parses do not start and end it around themselves. 0, or 0x700B2 with
// the parser's message as detail text (a later call tries again).
[[nodiscard]] int32_t ZTXmlInitialize();
// The counterpart callers pair with ZTXmlInitialize, as the application does at shutdown; the
// platform stays up until the process ends, so that no holder loses it under a parse.
void ZTXmlTerminate();
// How often this process started the parser platform: 1 once it is up, however many parses ran.
uint32_t ZTXmlPlatformStarts();

// Expansions of declared entities one document may cause before it is refused as malformed. The
// system's documents declare no entities of their own; the five predefined entities and
// character references do not count.
constexpr uint32_t ZTXmlEntityExpansionLimit = 1000;

// Deepest nesting of elements a parse accepts unless the setting XML_MAX_DEPTH (a positive
// number) names another; a deeper start tag ends the parse with 0x700B4.
constexpr int32_t ZTXmlDefaultMaxDepth = 256;
int32_t ZTXmlGetMaxDepth();

class ZTXmlParser {
public:
    explicit ZTXmlParser(ZTXmlParserHandler *handler) : m_handler(handler) {}

    // The path is Windows path text; it reaches the file system through the drive map.
    [[nodiscard]] int32_t ParseFile(const char16_t *path);
    // The pieces of the memo joined into one block; the encoding comes from the text itself.
    [[nodiscard]] int32_t ParseMemo(const ZTMemo &memo);
    // The UTF-16 units of the string in the platform's byte order.
    [[nodiscard]] int32_t ParseString(ZTWString text);
    // With namespace processing off (it is on by default) a prefix needs no declaration, and
    // names arrive as written: formats that match their prefixed names literally read documents
    // whose namespace declaration is empty or missing.
    void SetNamespaceProcessing(bool on) { m_namespaces = on; }

private:
    ZTXmlParserHandler *m_handler;
    bool m_namespaces = true;
};

// Units before the terminator; 0 for null.
int32_t ZTXmlStrLen(const char16_t *s);
// n units (n < 0: up to the terminator); empty for null.
ZTWString ZTXmlToWString(const char16_t *s, int32_t n = -1);
// Each unit encoded alone in code page 1000; units without a byte are dropped; at most 65523
// units are read.
ZTString ZTXmlToString(const char16_t *s, int32_t n = -1);
// A new parser string of the bytes decoded in code page 0; null when memory runs out.
// Release it with ZTXmlReleaseString.
char16_t *ZTXmlFromString(const ZTString &text);
void ZTXmlReleaseString(char16_t *s);
// The string's own units; nothing is allocated.
inline const char16_t *ZTXmlFromWString(const ZTWString &text) {
    return text.GetText();
}
