// The output form that every mobile XML file shares: UTF-8, the declaration and one line feed,
// then elements with attributes only and no white space between them. The steps of one file go
// through one MobileXmlOutput: the first step that fails ends the writing (every later step does
// nothing) and its code is the result.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"

#include <cstdint>
#include <functional>

class MobileXmlOutput {
public:
    explicit MobileXmlOutput(ZTXMLWriter &writer) : m_writer(writer) {}
    MobileXmlOutput(const MobileXmlOutput &) = delete;
    MobileXmlOutput &operator=(const MobileXmlOutput &) = delete;

    void Start(const char *name);
    void End(const char *name);
    // Escaped by MobileXmlEscape.
    void Text(const char *name, const ZTWString &value);
    void Number(const char *name, int32_t value);
    // "%d/%m/%Y %H:%M:%S" as the value stands.
    void DateTime(const char *name, const ZTDatum &value);
    // The local value in UTC, as a date-time; the null date stays as it is.
    void UtcDateTime(const char *name, const ZTDatum &value);
    // "%d/%m/%Y" as the value stands.
    void Date(const char *name, const ZTDatum &value);
    // The values in decimal, joined by "," without blanks; empty without values.
    void Points(const char *name, const ZTKeyArr &points);
    // Takes the result of a step done elsewhere on the same writer.
    void Step(int32_t result);

    bool Ok() const { return m_result == 0; }
    // The first failing step's code, 0 while none failed.
    int32_t Result() const { return m_result; }
    ZTXMLWriter &Writer() { return m_writer; }

private:
    ZTXMLWriter &m_writer;
    int32_t m_result = 0;
};

// A text for a double-quoted attribute value: the five markup characters as entities; tab, line
// feed and carriage return as the references "&#9;", "&#10;" and "&#13;", so that a reader gets
// them back instead of blanks; other control characters, unpaired surrogates and the
// non-characters U+FFFE and U+FFFF, which no XML document may hold, as "?".
ZTWString MobileXmlEscape(const ZTWString &text);

// One mobile XML file at the path, created or replaced and written byte for byte: the
// declaration, then the body's steps. The output is closed in every case; the result is the
// first failing step's code, else the code of closing. A regular file (or none) at the path is
// replaced only by the complete new file: after a failure the previous file stays as it was.
[[nodiscard]] int32_t WriteMobileXmlFile(const ZTWPath &path, const std::function<void(MobileXmlOutput &)> &body);
