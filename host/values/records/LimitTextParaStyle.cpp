/*
 * Holds the name of one paragraph style with the character styles it allows, and copies, compares
 * and streams the two together. In the stream the name is one member and the character styles are
 * a repeated member that reading appends one by one, which keeps their order. LimitTextDefinition
 * keeps these as its entries and finds them by name.
 */
#include "host/values/records/LimitTextParaStyle.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

LimitTextParaStyle::LimitTextParaStyle() = default;

LimitTextParaStyle::LimitTextParaStyle(const ZTWString &name) : paraStyle(name) {}

LimitTextParaStyle::LimitTextParaStyle(const LimitTextParaStyle &other) : ZTStruct() {
    *this = other;
}

LimitTextParaStyle::~LimitTextParaStyle() = default;

LimitTextParaStyle &LimitTextParaStyle::operator=(const LimitTextParaStyle &other) {
    if (this != &other) {
        paraStyle = other.paraStyle;
        // Assignment has no error result, so a failed copy of the list shows only in m_error; the
        // name is already the new one then.
        m_error = charStyles.CopyFrom(other.charStyles);
    }
    return *this;
}

int32_t LimitTextParaStyle::Clear() {
    paraStyle.Empty();
    charStyles.SetSize(0);
    return 0;
}

bool LimitTextParaStyle::IsEmpty() const {
    return paraStyle.IsEmpty();
}

bool LimitTextParaStyle::operator==(const LimitTextParaStyle &other) const {
    if (!(paraStyle == other.paraStyle) || charStyles.GetCount() != other.charStyles.GetCount())
        return false;
    // Order matters: Bold, Italic and Italic, Bold are different lists, although ContainsCharStyle
    // answers the same for both.
    for (int32_t i = 0; i < charStyles.GetCount(); ++i)
        if (!(charStyles.GetAt(i) == other.charStyles.GetAt(i)))
            return false;
    return true;
}

bool LimitTextParaStyle::ContainsCharStyle(const ZTWString &name) const {
    return charStyles.Find(name) >= 0;
}

int32_t LimitTextParaStyle::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        // A second name member would overwrite the first, whereas each character style adds to the
        // list.
        case kParaStyle:
            return reader.ReadWString(paraStyle);
        case kCharStyle: {
            ZTWString name;
            const int32_t rc = reader.ReadWString(name);
            return rc != 0 ? rc : charStyles.Add(name);
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t LimitTextParaStyle::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.WString(kParaStyle, paraStyle);
    // The result of the name is fetched before the loop, so that no character style is written
    // after a failed name.
    int32_t rc = out.GetResult();
    // Every entry, empty ones too, so that the list reads back as long as it was.
    for (int32_t i = 0; rc == 0 && i < charStyles.GetCount(); ++i)
        rc = writer.WriteWString(kCharStyle, charStyles.GetAt(i));
    return m_error = rc;
}
