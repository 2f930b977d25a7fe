/*
 * Keeps the format of one line of a text table: the texts around the line, its tab stops, its
 * flags and a list of field formats held by pointer. AddField is the way in for new fields, both
 * when copying and when reading. ReadValues understands current streams and older ones; it
 * collects the older line-wide separators aside and, once the loop is done, hands them to the
 * fields. Normalize then reduces texts that repeat the ordinary ones to empty, and WriteValues
 * leaves empty texts out.
 */
#include "tables/format/TabTxtLineFormat3.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtStream.h"

#include <new>

namespace linetag {
enum : int16_t {
    kRowKind = 121,
    kFirstStart = 122,
    kStart = 123,
    kAltStart = 124,
    kPrefix = 125,
    kOldFieldSepText = 126,
    kOldBlockSepText = 127,
    kTab = 128,
    kOldFieldSepTab = 129,
    kOldBlockSepTab = 130,
    kField = 131,
    kLineEnd = 132,
    kBlockSepFlag = 133,
    kBodyLine = 134,
    kLineId = 135,
    kFirstEnd = 136,
    kEnd = 137,
    kAltEnd = 138,
    kTrailing = 139,
    kFirstSkipped = 140,
    kLastSkipped = 145,
};
} // namespace linetag

TabTxtLineFormat3::TabTxtLineFormat3() = default;

TabTxtLineFormat3::~TabTxtLineFormat3() = default;

int32_t TabTxtLineFormat3::Clear() {
    LineId = 0;
    RowKind = 0;
    for (ZTWString *text :
         {&FirstStartText, &StartText, &AltStartText, &FirstEndText, &EndText, &AltEndText, &PrefixText, &TrailingText})
        *text = ZTWString();
    Tabs.SetSize(0);
    LineEndChar = 0;
    BlockSepFlag = 0;
    BodyLineFlag = 0;
    Fields.SetSize(0);
    return 0;
}

int32_t TabTxtLineFormat3::Assign(const TabTxtLineFormat3 &other) {
    if (&other == this)
        return 0;
    LineId = other.LineId;
    RowKind = other.RowKind;
    FirstStartText = other.FirstStartText;
    StartText = other.StartText;
    AltStartText = other.AltStartText;
    FirstEndText = other.FirstEndText;
    EndText = other.EndText;
    AltEndText = other.AltEndText;
    PrefixText = other.PrefixText;
    TrailingText = other.TrailingText;
    LineEndChar = other.LineEndChar;
    BlockSepFlag = other.BlockSepFlag;
    BodyLineFlag = other.BodyLineFlag;
    int32_t rc = Tabs.CopyFrom(other.Tabs);
    for (int32_t i = 0; rc == 0 && i < other.GetFieldCount(); ++i) {
        // The copy belongs to this function until AddField has taken it, so a failure in either
        // step deletes it here. Fields added before the failure stay in the list.
        auto *copy = new (std::nothrow) TabTxtFldFormat3;
        if (!copy)
            return ZTErr::ALLOCERR;
        rc = copy->Assign(*other.GetField(i));
        if (rc == 0)
            rc = AddField(copy);
        if (rc != 0)
            delete copy;
    }
    return rc;
}

TabTxtFldFormat3 *TabTxtLineFormat3::FindField(int32_t fieldId, int32_t lineId) const {
    TabTxtFldFormat3 *byLine = nullptr;
    for (int32_t i = 0; i < GetFieldCount(); ++i) {
        TabTxtFldFormat3 *field = GetField(i);
        if (field->FieldId == fieldId)
            return field;
        // Remembered without returning, since an exact field id further on takes precedence. Among
        // several fields of the line the last one is kept, and a line id of 0 or below finds
        // nothing.
        if (lineId > 0 && field->LineId == lineId)
            byLine = field;
    }
    return byLine;
}

int32_t TabTxtLineFormat3::AddField(TabTxtFldFormat3 *field) {
    // Every failure of the list is reported as an allocation error. The field is then not in the
    // list and the caller still has to free it.
    return Fields.Add(field) != 0 ? ZTErr::ALLOCERR : 0;
}

void TabTxtLineFormat3::Normalize() {
    // Must come before the comparisons below. With a first start text "A" and no ordinary one, "A"
    // becomes the ordinary text and the first start text, now equal to it, is emptied. The end
    // text moves along so that start and end stay a pair.
    if (!FirstStartText.IsEmpty() && StartText.IsEmpty()) {
        StartText = FirstStartText;
        EndText = FirstEndText;
    }
    if (FirstStartText == StartText)
        FirstStartText = ZTWString();
    // Compared with the ordinary text as it stands after the step above, so an alternate text
    // equal to a promoted first text is emptied as well.
    if (AltStartText == StartText)
        AltStartText = ZTWString();
    if (FirstEndText == EndText)
        FirstEndText = ZTWString();
    if (AltEndText == EndText)
        AltEndText = ZTWString();
    if (PrefixText == ZTWString(u"<>"))
        PrefixText = ZTWString();
    for (int32_t i = 0; i < GetFieldCount(); ++i)
        GetField(i)->Normalize();
}

int32_t TabTxtLineFormat3::HasFontScale() const {
    for (int32_t i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->MinFontScale != 0.0)
            return 1;
    return 0;
}

int32_t TabTxtLineFormat3::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing only empties and returns 0");
    // Hold the line-wide separators of an older stream until all fields are known, as their tags
    // may come before the fields they apply to.
    TabTxtFldSep3 oldFieldSep;
    TabTxtFldSep3 oldBlockSep;
    // Becomes true on the block separator flag or the body line flag. WriteValues puts out both
    // without a condition, so a stream it completed is never taken for an older one.
    bool current = false;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case linetag::kRowKind:
            member = reader.ReadLong(RowKind);
            break;
        case linetag::kLineId:
            member = reader.ReadLong(LineId);
            break;
        case linetag::kFirstStart:
            member = reader.ReadWString(FirstStartText);
            break;
        case linetag::kStart:
            member = reader.ReadWString(StartText);
            break;
        case linetag::kAltStart:
            member = reader.ReadWString(AltStartText);
            break;
        case linetag::kPrefix:
            member = reader.ReadWString(PrefixText);
            break;
        case linetag::kFirstEnd:
            member = reader.ReadWString(FirstEndText);
            break;
        case linetag::kEnd:
            member = reader.ReadWString(EndText);
            break;
        case linetag::kAltEnd:
            member = reader.ReadWString(AltEndText);
            break;
        case linetag::kTrailing:
            member = reader.ReadWString(TrailingText);
            break;
        case linetag::kTab:
            member = tabtxtstream::ReadTab(reader, Tabs);
            break;
        case linetag::kLineEnd: {
            int16_t unit = 0;
            member = reader.ReadShort(unit);
            if (member == 0)
                LineEndChar = static_cast<char16_t>(static_cast<uint16_t>(unit));
            break;
        }
        case linetag::kBlockSepFlag:
            current = true;
            member = tabtxtstream::ReadShortFlag(reader, BlockSepFlag, false);
            break;
        case linetag::kBodyLine:
            current = true;
            member = tabtxtstream::ReadShortFlag(reader, BodyLineFlag, false);
            break;
        case linetag::kField:
            // The callback appends each field as it is read, so Fields keeps the order of the
            // stream; the step for the older block separator relies on which field is last.
            member = reader.ReadNewStruct(new (std::nothrow) TabTxtFldFormat3,
                                          [&](TabTxtFldFormat3 *field) { return AddField(field); });
            break;
        case linetag::kOldFieldSepText:
            member = reader.ReadWString(oldFieldSep.Text);
            break;
        case linetag::kOldFieldSepTab:
            member = tabtxtstream::ReadTab(reader, oldFieldSep.Tabs);
            break;
        case linetag::kOldBlockSepText:
        case linetag::kOldBlockSepTab:
            // Older streams have no flag of their own for this; the mere presence of a block
            // separator tag sets it.
            BlockSepFlag = 1;
            member = id == linetag::kOldBlockSepText ? reader.ReadWString(oldBlockSep.Text)
                                                     : tabtxtstream::ReadTab(reader, oldBlockSep.Tabs);
            break;
        default:
            member =
                id >= linetag::kFirstSkipped && id <= linetag::kLastSkipped ? reader.SkipValue() : ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    // The conversion runs when the loop ends with 1; any other result goes straight back to the
    // caller, as does a current stream.
    if (rc != 1 || current)
        return rc;
    // An older stream: its one field separator becomes every field's default, its block
    // separator follows the last field when another block comes after it.
    for (int32_t i = 0; i < GetFieldCount(); ++i) {
        TabTxtFldFormat3 *field = GetField(i);
        // A field that brought separators of its own keeps them unchanged. The added one has
        // following field id 0 from its constructor, which FindSep takes as the default.
        if (field->Separators.GetCount() == 0 && field->Separators.Add(oldFieldSep) != 0)
            return ZTErr::ALLOCERR;
    }
    // Done after the loop above, because a block separator added earlier would make the last field
    // look as if it had its own separators and cost it the default. With two fields, the first
    // ends with one entry and the second with two, for ids 0 and -2.
    if ((!oldBlockSep.Text.IsEmpty() || oldBlockSep.Tabs.GetCount() > 0) && GetFieldCount() > 0) {
        oldBlockSep.FollowingFieldId = TabTxtFldSep3::kLastOfBlock;
        if (GetField(GetFieldCount() - 1)->Separators.Add(oldBlockSep) != 0)
            return ZTErr::ALLOCERR;
    }
    return rc;
}

int32_t TabTxtLineFormat3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(linetag::kLineId, LineId);
    if (rc == 0)
        rc = writer.WriteLong(linetag::kRowKind, RowKind);
    // Pairs each tag with a reference to its text, so nothing is copied and one loop can write
    // them all. A new text member needs an entry here as well as a case in ReadValues and a place
    // in Clear and Assign.
    const struct {
        int16_t id;
        const ZTWString &text;
    } texts[] = {
        {linetag::kFirstStart, FirstStartText}, {linetag::kStart, StartText},      {linetag::kAltStart, AltStartText},
        {linetag::kFirstEnd, FirstEndText},     {linetag::kEnd, EndText},          {linetag::kAltEnd, AltEndText},
        {linetag::kPrefix, PrefixText},         {linetag::kTrailing, TrailingText}};
    for (const auto &text : texts)
        if (rc == 0 && !text.text.IsEmpty())
            rc = writer.WriteWString(static_cast<uint16_t>(text.id), text.text);
    // Written even when 0, because the presence of this tag tells the reader that the stream is a
    // current one.
    if (rc == 0)
        rc = writer.WriteShort(linetag::kBlockSepFlag, static_cast<int16_t>(BlockSepFlag));
    // The character travels as a signed 16-bit value and the reader turns it back through
    // uint16_t: 0xE000 is stored as -8192 and returns as 0xE000.
    if (rc == 0)
        rc = writer.WriteShort(linetag::kLineEnd, static_cast<int16_t>(LineEndChar));
    if (rc == 0)
        rc = writer.WriteShort(linetag::kBodyLine, static_cast<int16_t>(BodyLineFlag));
    if (rc == 0)
        rc = tabtxtstream::WriteTabs(writer, linetag::kTab, Tabs);
    for (int32_t i = 0; rc == 0 && i < GetFieldCount(); ++i)
        rc = writer.WriteStruct(linetag::kField, *GetField(i));
    return rc;
}
