/*
 * Checks how ZentPictTemplates turns a stored criteria text into template rows and back. A text is
 * a run of label, count and value fields; mode 0 goes with the search row and mode 1 with the
 * import row, while the workflow row and the case and used settings travel with both. The fixture
 * starts each of its tests with Reset on a fresh template, and small helpers turn texts, dates and
 * key lists into plain strings for comparison. The later tests cover missing, foreign,
 * locale-written and unreadable texts.
 */
#include "modules/pictures/connectors/ZentPictTemplates.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"
#include "tests/base/core/value/ZTDatumTestEnv.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace zent_pict_templates_test {

using datumtest::DatumEnv;

// Works unit by unit and gives one to four bytes per code point. A high surrogate is taken to be
// followed by its low half; one at the very end of the text goes out alone as three bytes.
std::string Utf8(const ZTWString &w) {
    std::string out;
    for (int32_t i = 0; i < w.GetLength(); ++i) {
        char32_t c = w.GetAt(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < w.GetLength()) {
            // Each half adds ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (w.GetAt(i + 1) - 0xDC00);
            // The low half is used up here; without this step it would be written a second time as
            // a character of its own.
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The four bytes take 3, 6, 6 and 6 bits: U+1F600 becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

ZTWString W(const char16_t *text) {
    return ZTWString(text);
}

// Calendar year and month are shifted to the counting of SetFromTm: 2026, 12 goes in as 126, 11.
// Without a time the value is midnight.
ZTDatum At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    ZTDatum out;
    EXPECT_EQ(out.SetFromTm(y - 1900, mo - 1, d, h, mi, s), 0);
    return out;
}

// A null date gets a word of its own, so it can't be mistaken for a formatted one. The rest is
// compared to the second, in a form made of digits that does not follow the locale.
std::string DateOf(const ZTDatum &d) {
    if (d.IsNull())
        return "null";
    ZTString text;
    d.Format(text, "%Y-%m-%d %H:%M:%S");
    return text.GetText();
}

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        EXPECT_EQ(out.Add(k), 0);
    return out;
}

std::string KeysOf(const ZTKeyArr &keys) {
    std::string out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out += std::to_string(keys.GetAt(i)) + ",";
    return out;
}

// A configured pair of templates, as the connector's configuration leaves them.
class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(t.Reset(), 0); }

    // Every field of the table set in a row, with values that differ from each other and from
    // the defaults.
    static void FillRow(bldData &r) {
        r.bldbezc = W(u"Kettle \u00e4 \U0001F600");
        // A value that looks like a field itself; it survives only if the reader goes by the count
        // and does not search for labels.
        r.bldinfc = W(u"Info:3:abc!");
        r.blderbc = W(u"anna");
        r.bldnlbc = W(u"bert");
        r.blderfd = At(2026, 12, 31, 13, 45, 7);
        r.blddlad = At(2025, 1, 2, 3, 4, 5);
        r.bldvfrd = At(2024, 2, 29, 23, 59, 59);
        r.bldused = At(2030, 6, 1);
        r.bldnvls = 1;
        r.bldbenc = W(u"lock");
        r.bldbtykeyi = 31;
        r.bldhoei = 800;
        r.bldbrei = 1200;
        r.blddeps = 24;
        r.bldaufi = 300;
        r.bldftyc = W(u"JPG");
        r.bldfnmc = W(u"kettle.jpg");
        r.bldvf1c = W(u"one");
        r.bldvf10c = W(u"ten");
        // The flags from here on alternate between 1 and 0, so a value that lands in the
        // neighbouring flag shows up.
        r.bldflas = 1;
        r.bldtmps = 0;
        r.bldcors = 1;
        r.bldspes = 0;
        r.bldhids = 1;
        r.bldbwfs = 0;
        r.blddels = 1;
    }
    // Compares field by field without stopping at the first difference. A field added to FillRow
    // has to be added here too, or the round trip could lose it unnoticed.
    static void ExpectSameRow(const bldData &a, const bldData &b) {
        EXPECT_EQ(Utf8(a.bldbezc), Utf8(b.bldbezc));
        EXPECT_EQ(Utf8(a.bldinfc), Utf8(b.bldinfc));
        EXPECT_EQ(Utf8(a.blderbc), Utf8(b.blderbc));
        EXPECT_EQ(Utf8(a.bldnlbc), Utf8(b.bldnlbc));
        EXPECT_EQ(DateOf(a.blderfd), DateOf(b.blderfd));
        EXPECT_EQ(DateOf(a.blddlad), DateOf(b.blddlad));
        EXPECT_EQ(DateOf(a.bldvfrd), DateOf(b.bldvfrd));
        EXPECT_EQ(DateOf(a.bldused), DateOf(b.bldused));
        EXPECT_EQ(a.bldnvls, b.bldnvls);
        EXPECT_EQ(Utf8(a.bldbenc), Utf8(b.bldbenc));
        EXPECT_EQ(a.bldbtykeyi, b.bldbtykeyi);
        EXPECT_EQ(a.bldhoei, b.bldhoei);
        EXPECT_EQ(a.bldbrei, b.bldbrei);
        EXPECT_EQ(a.blddeps, b.blddeps);
        EXPECT_EQ(a.bldaufi, b.bldaufi);
        EXPECT_EQ(Utf8(a.bldftyc), Utf8(b.bldftyc));
        EXPECT_EQ(Utf8(a.bldfnmc), Utf8(b.bldfnmc));
        EXPECT_EQ(Utf8(a.bldvf1c), Utf8(b.bldvf1c));
        EXPECT_EQ(Utf8(a.bldvf10c), Utf8(b.bldvf10c));
        EXPECT_EQ(a.bldflas, b.bldflas);
        EXPECT_EQ(a.bldtmps, b.bldtmps);
        EXPECT_EQ(a.bldcors, b.bldcors);
        EXPECT_EQ(a.bldspes, b.bldspes);
        EXPECT_EQ(a.bldhids, b.bldhids);
        EXPECT_EQ(a.bldbwfs, b.bldbwfs);
        EXPECT_EQ(a.blddels, b.blddels);
    }

    // Declared before the templates, so it is set up first and taken down last. The German locale
    // gives the ISO dates in the expected texts their point, as they must not follow it.
    DatumEnv env{"de_DE", "UTC"};
    ZentPictTemplates t;
};

TEST_F(TemplatesTest, TheSearchTextIsWrittenFieldByFieldWithCountsInUtf16UnitsAndIsoDates) {
    // The criteria have to be set first: without a search template GetSearchCriteria gives an
    // empty text. The key list comes in through this text, the other values are written straight
    // into the row.
    ASSERT_EQ(t.SetSearchCriteria(W(u"ID:12:ZentPictCon2KeyW:6:12,34,")), 0);
    bldData &r = *t.GetSearchRow();
    // Three letters, a blank and a surrogate pair make six units, hence Name:6 in the text.
    r.bldbezc = W(u"Tee \U0001F600");
    r.blderfd = At(2026, 12, 31, 13, 45, 7);
    r.bldhoei = 800;
    ZTWString text;
    // The emoji counts two units; "Hight:" is spelled as the stored texts have it.
    EXPECT_EQ(Utf8(t.GetSearchCriteria(text)),
              "ID:12:ZentPictCon2Name:6:Tee \U0001F600Dat:19:2026-12-31 13:45:07Inval:1:0Hight:3:800KeyW:6:12,34,"
              "Case:1:0ImLay:1:0Temp:1:0ColC:1:0Locked:1:0Hidden:1:2Color:1:2Used:1:2Deleted:1:0");
}

TEST_F(TemplatesTest, BothTextsRoundTripEveryField) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Writer and reader are separate objects, so what t holds afterwards did not come from the
        // setters below.
        ZentPictTemplates source;
        ASSERT_EQ(source.Reset(), 0);
        ASSERT_EQ(source.SetSearchCriteria(W(u"ID:12:ZentPictCon2KeyW:6:12,34,")), 0);
        bldData &row = mode == 0 ? *source.GetSearchRow() : *source.GetImportRow();
        FillRow(row);
        wobData &w = *source.GetWorkflowRow();
        w.wobabpkeyi = 16100500;
        w.wobstakeys = 16102;
        w.wobzplkeyi = 16100510;
        w.wobdstd = At(2026, 3, 1);
        w.wobdfsd = At(2026, 3, 31);
        source.SetSearchCase(1);
        source.SetSearchUsed(1);
        ASSERT_EQ(source.SetNewPictureKeywords(Keys({12, 34})), 0);
        ASSERT_EQ(source.SetNewPictureReadGroups(Keys({4, 5})), 0);
        ASSERT_EQ(source.SetNewPictureEditGroups(Keys({6})), 0);
        ZTWString text;
        source.FormatCriteria(text, mode);

        ASSERT_EQ(t.ParseCriteria(text, mode), 0);
        const bldData &back = mode == 0 ? *t.GetSearchRow() : *t.GetImportRow();
        ExpectSameRow(row, back);
        EXPECT_EQ(t.GetCase(), 1);
        EXPECT_EQ(t.GetUsed(), 1);
        const wobData &wb = *t.GetWorkflowRow();
        EXPECT_EQ(wb.wobabpkeyi, 16100500);
        EXPECT_EQ(wb.wobstakeys, 16102);
        EXPECT_EQ(wb.wobzplkeyi, 16100510);
        EXPECT_EQ(DateOf(wb.wobdstd), "2026-03-01 00:00:00");
        EXPECT_EQ(DateOf(wb.wobdfsd), "2026-03-31 00:00:00");
        if (mode == 0) {
            EXPECT_EQ(KeysOf(t.GetSearchKeywords()), "12,34,");
        }
        if (mode == 1) {
            ZTKeyArr keys;
            EXPECT_EQ(KeysOf(t.GetNewPictureKeywords(keys)), "12,34,");
            EXPECT_EQ(KeysOf(t.GetNewPictureReadGroups(keys)), "4,5,");
            EXPECT_EQ(KeysOf(t.GetNewPictureEditGroups(keys)), "6,");
        }
        // A second write gives the same text.
        ZTWString again;
        EXPECT_EQ(Utf8(t.FormatCriteria(again, mode)), Utf8(text));
    }
}

TEST_F(TemplatesTest, TheSearchTextKeepsItsDateRangesAndNeverCarriesTheImportFields) {
    // A date without a time is accepted and read as midnight; written back it has the full 19
    // characters instead of 10.
    ASSERT_EQ(t.SetSearchCriteria(W(u"ID:12:ZentPictCon2DatEnd:19:2027-01-02 03:04:05ChgDatEnd:10:2027-02-03")), 0);
    EXPECT_EQ(DateOf(t.GetDatEnd()), "2027-01-02 03:04:05");
    EXPECT_EQ(DateOf(t.GetChgDatEnd()), "2027-02-03 00:00:00");
    // Set so that the groups are there to be written: they must show up in the import text and
    // stay out of the search text.
    ASSERT_EQ(t.SetNewPictureReadGroups(Keys({4})), 0);
    ASSERT_EQ(t.SetNewPictureEditGroups(Keys({5})), 0);
    ZTWString search, import;
    const std::string s = Utf8(t.GetSearchCriteria(search));
    EXPECT_NE(s.find("DatEnd:19:2027-01-02 03:04:05ChgDatEnd:19:2027-02-03 00:00:00"), std::string::npos) << s;
    EXPECT_EQ(s.find("WorkGroups"), std::string::npos) << s;
    EXPECT_EQ(s.find("Sims:"), std::string::npos) << s;
    const std::string i = Utf8(t.GetNewPictureData(import));
    EXPECT_NE(i.find("WorkGroups:2:4,WorkGroupsEdit:2:5,"), std::string::npos) << i;
    EXPECT_NE(i.find("Sims:1:0"), std::string::npos) << i;
}

TEST_F(TemplatesTest, FieldsAreTakenByTheirCountsOnlyAtTheStartOfTheText) {
    const struct {
        const char16_t *text;
        const char *label;
        const char *value;
        const char *rest;
    } cases[] = {
        {u"KeyW:6:12,34,Case:1:0", "KeyW:", "12,34,", "Case:1:0"},
        {u"Name:11:Info:3:abc!Info:1:x", "Name:", "Info:3:abc!", "Info:1:x"},
        // Another field first: nothing is taken and the text stays.
        {u"Info:1:xName:1:y", "Name:", "", "Info:1:xName:1:y"},
        // A count beyond the text takes what is there.
        {u"Name:9:abc", "Name:", "abc", ""},
        {u"Name:3", "Name:", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // TakeCriteriaField cuts the field it returns off the front of this text, so the value and
        // what is left are checked together. In the second case the count 11 spans Info:3:abc! and
        // leaves the real Info field in place.
        ZTWString text(c.text);
        EXPECT_EQ(Utf8(ZentPictTemplates::TakeCriteriaField(text, c.label)), c.value);
        EXPECT_EQ(Utf8(text), c.rest);
    }
    // A key list reads up to each comma; text after the last one is ignored.
    ASSERT_EQ(t.ParseCriteria(W(u"ID:12:ZentPictCon2KeyW:5:12,34"), 0), 0);
    EXPECT_EQ(KeysOf(t.GetSearchKeywords()), "12,");
    // The same object reads again: the new keys replace the 12 from before and are not added to
    // it.
    ASSERT_EQ(t.ParseCriteria(W(u"ID:12:ZentPictCon2KeyW:6:12,34,"), 0), 0);
    EXPECT_EQ(KeysOf(t.GetSearchKeywords()), "12,34,");
}

TEST_F(TemplatesTest, AnEmptySearchTextLeavesAClearedRowThatAsksForAnyFlag) {
    // Fills name, key list and workflow first, so the empty text below has something to clear.
    ASSERT_EQ(t.SetSearchCriteria(W(u"ID:12:ZentPictCon2Name:1:xKeyW:2:7,WfWorkflow:1:5")), 0);
    ASSERT_EQ(t.SetSearchCriteria(ZTWString()), 0);
    const bldData &r = *t.GetSearchRow();
    EXPECT_TRUE(r.bldbezc.IsEmpty());
    // An empty text differs from one that merely lacks the flags: with only a key list given, the
    // search text above shows Inval, ImLay, Temp, ColC and Locked as 0 and just Hidden and Color
    // as 2.
    for (int16_t flag : {r.bldflas, r.bldtmps, r.bldcors, r.bldnvls, r.bldspes, r.bldhids, r.bldbwfs})
        EXPECT_EQ(flag, ZentPictTemplates::kAny);
    EXPECT_EQ(r.blddels, 0);
    EXPECT_EQ(t.GetSearchKeywords().GetCount(), 0);
    EXPECT_EQ(t.GetCase(), 0);
    EXPECT_TRUE(t.GetDatEnd().IsNull());
    EXPECT_TRUE(t.GetChgDatEnd().IsNull());
    EXPECT_EQ(t.GetWorkflowRow()->wobabpkeyi, 0);
}

TEST_F(TemplatesTest, ANewAssetIsNeverHiddenOrBlackAndWhiteByDefault) {
    // An empty or missing "LastImp", and a text an older version stored with "any" flags.
    for (const char16_t *text : {u"", u"ID:12:ZentPictCon2Name:1:x",
                                 u"ID:12:ZentPictCon2ImLay:1:2Temp:1:2ColC:1:2Locked:1:2Hidden:1:2Color:1:2"}) {
        SCOPED_TRACE(Utf8(W(text)));
        ASSERT_EQ(t.SetNewPictureData(W(text)), 0);
        const bldData &r = *t.GetImportRow();
        for (int16_t flag : {r.bldflas, r.bldtmps, r.bldcors, r.bldspes, r.bldhids, r.bldbwfs})
            EXPECT_EQ(flag, 0);
    }
    // An explicit 1 is kept; a missing flag or a stored 2 turns into 0.
    ASSERT_EQ(t.SetNewPictureData(W(u"ID:12:ZentPictCon2Hidden:1:1Color:1:1")), 0);
    EXPECT_EQ(t.GetImportRow()->bldhids, 1);
    EXPECT_EQ(t.GetImportRow()->bldbwfs, 1);
    // The search template still asks for "any".
    ASSERT_EQ(t.SetSearchCriteria(W(u"ID:12:ZentPictCon2Name:1:x")), 0);
    EXPECT_EQ(t.GetSearchRow()->bldhids, ZentPictTemplates::kAny);
    EXPECT_EQ(t.GetSearchRow()->bldbwfs, ZentPictTemplates::kAny);
}

TEST_F(TemplatesTest, OtherModesAndOtherConnectorsTextsChangeNothing) {
    ZTWString text;
    EXPECT_TRUE(t.GetSearchCriteria(text).IsEmpty()) << "no search template yet";
    ASSERT_EQ(t.SetNewPictureData(W(u"ID:12:ZentPictCon2Name:4:Jug1")), 0);
    EXPECT_EQ(t.ParseCriteria(W(u"ID:12:ZentPictCon2Name:1:x"), 2), 0);
    EXPECT_TRUE(t.FormatCriteria(text, 2).IsEmpty());
    // A text with another connector's identifier, or with none, is passed over and still counts as
    // success, so the caller can't tell from the code that nothing was read.
    EXPECT_EQ(t.ParseCriteria(W(u"ID:5:DunkaName:1:x"), 1), 0);
    EXPECT_EQ(t.ParseCriteria(W(u"Name:1:x"), 1), 0);
    EXPECT_EQ(Utf8(t.GetImportRow()->bldbezc), "Jug1");
}

TEST(ZentPictTemplatesDates, TextsOfOlderVersionsReadInTheirLocalesDateForm) {
    const struct {
        const char *written; // the locale an older version wrote the text in
        const char *readIn;  // the locale it is read in
    } cases[] = {{"de_DE", "en_US"}, {"en_US", "de_DE"}, {"fr_FR", "en_US"}, {"en_US", "en_US"}, {"de_DE", "de_DE"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.written) + " read in " + c.readIn);
        ZTString old;
        {
            DatumEnv env(c.written, "UTC");
            // The 31st can only be a day, and 13:45 needs a 24-hour clock or a PM mark, so a
            // reader that swaps day and month or drops the mark is found out.
            const ZTDatum when = At(2026, 12, 31, 13, 45, 7);
            old = when.FormatDateTime(); // "%x %X", as older texts stored it
        }
        DatumEnv env(c.readIn, "UTC");
        ZTDatum back;
        ZTWString value;
        // Each byte becomes one unit. The step over unsigned char keeps a byte of 0x80 or more
        // from being sign-extended: 0xE4 becomes 0x00E4 and not 0xFFE4.
        for (const char *p = old.GetText(); *p; ++p)
            value.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*p)));
        ASSERT_EQ(ZentPictTemplates::ReadCriteriaDate(value, back), 0) << old.GetText();
        EXPECT_EQ(DateOf(back), "2026-12-31 13:45:07") << old.GetText();
    }
}

TEST(ZentPictTemplatesDates, AStoredTextThatCannotBeReadLeavesTheTemplateEmptyAndTheLoginGoing) {
    DatumEnv env("de_DE", "UTC");
    testsupport::ErrorRecorder log;
    ZentPictTemplates t;
    ASSERT_EQ(t.Reset(), 0);
    // The readable name stands before the date that fails, so keeping what was read up to the
    // error would leave Junk in the row.
    const ZTWString broken(u"ID:12:ZentPictCon2Name:4:JunkDat:9:yesterday");
    ASSERT_NE(t.SetSearchCriteria(broken), 0) << "the date alone cannot be read";
    // Where SetSearchCriteria returns the error, RestoreCriteria logs it, leaves the row at its
    // defaults and returns 0. Both texts are broken, and a failure of the first must not stop the
    // second from being tried.
    ASSERT_EQ(t.RestoreCriteria(broken, W(u"ID:12:ZentPictCon2Name:3:NewStartDat:5:31.13"), &log), 0);
    EXPECT_TRUE(t.GetSearchRow()->bldbezc.IsEmpty());
    EXPECT_EQ(t.GetSearchRow()->bldhids, ZentPictTemplates::kAny);
    EXPECT_TRUE(t.GetImportRow()->bldbezc.IsEmpty());
    EXPECT_EQ(log.Count("\"LastSel\" could not be read"), 1) << log.All();
    EXPECT_EQ(log.Count("\"LastImp\" could not be read"), 1) << log.All();
    // Readable texts are applied as they are, without a log line.
    log.ClearLines();
    ASSERT_EQ(t.RestoreCriteria(W(u"ID:12:ZentPictCon2Name:3:Old"), W(u"ID:12:ZentPictCon2Name:3:New"), &log), 0);
    EXPECT_EQ(Utf8(t.GetSearchRow()->bldbezc), "Old");
    EXPECT_EQ(Utf8(t.GetImportRow()->bldbezc), "New");
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

} // namespace zent_pict_templates_test
