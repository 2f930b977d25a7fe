/*
 * Edits, queries and streams the text limits as a list of named paragraph-style entries plus one
 * global list of character styles. The by-name methods go through FindParaStyle, a search from the
 * front, so with equal names the first entry decides. The add and set methods return the error of
 * a failed copy; assignment cannot, and leaves it in m_error.
 */
#include "host/values/records/LimitTextDefinition.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

LimitTextDefinition::LimitTextDefinition() = default;

LimitTextDefinition::LimitTextDefinition(const LimitTextDefinition &other) : ZTStruct() {
    *this = other;
}

LimitTextDefinition::~LimitTextDefinition() = default;

LimitTextDefinition &LimitTextDefinition::operator=(const LimitTextDefinition &other) {
    if (this != &other) {
        textersMayLayout = other.textersMayLayout;
        // The global list is copied only when the entries were copied. After a failure the flag is
        // already new while the lists may not match the source, and m_error is the sign of it.
        int32_t rc = paraStyles.CopyFrom(other.paraStyles);
        if (rc == 0)
            rc = globalCharStyles.CopyFrom(other.globalCharStyles);
        m_error = rc;
    }
    return *this;
}

// Works through assignment, so m_error is set anew as well; the return value is 0 in either case.
int32_t LimitTextDefinition::Clear() {
    *this = LimitTextDefinition();
    return 0;
}

bool LimitTextDefinition::IsEmpty() const {
    return *this == LimitTextDefinition();
}

bool LimitTextDefinition::operator==(const LimitTextDefinition &other) const {
    // The flag is compared as it stands: 1 and 2 are unequal here, though WriteValues stores both
    // as 1.
    if (textersMayLayout != other.textersMayLayout || paraStyles.GetCount() != other.paraStyles.GetCount() ||
        globalCharStyles.GetCount() != other.globalCharStyles.GetCount())
        return false;
    for (int32_t i = 0; i < paraStyles.GetCount(); ++i)
        if (paraStyles.GetAt(i) != other.paraStyles.GetAt(i))
            return false;
    for (int32_t i = 0; i < globalCharStyles.GetCount(); ++i)
        if (!(globalCharStyles.GetAt(i) == other.globalCharStyles.GetAt(i)))
            return false;
    return true;
}

int32_t LimitTextDefinition::FindParaStyle(const ZTWString &name) const {
    for (int32_t i = 0; i < paraStyles.GetCount(); ++i)
        if (paraStyles.GetAt(i).paraStyle == name)
            return i;
    return -1;
}

// A name that exists returns 0 without merging or replacing its list; SetCharStyles is the way to
// change that. The entry is built completely before it is added, so a failed copy of the list
// leaves the definition as it was.
int32_t LimitTextDefinition::AddParaStyle(const ZTWString &name, const ZTWStrArr *charStyles) {
    if (FindParaStyle(name) >= 0)
        return 0;
    LimitTextParaStyle entry(name);
    if (charStyles) {
        const int32_t rc = entry.charStyles.CopyFrom(*charStyles);
        if (rc != 0)
            return rc;
    }
    return paraStyles.Add(entry);
}

// Removes one entry only. ReadValues appends without looking for equal names, so a second entry of
// the name can remain and is then the one FindParaStyle returns.
void LimitTextDefinition::RemoveParaStyle(const ZTWString &name) {
    const int32_t i = FindParaStyle(name);
    if (i >= 0)
        paraStyles.RemoveAt(i);
}

// A failed append ends the loop, and names then holds just the leading entries.
void LimitTextDefinition::GetParaStyleNames(ZTWStrArr &names) const {
    names.SetSize(0);
    for (int32_t i = 0; i < paraStyles.GetCount(); ++i)
        if (names.Add(paraStyles.GetAt(i).paraStyle) != 0)
            return;
}

ZTWString LimitTextDefinition::GetFirstParaStyleName() const {
    return paraStyles.GetCount() > 0 ? paraStyles.GetAt(0).paraStyle : ZTWString();
}

// A result of 0 with an empty list means either an entry that allows no character style of its own
// or no entry at all; FindParaStyle tells the two apart.
int32_t LimitTextDefinition::GetCharStyles(ZTWStrArr &out, const ZTWString *paraStyle) const {
    out.SetSize(0);
    if (!paraStyle)
        return out.CopyFrom(globalCharStyles);
    const int32_t i = FindParaStyle(*paraStyle);
    return i < 0 ? 0 : out.CopyFrom(paraStyles.GetAt(i).charStyles);
}

int32_t LimitTextDefinition::SetCharStyles(const ZTWStrArr &charStyles, const ZTWString *paraStyle) {
    if (!paraStyle)
        return globalCharStyles.CopyFrom(charStyles);
    const int32_t i = FindParaStyle(*paraStyle);
    return i < 0 ? 0 : paraStyles.GetAt(i).charStyles.CopyFrom(charStyles);
}

// The global list widens the entries but does not replace them. With an entry Body allowing Italic
// and a global Bold, Body with Italic or Bold gives 1, Body with Underline gives 0, and Head with
// Bold gives 0 because Head has no entry.
int32_t LimitTextDefinition::IsAllowed(const ZTWString &paraStyle, const ZTWString *charStyle) const {
    const int32_t i = FindParaStyle(paraStyle);
    if (i < 0)
        return 0;
    if (!charStyle)
        return 1;
    return paraStyles.GetAt(i).ContainsCharStyle(*charStyle) || globalCharStyles.Find(*charStyle) >= 0 ? 1 : 0;
}

// The lists have no count in the stream: each member with a list id appends one element, so the
// order of the members is the order of the lists.
int32_t LimitTextDefinition::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kParaStyle: {
            LimitTextParaStyle entry;
            const int32_t rc = reader.ReadStruct(entry);
            return rc != 0 ? rc : paraStyles.Add(entry);
        }
        case kGlobalCharStyle: {
            ZTWString name;
            const int32_t rc = reader.ReadWString(name);
            return rc != 0 ? rc : globalCharStyles.Add(name);
        }
        case kTextersMayLayout: {
            int16_t flag = 0;
            const int32_t rc = reader.ReadShort(flag);
            // Any nonzero value becomes 1, the same form WriteValues stores.
            textersMayLayout = flag != 0 ? 1 : 0;
            return rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

// rc is carried through both loops, so the first failure stops everything after it and ends up in
// m_error as well as in the result.
int32_t LimitTextDefinition::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteShort(kTextersMayLayout, textersMayLayout != 0 ? 1 : 0);
    for (int32_t i = 0; rc == 0 && i < paraStyles.GetCount(); ++i)
        rc = writer.WriteStruct(kParaStyle, paraStyles.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < globalCharStyles.GetCount(); ++i)
        rc = writer.WriteWString(kGlobalCharStyle, globalCharStyles.GetAt(i));
    return m_error = rc;
}
