/*
 * Stores one separator, its text and tab stops, together with the field or line it is meant to
 * precede. The copy constructor and the assignment operator both go through Assign and drop its
 * result, so code that must notice a failed tab copy has to call Assign itself. Reading clears
 * first and then fills members by tag.
 */
#include "tables/format/TabTxtFldSep3.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabTxtStream.h"

namespace septag {
// These ids count within this record alone; TabTxtLineFormat3 uses 121 to 124 for other members.
enum : int16_t { kFollowingField = 121, kText = 122, kTab = 123, kFollowingLine = 124, kLastSkipped = 127 };
} // namespace septag

TabTxtFldSep3::TabTxtFldSep3() = default;

TabTxtFldSep3::TabTxtFldSep3(const TabTxtFldSep3 &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TabTxtFldSep3 &TabTxtFldSep3::operator=(const TabTxtFldSep3 &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

TabTxtFldSep3::~TabTxtFldSep3() = default;

int32_t TabTxtFldSep3::Clear() {
    FollowingFieldId = kAnyField;
    FollowingLineId = 0;
    Text = ZTWString();
    Tabs.SetSize(0);
    return 0;
}

int32_t TabTxtFldSep3::Assign(const TabTxtFldSep3 &other) {
    if (&other == this)
        return 0;
    FollowingFieldId = other.FollowingFieldId;
    FollowingLineId = other.FollowingLineId;
    Text = other.Text;
    // The tab stops come last because their copy is the step that reports an error; the ids and
    // the text are already set by then.
    return Tabs.CopyFrom(other.Tabs);
}

int32_t TabTxtFldSep3::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing only empties and returns 0");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case septag::kFollowingField:
            member = reader.ReadLong(FollowingFieldId);
            break;
        case septag::kText:
            member = reader.ReadWString(Text);
            break;
        case septag::kTab:
            // Called once for each tab tag, with the same array each time.
            member = tabtxtstream::ReadTab(reader, Tabs);
            break;
        case septag::kFollowingLine:
            member = reader.ReadLong(FollowingLineId);
            break;
        default:
            member =
                id > septag::kFollowingLine && id <= septag::kLastSkipped ? reader.SkipValue() : ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    return rc;
}

int32_t TabTxtFldSep3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(septag::kFollowingField, FollowingFieldId);
    // An empty text is left out of the stream. ReadValues gives the same result without the tag,
    // since Clear has already emptied Text.
    if (rc == 0 && !Text.IsEmpty())
        rc = writer.WriteWString(septag::kText, Text);
    if (rc == 0)
        rc = tabtxtstream::WriteTabs(writer, septag::kTab, Tabs);
    if (rc == 0)
        rc = writer.WriteLong(septag::kFollowingLine, FollowingLineId);
    return rc;
}
