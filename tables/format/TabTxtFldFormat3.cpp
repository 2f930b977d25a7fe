/*
 * Keeps how one field of a text table line is written: the text between its values, its fitting
 * settings and the separators that may follow it. FindSep chooses among the separators by what
 * comes next, in steps from the exact field to the default. Reading clears the record and then
 * accepts both current tags and older ones; the older separator tags are folded into the default
 * separator, so the lookup needs no case for them. Writing puts out the current tags.
 */
#include "tables/format/TabTxtFldFormat3.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtStream.h"

namespace fldtag {
enum : int16_t {
    kFieldId = 21,
    kOldSepText = 22,
    kValueSeparator = 23,
    kFlexible = 24,
    kOldFontScale = 25,
    kOldSepTab = 26,
    kSeparator = 27,
    kLineId = 28,
    kFontScale = 29,
    kLastSkipped = 32,
};
} // namespace fldtag

TabTxtFldFormat3::TabTxtFldFormat3() = default;

TabTxtFldFormat3::~TabTxtFldFormat3() = default;

int32_t TabTxtFldFormat3::Clear() {
    FieldId = -1;
    LineId = 0;
    ValueSeparator = ZTWString();
    FlexibleWidth = 0;
    MinFontScale = 0.0;
    Separators.SetSize(0);
    return 0;
}

int32_t TabTxtFldFormat3::Assign(const TabTxtFldFormat3 &other) {
    if (&other == this)
        return 0;
    FieldId = other.FieldId;
    LineId = other.LineId;
    ValueSeparator = other.ValueSeparator;
    FlexibleWidth = other.FlexibleWidth;
    MinFontScale = other.MinFontScale;
    return Separators.CopyFrom(other.Separators);
}

TabTxtFldSep3 *TabTxtFldFormat3::FindSep(int32_t followingFieldId, int32_t followingLineId) {
    TabTxtFldSep3 *byLine = nullptr;
    TabTxtFldSep3 *byDefault = nullptr;
    for (int32_t i = 0; i < Separators.GetCount(); ++i) {
        TabTxtFldSep3 &sep = Separators[i];
        if (sep.FollowingFieldId == followingFieldId)
            return &sep;
        // A line match is only remembered, because a later entry may still match the field exactly
        // and that one wins. An asked line id of 0 or below matches nothing here, which keeps
        // separators with the cleared line id 0 from being taken as a match.
        if (followingLineId > 0 && sep.FollowingLineId == followingLineId)
            byLine = &sep;
        if (!byDefault && sep.FollowingFieldId == TabTxtFldSep3::kAnyField)
            byDefault = &sep;
    }
    return byLine ? byLine : byDefault;
}

void TabTxtFldFormat3::Normalize() {
    if (ValueSeparator == ZTWString(u"<>"))
        ValueSeparator = ZTWString();
}

// Searches before it appends, so the old text tag and the old tab tag fill the same entry
// whichever comes first. The pointer leads into Separators itself, and what the caller reads
// through it is stored directly.
TabTxtFldSep3 *TabTxtFldFormat3::DefaultSep() {
    for (int32_t i = 0; i < Separators.GetCount(); ++i)
        if (Separators[i].FollowingFieldId == TabTxtFldSep3::kAnyField)
            return &Separators[i];
    if (Separators.Add(TabTxtFldSep3()) != 0)
        return nullptr;
    return &Separators[Separators.GetCount() - 1];
}

int32_t TabTxtFldFormat3::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing only empties and returns 0");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case fldtag::kFieldId:
            member = reader.ReadLong(FieldId);
            break;
        case fldtag::kValueSeparator:
            member = reader.ReadWString(ValueSeparator);
            break;
        case fldtag::kFlexible:
            member = tabtxtstream::ReadShortFlag(reader, FlexibleWidth, true);
            break;
        case fldtag::kFontScale:
            member = reader.ReadDouble(MinFontScale);
            break;
        // The older tag holds the scale in another stored form, so it goes through ReadFixed, yet
        // it lands in the same member as kFontScale. If a stream had both, the later one would
        // stand.
        case fldtag::kOldFontScale:
            member = tabtxtstream::ReadFixed(reader, MinFontScale);
            break;
        case fldtag::kSeparator: {
            TabTxtFldSep3 sep;
            member = reader.ReadStruct(sep);
            if (member == 0)
                member = Separators.Add(sep);
            break;
        }
        case fldtag::kOldSepText:
        case fldtag::kOldSepTab: {
            TabTxtFldSep3 *sep = DefaultSep();
            if (!sep)
                member = ZTErr::ALLOCERR;
            else
                member = id == fldtag::kOldSepText ? reader.ReadWString(sep->Text)
                                                   : tabtxtstream::ReadTab(reader, sep->Tabs);
            break;
        }
        case fldtag::kLineId:
            // Read back, so that a stored format still tells a field's line ids apart.
            member = reader.ReadLong(LineId);
            break;
        default:
            // Ids 21 to 32 without a case, such as 30, are skipped so that reading goes on; 20 or
            // 33 ends with the structure error.
            member = id >= fldtag::kFieldId && id <= fldtag::kLastSkipped ? reader.SkipValue() : ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    return rc;
}

int32_t TabTxtFldFormat3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(fldtag::kFieldId, FieldId);
    if (rc == 0)
        rc = writer.WriteWString(fldtag::kValueSeparator, ValueSeparator);
    if (rc == 0)
        rc = writer.WriteShort(fldtag::kFlexible, static_cast<int16_t>(FlexibleWidth));
    if (rc == 0)
        rc = writer.WriteDouble(fldtag::kFontScale, MinFontScale);
    // Stored in list order, which FindSep depends on: the first match wins for a field or the
    // default, the last for a line.
    for (int32_t i = 0; rc == 0 && i < Separators.GetCount(); ++i)
        rc = writer.WriteStruct(fldtag::kSeparator, Separators[i]);
    if (rc == 0)
        rc = writer.WriteLong(fldtag::kLineId, LineId);
    return rc;
}
