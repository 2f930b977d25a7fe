// The feature-point module's settings and the separator forms it splices into frame text: the
// edition switch, the defaults, a delimiter given as a story document or as plain text with
// markup characters (which must stay text), and the trimming of a trailing delimiter.
#include "app/core/ModuleMakerSlots.h"
#include "plugin/VeskStartup.h"
#include "base/core/string/ZTWString.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "modules/fields/FeaturePointRows.h"
#include "modules/fields/ModFeaturePoint.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/support/DemoSession.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mod_feature_point_test {

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

TEST(ModFeaturePointStartupTest, StartUpMakesTheModuleWithItsContract) {
    VeskStartup();
    ModuleMaker maker = ModFeaturePointMakerSlot.Get();
    VeskShutdown();
    ASSERT_NE(maker, nullptr);
    std::unique_ptr<ModVeskLayoutBase> made(maker());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetModuleId(), 1048);
    EXPECT_NE(dynamic_cast<IModFeaturePoint *>(made.get()), nullptr);
}

using ModFeaturePointSettingsTest = modtest::CentralConfigFixture;

// Other editions read nothing; the edition reads its group with the defaults for what is missing;
// logout forgets it all.
TEST_F(ModFeaturePointSettingsTest, OnlyTheEditionReadsItsSettings) {
    Configure({{u"Admin", u"Customer", u"Brastow"}, {u"FeaturePoints", u"FeaturePointCategory", u"Features"}});
    ModFeaturePoint other(&factory);
    ASSERT_EQ(other.ReadConfiguration(), 0);
    EXPECT_FALSE(other.IsEnabled());
    EXPECT_TRUE(other.GetCategory().IsEmpty());
    EXPECT_TRUE(other.GetDelimiter().IsEmpty());

    Configure({{u"Admin", u"Customer", u"Mirdolan"},
               {u"FeaturePoints", u"FeaturePointCategory", u"Features"},
               {u"FeaturePoints", u"FeaturePointParagraphStart", u"Highlights: "}});
    ModFeaturePoint points(&factory);
    ASSERT_EQ(points.ReadConfiguration(), 0);
    EXPECT_TRUE(points.IsEnabled());
    EXPECT_EQ(U(points.GetCategory()), u"Features");
    EXPECT_EQ(U(points.GetDelimiter()), u", ");
    EXPECT_EQ(U(points.GetPlainDelimiter()), u", ");
    EXPECT_EQ(U(points.GetPriceDelimiter()), u" ");
    EXPECT_EQ(U(points.GetParagraphStart()), u"Highlights: ");
    EXPECT_EQ(points.IsMarkupDelimiter(), 0);
    points.Logout();
    EXPECT_FALSE(points.IsEnabled());
    EXPECT_TRUE(points.GetCategory().IsEmpty());
    EXPECT_TRUE(points.GetPlainDelimiter().IsEmpty());
}

// With the host's stories and the interchange reader, as at login in the plug-in.
class FeaturePointDelimiterTest : public modtest::CentralConfigFixture {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> routines{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

// A delimiter that is plain text goes into frame text escaped, however much it looks like markup;
// one read as a story document goes in as it is and trims by its plain text; one that looks like
// markup but does not read fails the login's read with an empty plain delimiter.
TEST_F(FeaturePointDelimiterTest, TheDelimiterGoesInEscapedUnlessItIsAStoryDocument) {
    const std::u16string document = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxStory\" "
                                    u"ver=\"3.0\" page=\"0\" xmlns:aic=\"TableImport.xml\"><aic:story "
                                    u"xml:space=\"preserve\">; </aic:story></aic:document>";
    const struct {
        const char16_t *category;
        std::u16string delimiter;
        bool fails;
        int32_t markup;
        std::u16string plain, spliced;
    } cases[] = {
        {u"Features", u" & ", false, 0, u" & ", u" &amp; "},
        {u"Features", document, false, 1, u"; ", document},
        {u"Features", u" <b> ", true, 0, u"", u" &lt;b&gt; "},
        {u"", u" <b> ", false, 0, u" <b> ", u" &lt;b&gt; "}, // no category: not read as markup
        {u"Features", u" > then < ", false, 0, u" > then < ", u" &gt; then &lt; "},
    };
    for (const auto &c : cases) {
        Configure({{u"Admin", u"Customer", u"Mirdolan"},
                   {u"FeaturePoints", u"FeaturePointCategory", c.category},
                   {u"FeaturePoints", u"FeaturePointDelimiter", c.delimiter.c_str()}});
        ModFeaturePoint points(&factory);
        EXPECT_EQ(points.ReadConfiguration() != 0, c.fails) << std::string(c.delimiter.begin(), c.delimiter.end());
        EXPECT_EQ(points.IsMarkupDelimiter(), c.markup);
        EXPECT_EQ(U(points.GetPlainDelimiter()), c.plain);
        EXPECT_EQ(U(points.DelimiterText()), c.spliced);
    }
}

// Trimming passes over tags and escaped characters, stops at the first mismatch, and leaves a
// one-character delimiter.
TEST(FeaturePointTrimTest, ATrailingDelimiterIsRemovedBehindTags) {
    const struct {
        std::u16string text, delimiter, trimmed;
    } cases[] = {
        {u"a, ", u", ", u"a"},
        {u"a,<aic:x val=\"1\"/> ", u", ", u"a<aic:x val=\"1\"/>"},
        {u"a &amp; ", u" & ", u"a"},
        {u"a; ", u"; ", u"a"},
        {u"a;", u";", u"a;"},   // one character: kept
        {u"a. ", u", ", u"a."}, // mismatch after the blank
        {u"a", u", ", u"a"},
        {u"", u", ", u""},
    };
    for (const auto &c : cases) {
        ZTWString text(c.text.c_str());
        ModFeaturePoint::TrimTrailingDelimiter(text, ZTWString(c.delimiter.c_str()));
        EXPECT_EQ(U(text), c.trimmed) << std::string(c.text.begin(), c.text.end());
    }
}

PlhMark FeatureMark(int32_t feature, int32_t article) {
    PlhMark mark('B', 'A');
    mark.ftykeyi = feature;
    mark.artkeyi = article;
    return mark;
}

// New rows from template texts holding markup characters and a delimiter " & " read back as the
// very texts around their placeholders: nothing of them is taken for markup.
TEST_F(FeaturePointDelimiterTest, NewRowsReadBackWithTheirTextsAsText) {
    FeaturePointSeparators separators{ZTWString(u" &amp; "), ZTWString(u" "), ZTWString(u"Top: ")};
    _TDTxtRowArr3 rows;
    PlhMark articleText('3', 'L');
    articleText.artkeyi = 7;
    PlhMark price('4', 'A');
    price.artkeyi = 7;
    price.prsnums = 1;
    ASSERT_EQ(AppendFeatureRow(rows, separators, FeatureMark(3, 7), ZTWString(u"<b>"), ZTWString(u" \"cm\""), true),
              0);
    ASSERT_EQ(AppendPriceRow(rows, separators, articleText, ZTWString(u""), ZTWString(u":"), price, ZTWString(u"$<"),
                             ZTWString(u">"), false),
              0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_TRUE(RowHasFeaturePointMark(*rows.GetLine(0)));
    EXPECT_TRUE(RowHasFeaturePointMark(*rows.GetLine(1)));

    ZTWString text = AicStoryBegin();
    bool pending = true;
    ZTWString pendingEnd;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        ASSERT_EQ(AppendRowText(text, *rows.GetLine(i), false, pending, pendingEnd), 0);
    text += pendingEnd;
    text += AicStoryEnd();
    IxStory story;
    ASSERT_EQ(StoryFromXMLText(text, story, 1, 1, 0), 0) << std::string(U(text).begin(), U(text).end());
    EXPECT_EQ(U(story.GetText()), u"Top: <b>. \"cm\" & .: $<.>");
    std::vector<std::pair<int32_t, char>> marks;
    for (int32_t position = 0;;) {
        PlhMark mark;
        int32_t start = 0, length = 0;
        if (!story.FindNextMark(position, start, length, mark) || start < position)
            break;
        marks.push_back({start, mark.plhtype});
        position = start + (length > 0 ? length : 1);
    }
    const std::vector<std::pair<int32_t, char>> expected = {{8, 'B'}, {17, '3'}, {22, '4'}};
    EXPECT_EQ(marks, expected);
}

// Rows read from a frame: the paragraph texts open the first row and close the paragraph when a
// row ends it; a row kept open leaves out its end; a line feed does not end the paragraph.
TEST(FeaturePointRowTextTest, ParagraphTextsFramePendingRows) {
    TDTxtRow3 first, second;
    first.StartText = ZTWString(u"<p>");
    first.EndText = ZTWString(u"</p>");
    first.Prefix = ZTWString(u"a");
    first.LineEndChar = u'\n';
    second.StartText = ZTWString(u"<q>");
    second.EndText = ZTWString(u"</q>");
    second.Prefix = ZTWString(u"b");
    second.LineEndChar = u'\r';
    const struct {
        bool keepSecondOpen;
        std::u16string text;
        bool pendingAfter;
    } cases[] = {
        {false, u"<p>a\u2028b\u2029</p>", true},
        {true, u"<p>a\u2028b", false},
    };
    for (const auto &c : cases) {
        ZTWString out;
        bool pending = true;
        ZTWString pendingEnd;
        ASSERT_EQ(AppendRowText(out, first, false, pending, pendingEnd), 0);
        EXPECT_FALSE(pending);
        ASSERT_EQ(AppendRowText(out, second, c.keepSecondOpen, pending, pendingEnd), 0);
        EXPECT_EQ(U(out), c.text);
        EXPECT_EQ(pending, c.pendingAfter);
    }
    TDTxtRow3 plain;
    plain.Prefix = ZTWString(u"text");
    EXPECT_FALSE(RowHasFeaturePointMark(plain));
}

// The category names a raster category of the catalogue type: its key is looked up once per
// catalogue type and again for another; a name the catalogue type lacks gives key 0; an empty
// category looks nothing up. The edition, its category and the raster categories are in the
// database before the login.
class FeaturePointCategoryTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE cnf SET cnfvalc = 'Mirdolan' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer'");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FeaturePoints', "
            "'FeaturePointCategory', 'Features')");
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
            "(16500090, 7700001, 'Feature list', 1, 1, 0, 0, 0), (16500091, 7700001, 'Features', 1, 1, 0, 0, 0)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The configuration as the plug-in's login reads it.
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    }
};

TEST_F(FeaturePointCategoryTest, TheCategoryKeyFollowsTheCatalogueType) {
    constexpr int32_t kMarketHall = 7700001, kOther = 7800000;
    ModFeaturePoint points(factory);
    ASSERT_EQ(points.ReadConfiguration(), 0) << log.All();
    ASSERT_TRUE(points.IsEnabled()) << "the edition";
    ASSERT_EQ(U(points.GetCategory()), u"Features");
    // The catalogue types as an open document of each has them loaded.
    for (int32_t type : {kMarketHall, kOther})
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(type), 0), 0) << log.All();
    ASSERT_EQ(points.ResolveCategoryOfCatalogType(kMarketHall), 0) << log.All();
    EXPECT_EQ(points.GetCategoryKey(), 16500091) << "the exact name";
    // Another catalogue type without such a category, then the first again.
    ASSERT_EQ(points.ResolveCategoryOfCatalogType(kOther), 0);
    EXPECT_EQ(points.GetCategoryKey(), 0);
    ASSERT_EQ(points.ResolveCategoryOfCatalogType(kMarketHall), 0);
    EXPECT_EQ(points.GetCategoryKey(), 16500091);

    points.Logout();
    ASSERT_EQ(points.ResolveCategoryOfCatalogType(kMarketHall), 0);
    EXPECT_EQ(points.GetCategoryKey(), 0) << "no category, no key";
}

// A row read from a frame: its prefix, one placeholder run with its text after, its end.
TDTxtRow3 *FrameRow(_TDTxtRowArr3 &rows, const char16_t *prefix, int32_t feature, const char16_t *after,
                    char16_t end) {
    auto *row = new TDTxtRow3;
    row->Prefix = ZTWString(prefix);
    row->LineEndChar = end;
    if (feature != 0) {
        TDTxtEle3 run;
        run.Mark = FeatureMark(feature, 7);
        run.SepText = ZTWString(after);
        EXPECT_EQ(row->AddElement(run), 0);
    }
    EXPECT_EQ(rows.Add(row), 0);
    return row;
}

// The frame's feature points merged with the element's: kept ones keep their texts (here their
// labels), new ones come from the templates, gone ones are dropped; the text around stays, and
// the same feature points in the same order change nothing.
TEST_F(FeaturePointDelimiterTest, MergingKeepsTheUsersFeaturePointsAndTheTextAround) {
    struct Case {
        const char *name;
        std::vector<int32_t> frame; // features of the frame's paragraph
        bool trailing;              // text after the paragraph
        std::vector<int32_t> fresh; // the element's features now
        bool changed;
        std::u16string text;
    };
    const Case cases[] = {
        {"the same", {3, 4, 5}, true, {3, 4, 5}, false, u""},
        {"one gone from the middle", {3, 4, 5}, true, {3, 5}, true, u"Intro\rF3 ., F5 .\rOutro\r"},
        {"the last gone", {3, 4, 5}, true, {3, 4}, true, u"Intro\rF3 ., F4 .\rOutro\r"},
        {"one new", {3, 4}, false, {3, 4, 6}, true, u"Intro\rF3 ., F4 ., new .\r"},
        {"none any more", {3, 4}, true, {}, true, u"Intro\rOutro\r"},
        {"into an empty paragraph", {}, false, {6}, true, u"Intro\rTop: new ."},
    };
    for (const Case &c : cases) {
        _TDTxtRowArr3 frame;
        FrameRow(frame, u"Intro", 0, u"", u'\r');
        for (size_t i = 0; i < c.frame.size(); ++i) {
            const bool last = i + 1 == c.frame.size();
            const std::u16string label = u"F" + std::u16string(1, char16_t(u'0' + c.frame[i])) + u" ";
            FrameRow(frame, label.c_str(), c.frame[i], last ? u"" : u", ", last ? u'\r' : 0);
        }
        if (c.trailing)
            FrameRow(frame, u"Outro", 0, u"", u'\r');
        FeaturePointSeparators separators{ZTWString(u", "), ZTWString(u" "), ZTWString(u"Top: ")};
        _TDTxtRowArr3 fresh;
        for (size_t i = 0; i < c.fresh.size(); ++i)
            ASSERT_EQ(AppendFeatureRow(fresh, separators, FeatureMark(c.fresh[i], 7), ZTWString(u"new "), ZTWString(u""),
                                       i + 1 < c.fresh.size()),
                      0);
        FeaturePointMerge merge;
        ASSERT_EQ(MergeFeaturePointRows(frame, fresh, ZTWString(u", "), ZTWString(u", "), merge), 0) << c.name;
        EXPECT_EQ(merge.changed, c.changed) << c.name;
        if (!c.changed)
            continue;
        ZTWString text = AicStoryBegin();
        text += merge.body;
        if (merge.endChar != 0)
            text += AicCharText(merge.endChar);
        text += merge.pendingEnd;
        text += AicStoryEnd();
        IxStory story;
        ASSERT_EQ(StoryFromXMLText(text, story, 1, 1, 0), 0) << c.name;
        std::u16string shown = U(story.GetText());
        for (char16_t &ch : shown)
            if (ch == u'\u2029')
                ch = u'\r';
        EXPECT_EQ(shown, c.text) << c.name;
    }
}

} // namespace mod_feature_point_test
