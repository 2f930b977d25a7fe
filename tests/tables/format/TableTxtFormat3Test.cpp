/*
 * Pins down the stored form and the behaviour of text table formats, in which a format holds
 * lines, a line holds fields and a field holds separators with tab stops. The helpers Tab, Sep,
 * Field and Line build these parts from the inside out, and Fill joins them into one format shared
 * by the tests for writing, reading and copying. The remaining tests cover older tags, lookups
 * with their fallbacks, field settings and Normalize. Lines and fields are handed on as raw
 * pointers through AddLine and AddField, while separators and tabs are added by value.
 */
#include "tables/format/TableTxtFormat3.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtFldSettings.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tests/tables/matrix/MatrixStreams.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TableTxtFormat3Test {

using matrixstreams::MemberIds;
using matrixstreams::Members;
using matrixstreams::ReadFrom;
using matrixstreams::WrittenBy;

using testsupport::W;

// Takes the position first, while Set wants the alignment first; both are numbers, so swapped
// arguments would compile.
IxTextTabulator Tab(double position, uint16_t alignment) {
    IxTextTabulator tab;
    tab.Set(alignment, IxTextTabulator::kDefaultAlignChar, ZTWString(), position, 0);
    return tab;
}

// Following field 0 makes the default separator, the one FindSep falls back on. The tests also use
// -1 and -2, which are not ids of any field built here.
TabTxtFldSep3 Sep(int32_t followingField, int32_t followingLine, const char16_t *text) {
    TabTxtFldSep3 sep;
    sep.FollowingFieldId = followingField;
    sep.FollowingLineId = followingLine;
    sep.Text = W(text);
    return sep;
}

// Returns a bare pointer for the caller to pass to AddField. It checks with EXPECT because gtest's
// ASSERT macros work only in functions that return void.
TabTxtFldFormat3 *Field(int32_t fieldId, int32_t lineId, std::vector<TabTxtFldSep3> seps = {}) {
    auto *field = new TabTxtFldFormat3;
    field->FieldId = fieldId;
    field->LineId = lineId;
    for (const TabTxtFldSep3 &sep : seps)
        EXPECT_EQ(0, field->Separators.Add(sep));
    return field;
}

TabTxtLineFormat3 *Line(int32_t lineId, int32_t rowKind, std::vector<TabTxtFldFormat3 *> fields, int32_t body = 0) {
    auto *line = new TabTxtLineFormat3;
    line->LineId = lineId;
    line->RowKind = rowKind;
    line->BodyLineFlag = body;
    for (TabTxtFldFormat3 *field : fields)
        EXPECT_EQ(0, line->AddField(field));
    return line;
}

// A learned format as the creator meets it: a head line and a body line with separators.
void Fill(TableTxtFormat3 &format) {
    // The layout word and the free space get values other than those of an empty format, whose
    // layout word is 1, so a member lost in storing is noticed.
    format.LayoutWord = 0x10002;
    format.MinFreeSpace = 12.5;
    format.HeadText = W(u"<aic:ps>Head");
    TabTxtLineFormat3 *head = Line(0x100, 1, {Field(7, 0x100, {Sep(0, 0, u"\t")})});
    head->StartText = W(u"<aic:pstyle:Head>");
    head->LineEndChar = 13;
    // A failing ASSERT leaves Fill but not the test that called it, which then goes on with a
    // half-filled format.
    ASSERT_EQ(0, format.AddLine(head));
    TabTxtLineFormat3 *body =
        Line(0x200, 2, {Field(7, 0x200, {Sep(8, 0x200, u"\t"), Sep(-1, 0, u"")}), Field(8, 0x201)}, 1);
    body->FirstStartText = W(u"<aic:cs>");
    body->StartText = W(u"<aic:ps>");
    body->AltStartText = W(u"<aic:ps:alt>");
    body->EndText = W(u"</aic:ps>");
    body->PrefixText = W(u"\t");
    body->TrailingText = W(u"~");
    body->LineEndChar = 10;
    ASSERT_EQ(0, body->Tabs.Add(Tab(72.0, 1)));
    ASSERT_EQ(0, body->Tabs.Add(Tab(144.5, 2)));
    body->GetField(0)->ValueSeparator = W(u", ");
    body->GetField(0)->FlexibleWidth = 1;
    body->GetField(1)->MinFontScale = 0.75;
    // Sep makes separators without tabs, so the stop is added through the field's own array;
    // changing the local value passed to Field would not reach it.
    ASSERT_EQ(0, body->GetField(0)->Separators[0].Tabs.Add(Tab(200.0, 3)));
    ASSERT_EQ(0, format.AddLine(body));
}

TEST(TableTxtFormat3, WritesItsTagsInTheirOrderAndKinds) {
    // Members left alone here, such as the end text and the prefix, are empty and must not appear
    // in the bytes.
    TabTxtLineFormat3 line;
    line.LineId = 5;
    line.RowKind = 2;
    line.StartText = W(u"<a>");
    line.TrailingText = W(u"~");
    line.LineEndChar = 13;
    line.BodyLineFlag = 1;
    ASSERT_EQ(0, line.Tabs.Add(Tab(36.0, 1)));
    ASSERT_EQ(0, line.AddField(Field(9, 5, {Sep(-1, 0, u"")})));
    // The tab, separator and field are built a second time so that the expected bytes can be
    // written without using the line under test.
    IxTextTabulator tab = Tab(36.0, 1);
    TabTxtFldSep3 sep = Sep(-1, 0, u"");
    TabTxtFldFormat3 field;
    field.FieldId = 9;
    field.LineId = 5;
    ASSERT_EQ(0, field.Separators.Add(sep));
    // Empty texts of a line and a separator are left out; everything else is written.
    const std::string expected = Members([&](ZTTagWriter &w) {
        (void)w.WriteLong(135, 5);
        (void)w.WriteLong(121, 2);
        (void)w.WriteWString(123, W(u"<a>"));
        (void)w.WriteWString(139, W(u"~"));
        (void)w.WriteShort(133, 0);
        (void)w.WriteShort(132, 13);
        (void)w.WriteShort(134, 1);
        (void)w.WriteStruct(128, tab);
        (void)w.WriteStruct(131, field);
    });
    EXPECT_EQ(tagtest::Hex(expected), tagtest::Hex(WrittenBy(line)));
    // The field has no texts set, and the separator below writes only 121 and 124, without its
    // empty text. Id 121 also occurs in a line with another meaning, so ids count only within
    // their record.
    EXPECT_EQ((std::vector<int>{21, 23, 24, 29, 27, 28}), MemberIds(WrittenBy(field)));
    EXPECT_EQ((std::vector<int>{121, 124}), MemberIds(WrittenBy(sep)));

    TableTxtFormat3 format;
    Fill(format);
    // The two lines come last, as 32 twice. Id 34 is the foot text, which Fill never sets, so the
    // format writes its own texts even when they are empty.
    EXPECT_EQ((std::vector<int>{31, 36, 33, 34, 32, 32}), MemberIds(WrittenBy(format)));
}

TEST(TableTxtFormat3, ReadsBackWhatItWritesByteForByte) {
    TableTxtFormat3 format;
    Fill(format);
    const std::string bytes = WrittenBy(format);
    TableTxtFormat3 back;
    ASSERT_EQ(0, ReadFrom(back, bytes));
    EXPECT_EQ(tagtest::Hex(bytes), tagtest::Hex(WrittenBy(back)));
    ASSERT_EQ(2, back.GetLineCount());
    // The body line was added second and is the one with the most members set, so it is the one
    // looked at in detail.
    const TabTxtLineFormat3 *body = back.GetLine(1);
    EXPECT_EQ(0x10002, back.LayoutWord);
    EXPECT_DOUBLE_EQ(12.5, back.MinFreeSpace);
    EXPECT_EQ(W(u"<aic:ps:alt>"), body->AltStartText);
    EXPECT_EQ(u'\n', body->LineEndChar);
    ASSERT_EQ(2, body->Tabs.GetCount());
    EXPECT_EQ(Tab(144.5, 2), body->Tabs[1]);
    ASSERT_EQ(2, body->GetFieldCount());
    EXPECT_DOUBLE_EQ(0.75, body->GetField(1)->MinFontScale);
    ASSERT_EQ(2, body->GetField(0)->Separators.GetCount());
    EXPECT_EQ(Tab(200.0, 3), body->GetField(0)->Separators[0].Tabs[0]);
    // This separator has no text and so no text tag in the stream, yet it must come back as an
    // element of its own.
    EXPECT_EQ(-1, body->GetField(0)->Separators[1].FollowingFieldId);
    // A field's line id survives storing, so fields of one id at two line ids stay apart.
    EXPECT_EQ(0x201, body->GetField(1)->LineId);
    // There is no field 99, so the lookup falls back on the line id 0x201 and finds field 8.
    EXPECT_EQ(body->GetField(1), body->FindField(99, 0x201));
}

TEST(TableTxtFormat3, OlderSeparatorTagsBecomeSeparatorsOfTheFields) {
    IxTextTabulator tab = Tab(50.0, 0);
    TabTxtFldFormat3 first;
    first.FieldId = 1;
    TabTxtFldFormat3 second;
    second.FieldId = 2;
    // In this older form the separators belong to the line: 126 is the text between fields, 129 a
    // tab stop for it and 127 the text after the last field. The two fields carry none of their
    // own.
    const std::string old = Members([&](ZTTagWriter &w) {
        (void)w.WriteLong(135, 3);
        (void)w.WriteWString(126, W(u"\t"));
        (void)w.WriteStruct(129, tab);
        (void)w.WriteWString(127, W(u"\t\t"));
        (void)w.WriteStruct(131, first);
        (void)w.WriteStruct(131, second);
    });
    TabTxtLineFormat3 line;
    ASSERT_EQ(0, ReadFrom(line, old));
    // The flag is set although no tag in the stream gave it; it comes from the 127 text.
    EXPECT_EQ(1, line.BlockSepFlag);
    ASSERT_EQ(2, line.GetFieldCount());
    // The text and the tab stop are copied into both fields as a separator with following field 0,
    // the default one.
    for (int32_t f = 0; f < 2; ++f) {
        const TabTxtFldSep3 &sep = line.GetField(f)->Separators[0];
        EXPECT_EQ(0, sep.FollowingFieldId) << f;
        EXPECT_EQ(W(u"\t"), sep.Text) << f;
        ASSERT_EQ(1, sep.Tabs.GetCount()) << f;
        EXPECT_EQ(tab, sep.Tabs[0]) << f;
    }
    // Only the last field gets the second separator, marked by following field -2.
    EXPECT_EQ(1, line.GetField(0)->Separators.GetCount());
    ASSERT_EQ(2, line.GetField(1)->Separators.GetCount());
    EXPECT_EQ(-2, line.GetField(1)->Separators[1].FollowingFieldId);
    EXPECT_EQ(W(u"\t\t"), line.GetField(1)->Separators[1].Text);

    // A stream of the current form is not converted, whatever older tags it also holds.
    for (int16_t current : {133, 134}) {
        // The older text comes before the tag that marks the current form, so the choice cannot be
        // made while reading 126. The mere presence of 133 or 134 decides, since the value written
        // is 0.
        const std::string mixed = Members([&](ZTTagWriter &w) {
            (void)w.WriteWString(126, W(u"\t"));
            (void)w.WriteShort(static_cast<uint16_t>(current), 0);
            (void)w.WriteStruct(131, first);
        });
        TabTxtLineFormat3 kept;
        ASSERT_EQ(0, ReadFrom(kept, mixed)) << current;
        ASSERT_EQ(1, kept.GetFieldCount()) << current;
        EXPECT_EQ(0, kept.GetField(0)->Separators.GetCount()) << current;
    }
}

TEST(TableTxtFormat3, OlderValuesSkippedTagsAndForeignTags) {
    // 16.16 fixed-point forms of the free space and the font scale, the old default separator.
    const std::string fieldBytes = Members([&](ZTTagWriter &w) {
        (void)w.WriteLong(21, 4);
        (void)w.WriteLong(25, 0xC000);
        (void)w.WriteShort(24, 7);
        (void)w.WriteWString(22, W(u";"));
        (void)w.WriteLong(30, 1);
    });
    TabTxtFldFormat3 field;
    ASSERT_EQ(0, ReadFrom(field, fieldBytes));
    // 0xC000 is 49152, and 49152 / 65536 gives 0.75.
    EXPECT_DOUBLE_EQ(0.75, field.MinFontScale);
    // The stream holds 7, but the flag is stored as 1.
    EXPECT_EQ(1, field.FlexibleWidth);
    ASSERT_EQ(1, field.Separators.GetCount());
    EXPECT_EQ(W(u";"), field.Separators[0].Text);

    const std::string formatBytes = Members([&](ZTTagWriter &w) {
        (void)w.WriteLong(35, 0x28000);
        (void)w.WriteLong(38, 5);
        (void)w.WriteWString(34, W(u"foot"));
    });
    TableTxtFormat3 format;
    ASSERT_EQ(0, ReadFrom(format, formatBytes));
    // 0x28000 is 163840, and 163840 / 65536 gives 2.5. Tag 38 in the same stream is skipped
    // without an error.
    EXPECT_DOUBLE_EQ(2.5, format.MinFreeSpace);
    EXPECT_EQ(W(u"foot"), format.FootText);
    // The stream has no layout word, so the default of 1 remains.
    EXPECT_EQ(1, format.LayoutWord);

    struct Foreign {
        const char *record;
        ZTStruct *value;
        uint16_t tag;
    };
    TabTxtLineFormat3 line;
    TabTxtFldSep3 sep;
    // One tag outside the range of each record. Tag 128 holds a tab in a line but is foreign to a
    // separator, which shows again that ids are judged per record.
    const std::vector<Foreign> foreign = {
        {"format", &format, 40}, {"line", &line, 146}, {"field", &field, 33}, {"separator", &sep, 128}};
    for (const Foreign &f : foreign)
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT,
                  ReadFrom(*f.value, Members([&](ZTTagWriter &w) { (void)w.WriteLong(f.tag, 1); })))
            << f.record;
}

TEST(TableTxtFormat3, LookupsOfLinesFieldsAndSeparators) {
    TableTxtFormat3 format;
    EXPECT_EQ(nullptr, format.FindLine(1, 1));
    TabTxtLineFormat3 *a = Line(10, 1, {});
    TabTxtLineFormat3 *b = Line(20, 2, {});
    TabTxtLineFormat3 *c = Line(30, 2, {});
    ASSERT_EQ(0, format.AddLine(a));
    ASSERT_EQ(0, format.AddLine(b));
    ASSERT_EQ(0, format.AddLine(c));
    // A matching line id wins even though the row kind asked for is 1 and the line is of kind 2.
    EXPECT_EQ(b, format.FindLine(20, 1));
    EXPECT_EQ(c, format.FindLine(99, 2)) << "the last of the row kind";
    EXPECT_EQ(nullptr, format.FindLine(99, 3));

    TabTxtLineFormat3 line;
    TabTxtFldFormat3 *f1 = Field(1, 5);
    TabTxtFldFormat3 *f2 = Field(2, 6);
    TabTxtFldFormat3 *f3 = Field(3, 6);
    for (TabTxtFldFormat3 *f : {f1, f2, f3})
        ASSERT_EQ(0, line.AddField(f));
    // The field id goes first: field 2 is found although line id 5 belongs to field 1.
    EXPECT_EQ(f2, line.FindField(2, 5));
    // Without a matching field id, the last field of the line id is taken, so field 3 and not
    // field 2.
    EXPECT_EQ(f3, line.FindField(9, 6));
    EXPECT_EQ(nullptr, line.FindField(9, 0));

    TabTxtFldFormat3 field;
    for (const TabTxtFldSep3 &sep :
         {Sep(0, 0, u"default"), Sep(4, 7, u"line 7"), Sep(5, 0, u"field 5"), Sep(6, 7, u"later line 7")})
        ASSERT_EQ(0, field.Separators.Add(sep));
    struct Case {
        int32_t followingField;
        int32_t followingLine;
        const char16_t *expected;
    };
    for (const Case &c : {Case{5, 7, u"field 5"}, Case{9, 7, u"later line 7"}, Case{9, 8, u"default"},
                          Case{9, 0, u"default"}, Case{0, 7, u"default"}}) {
        const TabTxtFldSep3 *found = field.FindSep(c.followingField, c.followingLine);
        ASSERT_NE(nullptr, found) << c.followingField << "/" << c.followingLine;
        EXPECT_EQ(W(c.expected), found->Text) << c.followingField << "/" << c.followingLine;
    }
    TabTxtFldFormat3 noDefault;
    ASSERT_EQ(0, noDefault.Separators.Add(Sep(4, 7, u"x")));
    EXPECT_EQ(nullptr, noDefault.FindSep(9, 8));
}

TEST(TableTxtFormat3, FieldSettingsFollowTheBodyLinesAndTheRunningTextBit) {
    TableTxtFormat3 format;
    ASSERT_EQ(0, format.AddLine(Line(1, 1, {Field(7, 1), Field(8, 1)}, 0)));
    ASSERT_EQ(0, format.AddLine(Line(2, 2, {Field(8, 2), Field(9, 2)}, 1)));
    ZTKeyArr ids;
    ASSERT_EQ(0, format.GetFieldIds(ids));
    // Field 8 is in both lines but is listed once, and the ids keep the order in which the fields
    // are first met.
    ASSERT_EQ(3, ids.GetCount());
    EXPECT_EQ(7, ids.GetAt(0));
    EXPECT_EQ(8, ids.GetAt(1));
    EXPECT_EQ(9, ids.GetAt(2));
    // Field 7 is only in a line that is not a body line, while field 8 is also in one that is.
    EXPECT_EQ(0, format.IsFlexibleAllowed(7));
    EXPECT_EQ(1, format.IsFlexibleAllowed(8));

    // Field 8's first line is not a body line: flexible width is refused there and the body
    // line keeps its own.
    format.SetFieldSettings(8, TabTxtFldSettings{1, 0.8});
    format.SetFieldSettings(9, TabTxtFldSettings{1, 0.0});
    // Starts with values no field has, so the check shows that both members were overwritten.
    TabTxtFldSettings got{5, 5.0};
    format.GetFieldSettings(8, got);
    // The answer comes from the first line holding field 8, where the width was refused but the
    // font scale of 0.8 was taken.
    EXPECT_EQ(0, got.FlexibleWidth);
    EXPECT_DOUBLE_EQ(0.8, got.MinFontScale);
    EXPECT_EQ(0, format.GetLine(1)->FindField(8, 0)->FlexibleWidth);
    // The flexible width comes from field 9 and the font scale from field 8, so neither check
    // would pass with one of the two calls above missing.
    EXPECT_EQ(1, format.HasFlexibleField());
    EXPECT_EQ(1, format.HasFontScale());
    TabTxtFldSettings untouched{3, 0.3};
    // For an unknown field the caller's values stay as they were, so they can serve as defaults.
    format.GetFieldSettings(42, untouched);
    EXPECT_EQ(3, untouched.FlexibleWidth);

    TableTxtFormat3 copy;
    ASSERT_EQ(0, copy.AddLine(Line(2, 2, {Field(9, 2)}, 1)));
    format.MinFreeSpace = 4.0;
    // The target has only field 9: the settings of 7 and 8 find no place and are no error. The
    // free space of the format is copied along.
    ASSERT_EQ(0, copy.CopyFieldSettings(format));
    EXPECT_DOUBLE_EQ(4.0, copy.MinFreeSpace);
    EXPECT_EQ(1, copy.GetLine(0)->GetField(0)->FlexibleWidth);

    // A running-text format holds lines but answers as if it had no fields.
    format.LayoutWord |= TableTxtFormat3::kRunningText;
    // The array still holds three ids from the earlier call, so the call empties it before filling
    // it.
    ASSERT_EQ(0, format.GetFieldIds(ids));
    EXPECT_EQ(0, ids.GetCount());
    TabTxtFldSettings zeroed{3, 0.3};
    // Unlike an unknown field, which leaves the values alone, a running-text format sets them to
    // zero.
    format.GetFieldSettings(8, zeroed);
    EXPECT_EQ(0, zeroed.FlexibleWidth);
    EXPECT_DOUBLE_EQ(0.0, zeroed.MinFontScale);
    EXPECT_EQ(0, format.HasFlexibleField());
    EXPECT_EQ(0, format.IsFlexibleAllowed(8));
}

TEST(TableTxtFormat3, NormalizeAssignAndClear) {
    TabTxtLineFormat3 line;
    line.FirstStartText = W(u"<f>");
    line.FirstEndText = W(u"</f>");
    line.AltStartText = W(u"<f>");
    line.AltEndText = W(u"</alt>");
    line.PrefixText = W(u"<>");
    ASSERT_EQ(0, line.AddField(Field(1, 0)));
    line.GetField(0)->ValueSeparator = W(u"<>");
    // The first line's texts have to move before the alternate ones are compared. StartText
    // becomes "<f>" and AltStartText equals it and is emptied; compared earlier, with StartText
    // still empty, it would have stayed. A text of just "<>" counts as empty.
    line.Normalize();
    // The first line's texts serve every line; copies equal to the ordinary texts go.
    EXPECT_EQ(W(u"<f>"), line.StartText);
    EXPECT_EQ(W(u"</f>"), line.EndText);
    EXPECT_TRUE(line.FirstStartText.IsEmpty());
    EXPECT_TRUE(line.FirstEndText.IsEmpty());
    EXPECT_TRUE(line.AltStartText.IsEmpty());
    EXPECT_EQ(W(u"</alt>"), line.AltEndText);
    EXPECT_TRUE(line.PrefixText.IsEmpty());
    EXPECT_TRUE(line.GetField(0)->ValueSeparator.IsEmpty());

    TableTxtFormat3 format;
    Fill(format);
    TableTxtFormat3 copy(format);
    EXPECT_EQ(tagtest::Hex(WrittenBy(format)), tagtest::Hex(WrittenBy(copy)));
    // Equal bytes alone would not show a deep copy. The fields must be different objects, and the
    // change made next must not reach the copy.
    ASSERT_NE(format.GetLine(1)->GetField(0), copy.GetLine(1)->GetField(0));
    format.GetLine(1)->GetField(0)->Separators[0].Text = W(u"changed");
    EXPECT_EQ(W(u"\t"), copy.GetLine(1)->GetField(0)->Separators[0].Text);

    EXPECT_FALSE(copy.IsEmpty());
    ASSERT_EQ(0, copy.Clear());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(0, copy.GetLineCount());
    // An empty format has a layout word of 1, so Clear restores the default rather than zero.
    EXPECT_EQ(1, copy.LayoutWord);
    EXPECT_TRUE(copy.HeadText.IsEmpty());
    // The array stays after a clear: adding goes on in it.
    ASSERT_EQ(0, copy.AddLine(Line(1, 1, {})));
    EXPECT_EQ(1, copy.GetLineCount());
}

} // namespace TableTxtFormat3Test
