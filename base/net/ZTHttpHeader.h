// A message head of HTTP: the first line (request or status line) and the header fields in the
// order they were added. Field names compare exactly, byte for byte.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>
#include <string>
#include <vector>

class ZTReader;

class ZTHttpHeader {
public:
    ZTHttpHeader() = default;
    ZTHttpHeader(const ZTHttpHeader &other) { CopyFrom(other); }
    ZTHttpHeader &operator=(const ZTHttpHeader &other) {
        CopyFrom(other);
        return *this;
    }

    // Empties the first line and the fields.
    void Clear();
    // Takes the other's first line and adds its fields under the adding rule; onto itself does
    // nothing.
    void CopyFrom(const ZTHttpHeader &other);

    const ZTString &GetFirstLine() const { return m_firstLine; }
    void SetFirstLine(const ZTString &text) { m_firstLine = text; }

    // The value of the first field of that name; empty when absent.
    ZTString GetValue(const char *name) const;
    bool Has(const char *name) const;
    // A new field, or ", " and the value added to the value of an existing one.
    void Append(const char *name, const ZTString &value);
    // Replaces the value of an existing field in place, or appends a new field.
    void Set(const char *name, const ZTString &value);
    void Remove(const char *name);

    // First line, CR LF, each field as name ": " value CR LF, then CR LF.
    ZTString ToText() const;
    // The same text without the 16-bit length limit of ZTString.
    std::string ToStdText() const;

    // Reads a head; the escaped copy of every byte read goes to escapedOut when given. 0,
    // 0x70083 for a malformed head or the end of data inside it, or the reader's error.
    int32_t Read(ZTReader &reader, ZTString *escapedOut);

    int32_t GetCount() const { return static_cast<int32_t>(m_fields.size()); }
    const ZTString &GetNameAt(int32_t index) const { return m_fields[static_cast<size_t>(index)].name; }
    const ZTString &GetValueAt(int32_t index) const { return m_fields[static_cast<size_t>(index)].value; }

    // The value of the first field of that name in any letter case (fields that frame a
    // message); empty when absent.
    ZTString GetValueNoCase(const char *name) const;

private:
    struct Field {
        ZTString name;
        ZTString value;
    };

    int32_t Find(const char *name) const;
    // Adds a field read or copied: an existing field keeps its value unless that is empty or
    // equal to the name.
    void AddField(const ZTString &name, const ZTString &value);

    ZTString m_firstLine;
    std::vector<Field> m_fields;
};
