// Text tables of the demo database's dinner set: the logical table its stored price matrix
// makes, written without format and with a format, and read back through the aic story reader.
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/LayProTableData.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tables/data/FixtureProData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TableTxtCreator3DemoTest {

constexpr int32_t kBase = 16500011, kCatalogType = 16500001, kTemplate = 16500050;
constexpr int32_t kDinnerSet = 16500101, kPriceMatrix = 16500081;

ZTWString NoPositionNumber(int32_t, int32_t, int32_t, int32_t) {
    return ZTWString();
}

class DemoProData : public LayProTableData {
public:
    using LayProTableData::LayProTableData;
    int32_t GetText(int32_t textId, ZTWString &text) override { return texts.GetText(textId, text); }
    fixturepro::FixtureProData texts;
};

// The calls of the aic story reader; the text must read without error.
std::string Read(const ZTWString &text) {
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(ZTWString(
                  (std::u16string(AicStoryBegin().GetText()) + text.GetText() + AicStoryEnd().GetText()).c_str())),
              0);
    return target.GetText();
}

// The story text the reader hands on, its pieces joined.
std::string Texts(const std::string &calls) {
    std::string out;
    const std::string head = "AddText \"";
    for (size_t at = calls.find(head); at != std::string::npos; at = calls.find(head, at + 1)) {
        const size_t from = at + head.size();
        out += calls.substr(from, calls.find("\"\n", from) - from);
    }
    return out;
}

int32_t Count(const std::string &text, const std::string &what) {
    int32_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class TableTxtCreator3Demo : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // A template prefix with the characters aic text gives a meaning to.
        Sql("UPDATE pvg SET pvgprec = 'R&D <5' WHERE pvgvgbkeyi = 16500050 AND pvgfldc = '1C'");
        data = std::make_unique<DemoProData>(factory);
        Document *document = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                           &document, 2, 63),
                  0)
            << log.All();
        ASSERT_EQ(data->Load(proKeyObj(kDinnerSet, kBase), vgbKeyObj(kTemplate)), 0) << log.All();
        ZTUnknown *made = factory->GetManager(ITableMatrixMgr::kInterfaceId);
        ASSERT_NE(made, nullptr);
        made->Release();
        auto *matrices = static_cast<ITableMatrixMgr *>(made);
        ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(kCatalogType)), 0) << log.All();
        TableMatrix3 prices;
        ASSERT_EQ(matrices->GetMatrix(tbmKeyObj(kPriceMatrix), prices), 0) << log.All();
        ASSERT_EQ(builder.SetData(data.get()), 0);
        ASSERT_EQ(builder.ApplyMatrix(prices, true, true), 0);
        _TMRowArr3 *rows = nullptr;
        ASSERT_EQ(builder.BuildRows(rows), 0);
        table.reset(rows);
    }
    void TearDown() override {
        table.reset();
        data.reset();
        EditorSession::TearDown();
    }

    testsupport::ScopedSlot<PositionNumberTextMaker> positions{PositionNumberTextSlot, NoPositionNumber};
    std::unique_ptr<DemoProData> data;
    TableBuilder3 builder;
    std::unique_ptr<_TMRowArr3> table;
};

TEST_F(TableTxtCreator3Demo, PlainAndFormattedTablesOfTheDinnerSetReadBack) {
    ASSERT_EQ(3, table->GetCount());
    // Without format: a tab between fields and a carriage return after each line; with price
    // numbers across there is no headline of field names.
    TabTxtPlainParams plain;
    plain.HeadlineKind = TabTxtPlainParams::kFieldNames;
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(*table, nullptr, 1, &plain));
    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    std::string calls = Read(text);
    // Nine values, each a placeholder mark; the article names keep the template's prefix as text.
    EXPECT_EQ(9, Count(calls, "BeginMark")) << calls;
    EXPECT_EQ(3, Count(Texts(calls), "R&D <5.>")) << calls;
    EXPECT_EQ(6, Count(Texts(calls), "EUR ")) << calls;

    // A format of the body line: its own start, separators and line end.
    TableTxtFormat3 format;
    format.HeadText = ZTWString(u"Prices\u2029");
    const TMRow3 &row = *table->GetRow(0);
    auto *line = new TabTxtLineFormat3;
    line->LineId = row.LastLineId;
    line->RowKind = row.Kind;
    line->StartText = ZTWString(u"<aic:endattr val=\"prulea\"/>");
    line->LineEndChar = 10;
    for (int32_t c = 0; c < row.GetCellCount(); ++c) {
        auto *field = new TabTxtFldFormat3;
        field->FieldId = row.GetCell(c)->FieldId;
        TabTxtFldSep3 sep;
        sep.Text = ZTWString(u" | ");
        ASSERT_EQ(0, field->Separators.Add(sep));
        sep.FollowingFieldId = TabTxtFldSep3::kLastOfLine;
        sep.Text = ZTWString();
        ASSERT_EQ(0, field->Separators.Add(sep));
        ASSERT_EQ(0, line->AddField(field));
    }
    ASSERT_EQ(0, format.AddLine(line));
    ASSERT_EQ(0, creator.Create(*table, &format, 0, nullptr));
    text = ZTWString();
    ASSERT_EQ(0, creator.WriteText(text));
    calls = Read(text);
    EXPECT_EQ(9, Count(calls, "BeginMark")) << calls;
    EXPECT_EQ(3, Count(calls, "ClearPrulea")) << calls;
    EXPECT_EQ(6, Count(Texts(calls), " | ")) << calls;
    EXPECT_EQ(2, Count(calls, "\\u000a")) << calls;
    EXPECT_EQ(0, Texts(calls).rfind("Prices", 0)) << calls;
    // Each line keeps the marks of its values for matching a placed table later.
    PlhMarkArr marks;
    ASSERT_EQ(0, creator.GetLines().GetLine(1)->GetFieldMarks(marks));
    EXPECT_EQ(3, marks.GetCount());
    EXPECT_EQ(300, creator.GetLines().GetLine(1)->MatchScore(marks));
}

} // namespace TableTxtCreator3DemoTest
