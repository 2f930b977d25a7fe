#include "base/net/ZTHttpHeader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"

#include <strings.h>

#include <unordered_map>

namespace {

ZTString FromStd(const std::string &text) {
    size_t length = text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size();
    ZTString out;
    out.AssignCount(text.data(), static_cast<uint16_t>(length));
    return out;
}

void AppendEscaped(std::string &out, uint8_t byte) {
    static const char kHex[] = "0123456789ABCDEF";
    if (byte == '\t') {
        out += "\\t";
    } else if (byte == '\n') {
        out += "\\n\n";
    } else if (byte == '\r') {
        out += "\\r";
    } else if (byte >= 0x20 && byte <= 0x7F) {
        out += static_cast<char>(byte);
    } else {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

} // namespace

void ZTHttpHeader::Clear() {
    m_firstLine.Empty();
    m_fields.clear();
}

void ZTHttpHeader::CopyFrom(const ZTHttpHeader &other) {
    if (&other == this)
        return;
    m_fields.clear();
    m_firstLine = other.m_firstLine;
    for (const Field &field : other.m_fields)
        AddField(field.name, field.value);
}

int32_t ZTHttpHeader::Find(const char *name) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.EqualsText(name))
            return static_cast<int32_t>(i);
    return -1;
}

ZTString ZTHttpHeader::GetValue(const char *name) const {
    int32_t i = Find(name);
    return i < 0 ? ZTString() : m_fields[static_cast<size_t>(i)].value;
}

ZTString ZTHttpHeader::GetValueNoCase(const char *name) const {
    for (const Field &field : m_fields)
        if (strcasecmp(field.name.GetText(), name) == 0)
            return field.value;
    return ZTString();
}

bool ZTHttpHeader::Has(const char *name) const {
    return Find(name) >= 0;
}

void ZTHttpHeader::Append(const char *name, const ZTString &value) {
    int32_t i = Find(name);
    if (i < 0) {
        m_fields.push_back(Field{ZTString(name), value});
        return;
    }
    ZTString &existing = m_fields[static_cast<size_t>(i)].value;
    existing.AppendText(", ");
    existing.Append(value);
}

void ZTHttpHeader::Set(const char *name, const ZTString &value) {
    int32_t i = Find(name);
    if (i < 0)
        m_fields.push_back(Field{ZTString(name), value});
    else
        m_fields[static_cast<size_t>(i)].value = value;
}

void ZTHttpHeader::Remove(const char *name) {
    int32_t i = Find(name);
    if (i >= 0)
        m_fields.erase(m_fields.begin() + i);
}

void ZTHttpHeader::AddField(const ZTString &name, const ZTString &value) {
    int32_t i = Find(name.GetText());
    if (i < 0) {
        m_fields.push_back(Field{name, value});
        return;
    }
    ZTString &existing = m_fields[static_cast<size_t>(i)].value;
    if (existing.IsEmpty() || ZTStringEqual(existing, name))
        existing = value;
}

std::string ZTHttpHeader::ToStdText() const {
    std::string text(m_firstLine.GetText(), m_firstLine.GetLength());
    text += "\r\n";
    for (const Field &field : m_fields) {
        text.append(field.name.GetText(), field.name.GetLength());
        text += ": ";
        text.append(field.value.GetText(), field.value.GetLength());
        text += "\r\n";
    }
    text += "\r\n";
    return text;
}

ZTString ZTHttpHeader::ToText() const {
    return FromStd(ToStdText());
}

int32_t ZTHttpHeader::Read(ZTReader &reader, ZTString *escapedOut) {
    Clear();
    enum class State { Line, AfterCr, FieldComplete };
    State state = State::Line;
    bool firstExpected = true;
    std::string line;
    std::string escaped;
    std::unordered_map<std::string, size_t> index;
    int32_t rc = 0;

    // A line ended: the first line, a field to complete with the next line's first byte, or
    // the empty line that ends the head. True when the head is complete.
    auto endLine = [&]() -> bool {
        if (firstExpected) {
            if (!line.empty()) {
                m_firstLine = FromStd(line);
                firstExpected = false;
                line.clear();
            }
            state = State::Line;
            return false;
        }
        if (line.empty())
            return true;
        state = State::FieldComplete;
        return false;
    };
    auto completeField = [&]() -> int32_t {
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            return ZTErr::ZTHTTP_INVALHEADER;
        size_t nameEnd = colon;
        while (nameEnd > 0 && line[nameEnd - 1] == ' ')
            --nameEnd;
        size_t valueStart = colon + 1;
        while (valueStart < line.size() && line[valueStart] == ' ')
            ++valueStart;
        if (nameEnd == 0)
            return ZTErr::ZTHTTP_INVALHEADER;
        const ZTString name = FromStd(line.substr(0, nameEnd));
        const ZTString value = FromStd(line.substr(valueStart));
        // The adding rule of AddField, with the names looked up in an index: a head of many
        // fields must not compare each new name with every one before it. Names compare as
        // Find compares them, up to a zero byte.
        const auto [at, fresh] = index.emplace(std::string(name.GetText() ? name.GetText() : ""), m_fields.size());
        if (fresh) {
            m_fields.push_back(Field{name, value});
        } else {
            ZTString &existing = m_fields[at->second].value;
            if (existing.IsEmpty() || ZTStringEqual(existing, name))
                existing = value;
        }
        line.clear();
        return 0;
    };

    for (bool done = false; !done && rc == 0;) {
        int32_t got = reader.ReadByte();
        if (got < 0) {
            int32_t status = reader.GetStatus();
            rc = (status == 0 || status == 1) ? ZTErr::ZTHTTP_INVALHEADER : status;
            break;
        }
        uint8_t byte = static_cast<uint8_t>(got);
        if (escapedOut)
            AppendEscaped(escaped, byte);
        if (firstExpected && byte == '\t')
            byte = ' ';
        switch (state) {
        case State::Line:
            if (byte == '\r') {
                state = State::AfterCr;
            } else if (byte == '\n') {
                done = endLine();
            } else if (line.size() >= ZTStringMaxLength) {
                // No line of a head is longer than a text can hold.
                rc = ZTErr::ZTHTTP_INVALHEADER;
            } else {
                line += static_cast<char>(byte);
            }
            break;
        case State::AfterCr:
            if (byte != '\n')
                rc = ZTErr::ZTHTTP_INVALHEADER;
            else
                done = endLine();
            break;
        case State::FieldComplete:
            if (byte == ' ' || byte == '\t') {
                // A folded field goes on in this line.
                line += static_cast<char>(byte);
                state = State::Line;
                break;
            }
            rc = completeField();
            if (rc != 0)
                break;
            if (byte == '\n') {
                done = true;
            } else if (byte == '\r') {
                state = State::AfterCr;
            } else {
                line += static_cast<char>(byte);
                state = State::Line;
            }
            break;
        }
    }
    if (escapedOut)
        *escapedOut = FromStd(escaped);
    return rc;
}
