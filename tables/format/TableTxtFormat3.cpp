/*
 * Keeps the line formats of a text table with its layout word, head and foot texts and minimum
 * free space, and copies, streams and queries them. The line array is created by the first
 * AddLine, so a null array means no lines, and most loops go through GetLineCount and GetLine to
 * cover that case. The field queries first ask HasFieldLines and give a neutral answer for running
 * text. Field settings live in the field formats of the lines; CopyFieldSettings carries them from
 * one format to another by field id.
 */
#include "tables/format/TableTxtFormat3.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSettings.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TabTxtStream.h"
#include "tables/format/_TabTxtLineArr3.h"

#include <new>

namespace fmttag {
enum : int16_t {
    kLayout = 31,
    kLine = 32,
    kHead = 33,
    kFoot = 34,
    kOldMinFree = 35,
    kMinFree = 36,
    kFirstSkipped = 37,
    kLastSkipped = 39,
};
} // namespace fmttag

TableTxtFormat3::TableTxtFormat3() = default;

TableTxtFormat3::TableTxtFormat3(const TableTxtFormat3 &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TableTxtFormat3::~TableTxtFormat3() {
    delete m_lines;
}

// Empties the line array but keeps it allocated for the next AddLine. The layout word returns to
// 1, not 0.
int32_t TableTxtFormat3::Clear() {
    if (m_lines)
        m_lines->SetSize(0);
    LayoutWord = 1;
    MinFreeSpace = 0.0;
    HeadText = ZTWString();
    FootText = ZTWString();
    return 0;
}

bool TableTxtFormat3::IsEmpty() const {
    return !m_lines || m_lines->GetCount() == 0;
}

int32_t TableTxtFormat3::GetLineCount() const {
    return m_lines ? m_lines->GetCount() : 0;
}

TabTxtLineFormat3 *TableTxtFormat3::GetLine(int32_t index) const {
    return m_lines ? m_lines->GetLine(index) : nullptr;
}

// On success the line belongs to this format; on an error the caller still owns it and has to
// delete it, as Assign does.
int32_t TableTxtFormat3::AddLine(TabTxtLineFormat3 *line) {
    if (!m_lines) {
        m_lines = new (std::nothrow) _TabTxtLineArr3;
        if (!m_lines)
            return ZTErr::ALLOCERR;
    }
    return m_lines->Add(line);
}

TabTxtLineFormat3 *TableTxtFormat3::FindLine(int32_t lineId, int32_t rowKind) const {
    TabTxtLineFormat3 *byKind = nullptr;
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        TabTxtLineFormat3 *line = GetLine(i);
        if (line->LineId == lineId)
            return line;
        if (line->RowKind == rowKind)
            byKind = line;
    }
    return byKind;
}

int32_t TableTxtFormat3::Assign(const TableTxtFormat3 &other) {
    // Needed because Clear below would otherwise empty the source before it is copied.
    if (&other == this)
        return 0;
    ZTDiscard(Clear(), "clearing only empties and returns 0");
    LayoutWord = other.LayoutWord;
    MinFreeSpace = other.MinFreeSpace;
    HeadText = other.HeadText;
    FootText = other.FootText;
    // Each line is copied in full, so the two formats share no line objects. A failure part way
    // leaves the lines added so far in place.
    for (int32_t i = 0; i < other.GetLineCount(); ++i) {
        auto *copy = new (std::nothrow) TabTxtLineFormat3;
        if (!copy)
            return ZTErr::ALLOCERR;
        int32_t rc = copy->Assign(*other.GetLine(i));
        if (rc == 0)
            rc = AddLine(copy);
        if (rc != 0) {
            // Reached only when the line was not added, so nothing else owns the copy.
            delete copy;
            return rc;
        }
    }
    return 0;
}

int32_t TableTxtFormat3::Normalize() {
    for (int32_t i = 0; i < GetLineCount(); ++i)
        GetLine(i)->Normalize();
    return 0;
}

bool TableTxtFormat3::HasFieldLines() const {
    return m_lines && !IsRunningText();
}

// Line id 0 turns off FindField's fallback to the line id, so only a field with exactly this id
// counts, and it must stand in a body line.
int32_t TableTxtFormat3::IsFlexibleAllowed(int32_t fieldId) const {
    if (!HasFieldLines())
        return 0;
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        const TabTxtLineFormat3 *line = GetLine(i);
        if (line->BodyLineFlag && line->FindField(fieldId, 0))
            return 1;
    }
    return 0;
}

// Replaces the previous content of ids with each field id once, even if several lines use it. If
// adding fails, the ids gathered so far remain.
int32_t TableTxtFormat3::GetFieldIds(ZTKeyArr &ids) const {
    while (ids.GetCount() > 0)
        ids.RemoveAt(ids.GetCount() - 1);
    if (!HasFieldLines())
        return 0;
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        const TabTxtLineFormat3 *line = GetLine(i);
        for (int32_t f = 0; f < line->GetFieldCount(); ++f) {
            const int32_t id = line->GetField(f)->FieldId;
            if (ids.Find(id) < 0)
                if (int32_t rc = ids.Add(id))
                    return rc;
        }
    }
    return 0;
}

// Reads the first line that has the field, the same one SetFieldSettings changes. Without field
// lines the settings are reset to defaults; when no line has the field they stay as the caller
// passed them.
void TableTxtFormat3::GetFieldSettings(int32_t fieldId, TabTxtFldSettings &settings) const {
    if (!HasFieldLines()) {
        settings = TabTxtFldSettings{};
        return;
    }
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        if (const TabTxtFldFormat3 *field = GetLine(i)->FindField(fieldId, 0)) {
            settings.FlexibleWidth = field->FlexibleWidth;
            settings.MinFontScale = field->MinFontScale;
            return;
        }
    }
}

void TableTxtFormat3::SetFieldSettings(int32_t fieldId, const TabTxtFldSettings &settings) {
    if (!HasFieldLines())
        return;
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        TabTxtLineFormat3 *line = GetLine(i);
        if (TabTxtFldFormat3 *field = line->FindField(fieldId, 0)) {
            // Only fields of body lines may take the free width of the frame.
            field->FlexibleWidth = line->BodyLineFlag ? settings.FlexibleWidth : 0;
            field->MinFontScale = settings.MinFontScale;
            return;
        }
    }
}

// Returns the first non-zero FlexibleWidth itself rather than a plain 1, and considers body lines
// only.
int32_t TableTxtFormat3::HasFlexibleField() const {
    if (!HasFieldLines())
        return 0;
    for (int32_t i = 0; i < GetLineCount(); ++i) {
        const TabTxtLineFormat3 *line = GetLine(i);
        if (!line->BodyLineFlag)
            continue;
        for (int32_t f = 0; f < line->GetFieldCount(); ++f)
            if (line->GetField(f)->FlexibleWidth != 0)
                return line->GetField(f)->FlexibleWidth;
    }
    return 0;
}

int32_t TableTxtFormat3::HasFontScale() const {
    if (!HasFieldLines())
        return 0;
    for (int32_t i = 0; i < GetLineCount(); ++i)
        if (GetLine(i)->HasFontScale())
            return 1;
    return 0;
}

// Fields are matched by id alone, so the lines of the two formats may differ, and ids unknown here
// are ignored. The free space is taken over even when the other format yields no ids.
int32_t TableTxtFormat3::CopyFieldSettings(const TableTxtFormat3 &other) {
    if (&other == this)
        return 0;
    MinFreeSpace = other.MinFreeSpace;
    ZTKeyArr ids;
    const int32_t rc = other.GetFieldIds(ids);
    // Runs even if collecting the ids failed, so the ones gathered are still applied before the
    // error is returned.
    for (int32_t i = 0; i < ids.GetCount(); ++i) {
        TabTxtFldSettings settings;
        other.GetFieldSettings(ids.GetAt(i), settings);
        SetFieldSettings(ids.GetAt(i), settings);
    }
    return rc;
}

int32_t TableTxtFormat3::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing only empties and returns 0");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case fmttag::kLayout:
            member = reader.ReadLong(LayoutWord);
            break;
        case fmttag::kHead:
            member = reader.ReadWString(HeadText);
            break;
        case fmttag::kFoot:
            member = reader.ReadWString(FootText);
            break;
        case fmttag::kMinFree:
            member = reader.ReadDouble(MinFreeSpace);
            break;
        // The older tag holds the same value as a 16.16 number, so a stored 131072 gives 2.0. Both
        // tags fill MinFreeSpace; if a stream has both, the later one stands.
        case fmttag::kOldMinFree:
            member = tabtxtstream::ReadFixed(reader, MinFreeSpace);
            break;
        case fmttag::kLine:
            member = reader.ReadNewStruct(new (std::nothrow) TabTxtLineFormat3,
                                          [&](TabTxtLineFormat3 *line) { return AddLine(line); });
            break;
        default:
            // Tags 37 to 39 are passed over without being kept; any other unknown tag ends in an
            // error.
            member =
                id >= fmttag::kFirstSkipped && id <= fmttag::kLastSkipped ? reader.SkipValue() : ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    return rc;
}

// Writes the free space only under the newer tag, as a double. Lines go out in array order, which
// FindLine depends on when several match.
int32_t TableTxtFormat3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(fmttag::kLayout, LayoutWord);
    if (rc == 0)
        rc = writer.WriteDouble(fmttag::kMinFree, MinFreeSpace);
    if (rc == 0)
        rc = writer.WriteWString(fmttag::kHead, HeadText);
    if (rc == 0)
        rc = writer.WriteWString(fmttag::kFoot, FootText);
    for (int32_t i = 0; rc == 0 && i < GetLineCount(); ++i)
        rc = writer.WriteStruct(fmttag::kLine, *GetLine(i));
    return rc;
}
