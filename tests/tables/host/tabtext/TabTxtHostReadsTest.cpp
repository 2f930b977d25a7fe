// Text tables placed in a story of the headless host and read back through the facades, a host
// table read as a template, and table ranges made whole paragraphs by host commands.
#include "host/core/InUtilsRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/InStory.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxStoryUtils.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "tables/creator/TabTxt.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/values/text/InTabStopArr.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"
#include "tables/tabtext/TabHostLineComposer.h"
#include "tables/tabtext/TabTxtHostSource.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/InStoryThread.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxTableUtils.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/document/TabObjFmtLearner.h"
#include "tables/format/TableObjFormat.h"
#include "tests/support/ScopedSetting.h"
#include "tests/tables/MemTableData.h"
#include "tables/document/TabObjDocData.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tables/document/TextTableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TabTxtHostReadsTest {

using namespace texttablefixture;

// A host document whose story the test fills, with the plug-in's classes (the mark command) and
// the framework's facades on the host.
struct PlacedDoc : storagetest::StorageHost {
    PlacedDoc() {
        doc = driver.NewDocument("placed");
        frame = driver.TextFrame(doc, driver.LayerOf(doc), PMRect(100, 100, 160, 220));
        story = driver.StoryOf(doc, frame);
        EXPECT_TRUE(driver.SetStoryText(doc, story, u""));
        for (const char16_t *name : {u"First", u"Body", u"Alt"})
            hostsim::ParagraphStyles::AddStyle(doc, hostsim::ParagraphStyles::RootNode(doc), name);
    }
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    IxUIDRef Story() const { return Ref(story); }
    int32_t Length() const { return IxTextUtils::GetStoryLength(IxUIDRef(), Story()); }
    std::u16string Text() { return driver.StoryText(doc, story); }
    // The aic story text put into the story at the position.
    void Put(const std::u16string &text, int32_t position = 0) {
        IxStory value(1);
        auto *impl = dynamic_cast<IxStoryInImpl *>(value.GetImpl());
        ASSERT_NE(impl, nullptr);
        InStoryWriteDriver builder;
        builder.AttachStoryThread(&impl->GetStory().GetThread());
        InXMLStoryReadDriver reader(&builder);
        ASSERT_EQ(0, reader.ReadText(W(U(AicStoryBegin()) + text + U(AicStoryEnd()))));
        ASSERT_EQ(0, IxStoryUtils::PutStoryRange(value, Story(), position));
    }
    void ReadBack(_TDTxtRowArr3 &rows) {
        ASSERT_EQ(0, TabTxt::ReadTabTextTable(Document(), Story(), 0, Length(), 0, rows, nullptr, 1, nullptr));
    }
    // The paragraph style (made when new) applied to [start, start + count) as the user would.
    void ApplyParaStyle(int32_t start, int32_t count, const char16_t *name) {
        const UID style = hostsim::ParagraphStyles::AddStyle(doc, hostsim::ParagraphStyles::RootNode(doc), name);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(doc->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        ASSERT_TRUE(commands.get() != nullptr);
        InterfacePtr<ICommand> command(commands->CreateApplyStyleCommand(start, count, style, 0x236, 1, 0, 0));
        ASSERT_EQ(kSuccess, CmdUtils::ProcessCommand(command.get()));
    }
    // The index of the line's first character.
    int32_t LineStart(int32_t line) {
        const std::u16string text = Text();
        size_t at = 0;
        for (int32_t i = 0; i < line; ++i)
            at = text.find(u'\r', at) + 1;
        return int32_t(at);
    }
    // The first occurrence of the text in the story replaced by typing.
    void Type(const std::u16string &from, const std::u16string &to) {
        const size_t at = Text().find(from);
        ASSERT_NE(at, std::u16string::npos);
        int32_t deleted = 0;
        ASSERT_EQ(0, IxTextUtils::DeleteText(Story(), int32_t(at), int32_t(from.size()), &deleted));
        ASSERT_EQ(0, IxTextUtils::InsertText(Story(), int32_t(at), W(to)));
    }

    // The handles made without a kind are of the host's, as in the plug-in.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tableValues{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineTables{IxTabObjInImplInlineSlot,
                                                                       IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
};

// The body line format with paragraph styles the document has.
void StyledFormat(TableTxtFormat3 &format) {
    FillFormat(format);
    TabTxtLineFormat3 &body = *format.GetLine(0);
    body.FirstStartText = W(u"<aic:pstyle name=\"First\"/>");
    body.StartText = W(u"<aic:pstyle name=\"Body\"/>");
    body.AltStartText = W(u"<aic:pstyle name=\"Alt\"/>");
    body.EndText = ZTWString();
    body.Tabs.SetSize(0);
}

std::u16string Replaced(std::u16string text, const std::u16string &from, const std::u16string &to) {
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The host's story reader reports the run of no character style that every placed text has; the
// created text leaves it out.
std::u16string WithoutNoCharStyle(const ZTWString &text) {
    return Replaced(U(text), u"<aic:cstyle name=\"\"/>", u"");
}

TEST(TabTxtHostReads, APlacedTextTableReadsBackIntoItsLinesAndTeachesItsFormat) {
    TableTxtFormat3 format;
    StyledFormat(format);
    const std::vector<std::vector<std::vector<int32_t>>> records = {{{1}}, {{2}, {7}}, {{3}}, {{4}}};
    Created created;
    created.Make(records, format);
    const std::u16string text = U(created.Text());
    PlacedDoc d;
    d.Put(text);
    _TDTxtRowArr3 rows;
    d.ReadBack(rows);
    ASSERT_EQ(4, rows.GetCount());
    EXPECT_EQ(1, rows.MatchesLines(created.creator, 1, 0));

    // The document's marks take over; a second take-over changes nothing.
    ASSERT_EQ(0, rows.AdoptMarks(created.creator));
    EXPECT_EQ(1, rows.MatchesLines(created.creator, 1, 1));
    const std::u16string adopted = U(Written(rows));
    ASSERT_EQ(0, rows.AdoptMarks(created.creator));
    EXPECT_EQ(adopted, U(Written(rows)));

    TableTxtFormat3 learned;
    ASSERT_EQ(0, rows.LearnFormat(created.creator, learned));
    Created again;
    again.Make(records, learned);
    EXPECT_EQ(text, WithoutNoCharStyle(again.Text()));
}

TEST(TabTxtHostReads, EditsInThePlacedTableAreLearnedAndCreatedAgain) {
    TableTxtFormat3 format;
    StyledFormat(format);
    const std::vector<std::vector<std::vector<int32_t>>> records = {{{1}}, {{2}, {7}}, {{3}}};
    Created created;
    created.Make(records, format);
    const std::u16string text = U(created.Text());
    struct Case {
        const char *name;
        std::function<void(PlacedDoc &)> edit;
        std::u16string from, to;
    };
    const Case cases[] = {
        {"a list separator typed", [](PlacedDoc &d) { d.Type(u"/", u"+"); }, u" / ", u" + "},
        {"the first line's paragraph style changed",
         [](PlacedDoc &d) { d.ApplyParaStyle(0, d.LineStart(1), u"Title"); }, u"name=\"First\"", u"name=\"Title\""},
    };
    for (const Case &c : cases) {
        PlacedDoc d;
        d.Put(text);
        c.edit(d);
        _TDTxtRowArr3 rows;
        d.ReadBack(rows);
        ASSERT_EQ(3, rows.GetCount()) << c.name;
        TableTxtFormat3 learned;
        ASSERT_EQ(0, rows.LearnFormat(created.creator, learned)) << c.name;
        Created again;
        again.Make(records, learned);
        const std::u16string expected = Replaced(text, c.from, c.to);
        ASSERT_NE(text, expected) << c.name;
        EXPECT_EQ(expected, WithoutNoCharStyle(again.Text())) << c.name;
    }
}

TEST(TabTxtHostReads, AnUpdatePutInPlaceOfThePlacedTableKeepsTheLooksOfItsLines) {
    TableTxtFormat3 format;
    StyledFormat(format);
    Created placed;
    placed.Make(Records({1, 2, 3}), format);
    PlacedDoc d;
    d.Put(U(placed.Text()));
    // The user gives the third line a style of its own and types a remark after the first.
    d.ApplyParaStyle(d.LineStart(2), d.LineStart(3) - d.LineStart(2), u"Special");
    ASSERT_EQ(0, IxTextUtils::InsertText(d.Story(), d.LineStart(1), W(u"remark\r")));
    _TDTxtRowArr3 rows;
    d.ReadBack(rows);
    ASSERT_EQ(4, rows.GetCount());
    EXPECT_EQ(u"<aic:pstyle name=\"Special\"/>", U(rows.GetLine(3)->StartText));

    // New data: record 2 is gone, record 4 is new.
    Created update;
    update.Make(Records({1, 3, 4}), format);
    ASSERT_EQ(0, rows.AdoptMarks(update.creator));
    ZTWString out;
    ASSERT_EQ(0, update.creator.WriteUpdate(out, rows));

    // Put in place of the table, the update reads back into lines that match the new data: the
    // remark still after the first line, the kept lines with their own looks, the new line in
    // the looks of its kind.
    int32_t deleted = 0;
    ASSERT_EQ(0, IxTextUtils::DeleteText(d.Story(), 0, d.Length(), &deleted));
    d.Put(U(out));
    _TDTxtRowArr3 back;
    d.ReadBack(back);
    ASSERT_EQ(4, back.GetCount());
    EXPECT_EQ(1, back.MatchesLines(update.creator, 0, 0));
    EXPECT_EQ(0, back.GetLine(1)->GetFieldCount());
    EXPECT_EQ(u"remark", WithoutNoCharStyle(back.GetLine(1)->Prefix));
    EXPECT_EQ(u"<aic:pstyle name=\"First\"/>", U(back.GetLine(0)->StartText));
    EXPECT_EQ(u"<aic:pstyle name=\"Special\"/>", U(back.GetLine(2)->StartText));
    EXPECT_EQ(u"<aic:pstyle name=\"Body\"/>", U(back.GetLine(3)->StartText));
}

// The body line with a leading tab at 24 pt and the tab after the name 60 pt further on: the
// format holds each stop as its distance from the one before.
void TabbedFormat(TableTxtFormat3 &format) {
    StyledFormat(format);
    TabTxtLineFormat3 &body = *format.GetLine(0);
    body.PrefixText = W(u"\t");
    ASSERT_EQ(0, body.Tabs.Add(Tab(24)));
    ASSERT_EQ(0, body.GetField(0)->Separators[0].Tabs.Add(Tab(60, 2)));
}

std::vector<double> StopPositions(const IxTextTabArr &tabs) {
    std::vector<double> out;
    for (int32_t i = 0; i < tabs.GetCount(); ++i)
        out.push_back(tabs[i].position);
    return out;
}

// The host's own stops of every paragraph of the story: absolute positions.
std::vector<std::vector<double>> HostStops(PlacedDoc &d) {
    std::vector<std::vector<double>> out;
    TabHostLineComposer composer;
    const std::u16string text = d.Text();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(u'\r', start);
        end = end == std::u16string::npos ? text.size() : end + 1;
        IxTextTabArr tabs;
        EXPECT_EQ(0, composer.GetParagraphTabStops(d.Story(), int32_t(start), int32_t(end), tabs));
        std::vector<double> positions;
        for (int32_t i = 0; i < tabs.GetCount(); ++i)
            positions.push_back(tabs[i].position);
        out.push_back(positions);
        start = end;
    }
    return out;
}

TEST(TabTxtHostReads, TabStopsKeepTheirPlacesThroughTheReaderAndEveryWriter) {
    TableTxtFormat3 format;
    TabbedFormat(format);
    // A fixed line before the table with stops at 30 and 90 of its own.
    IxTextTabArr headTabs;
    ASSERT_EQ(0, headTabs.Add(Tab(30)));
    ASSERT_EQ(0, headTabs.Add(Tab(60)));
    const std::u16string head = U(AicTabStopsText(headTabs, 1)) + u"Name\tPrice\u2029";
    const std::vector<double> headStops{30, 90}, bodyStops{24, 84};
    const std::vector<std::vector<double>> placed{headStops, bodyStops, bodyStops, bodyStops};
    Created created;
    created.Make(Records({1, 2, 3}), format);
    _TDTxtRowArr3 rows;
    {
        PlacedDoc d;
        d.Put(head + U(created.Text()));
        ASSERT_EQ(HostStops(d), placed);
        d.ReadBack(rows);
    }

    // Read back, each stop is its distance from the one before, in the list of the tab using it.
    ASSERT_EQ(4, rows.GetCount());
    EXPECT_EQ(StopPositions(rows.GetLine(0)->LeadingTabs), (std::vector<double>{30, 60}));
    for (int32_t i = 1; i < 4; ++i) {
        const TDTxtRow3 &row = *rows.GetLine(i);
        ASSERT_EQ(2, row.GetFieldCount()) << i;
        EXPECT_EQ(StopPositions(row.LeadingTabs), (std::vector<double>{24})) << i;
        EXPECT_EQ(StopPositions(row.Fields[0].SepTabs), (std::vector<double>{60})) << i;
        EXPECT_EQ(row.Fields[0].SepTabs[0].alignment, 2) << i;
        EXPECT_EQ(row.TrailingTabs.GetCount(), 0) << i;
        // The stops are the row's; its paragraph text does not set them a second time.
        EXPECT_EQ(U(row.StartText).find(u"ptabr"), std::u16string::npos) << i;
    }

    // The rows written back as they are.
    {
        PlacedDoc rewritten;
        rewritten.Put(U(Written(rows)));
        EXPECT_EQ(HostStops(rewritten), placed);
    }

    // The format learned from them, head line included, creates the same stops again.
    TableTxtFormat3 learned;
    ASSERT_EQ(0, rows.LearnFormat(created.creator, learned));
    Created again;
    again.Make(Records({1, 2, 3}), learned);
    PlacedDoc recreated;
    recreated.Put(U(again.Text()));
    EXPECT_EQ(HostStops(recreated), placed);
}

// Every placeholder is a field, as the generator's handler takes them.
class AllFields : public IVeskIxTabPlhHandler {
public:
    int32_t TakePlaceholder(const PlhMark &) override { return 1; }
};

TEST(TabTxtHostReads, ALineEndInsideAPlaceholdersTextDoesNotEndTheRow) {
    struct Case {
        const char *name;
        int32_t markStart, markLength;
        std::vector<int32_t> rowStarts;
    };
    // "a\tb\rc\td\rZ": the first return at 3, the second at 7.
    const Case cases[] = {
        {"no placeholder", -1, 0, {0, 4, 8}},
        {"a placeholder over b, the return and c", 2, 3, {0, 8}},
        {"a placeholder beginning at the return", 3, 2, {0, 4, 8}},
    };
    for (const Case &c : cases) {
        PlacedDoc d;
        ASSERT_TRUE(d.driver.SetStoryText(d.doc, d.story, u"a\tb\rc\td\rZ")) << c.name;
        if (c.markStart >= 0) {
            PlhMark field('3', 'n');
            ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), c.markStart, c.markLength, field)) << c.name;
        }
        _TDTxtRowArr3 rows;
        d.ReadBack(rows);
        std::vector<int32_t> starts;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            starts.push_back(rows.GetLine(i)->Position);
        EXPECT_EQ(c.rowStarts, starts) << c.name;
    }
}

TEST(TabTxtHostReads, AReadFailingHalfWayLeavesNoRowsAndGivesItsCode) {
    AllFields fields;
    // Bytes that announce a placeholder record but hold none.
    const uint8_t bytes[] = {0, 0, 0, 2, 0xFF};
    // A placeholder mark on the second line whose bytes are no placeholder record, or none.
    for (const bool broken : {false, true}) {
        PlacedDoc d;
        ASSERT_TRUE(d.driver.SetStoryText(d.doc, d.story, u"one\ttwo\rthree\tfour\rZ"));
        if (broken) {
            IxStorageData record(PlhMark::kStorageType);
            ASSERT_EQ(0, record.GetBuffer().SetData(bytes, sizeof bytes));
            ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), 14, 4, record));
        }
        _TDTxtRowArr3 rows;
        ASSERT_EQ(0, rows.Add(new TDTxtRow3(99)));
        const int32_t rc =
            TabTxt::ReadTabTextTable(d.Document(), d.Story(), 0, d.Length(), 0, rows, nullptr, 1, &fields);
        if (broken) {
            // The code is the one decoding the mark's bytes as a placeholder gives; the first
            // line's row is gone too.
            PlhMark probe;
            ASSERT_EQ(0, probe.GetBuffer().SetData(bytes, sizeof bytes));
            const int32_t readCode = probe.Read();
            EXPECT_NE(0, readCode);
            EXPECT_EQ(readCode, rc);
            EXPECT_EQ(0, rows.GetCount());
        } else {
            ASSERT_EQ(0, rc);
            ASSERT_EQ(3, rows.GetCount());
            EXPECT_EQ(8, rows.GetLine(1)->Position);
        }
    }
}

} // namespace TabTxtHostReadsTest

namespace TabTxtHostReadsTest {

constexpr int32_t kLine = 0x20000;

memtable::MemTableData *TableData() {
    std::map<int32_t, std::map<int32_t, std::u16string>> records;
    for (int32_t r = 1; r <= 6; ++r)
        records[r] = {{1, u"name"}, {2, u"price"}};
    return new memtable::MemTableData({{1, u"name"}, {2, u"price"}}, records);
}

TREle3 *TableCell(memtable::MemTableData &data, int32_t field, int32_t record) {
    auto *cell = new TREle3(&data);
    cell->FieldId = field;
    cell->BodyCell = 1;
    cell->ColumnGroupKey = 1;
    cell->LineId = kLine;
    cell->ColumnLineId = field;
    auto *list = new ZTKeyArr();
    EXPECT_EQ(0, list->Add(record));
    EXPECT_EQ(0, cell->Records.AddList(list));
    return cell;
}

// A table object of a name and a price cell per record.
struct MadeTable {
    std::unique_ptr<memtable::MemTableData> data{TableData()};
    _TMRowArr3 rows;
    TableObjCreator creator;
    void Make(const std::vector<int32_t> &records, const TableObjFormat *format) {
        for (int32_t record : records) {
            auto *row = new TMRow3(0);
            row->LastLineId = kLine;
            row->FirstLineId = kLine;
            row->BodyRow = 1;
            EXPECT_EQ(0, row->AddCell(TableCell(*data, 1, record)));
            EXPECT_EQ(0, row->AddCell(TableCell(*data, 2, record)));
            EXPECT_EQ(0, rows.AddRow(row));
        }
        ASSERT_EQ(0, creator.Create(&rows, format, nullptr, 1, 0, false));
    }
    std::u16string Text() const {
        ZTWString text;
        EXPECT_EQ(0, creator.GetTableText(text));
        return U(text);
    }
};

// The aic table text as a table value; the edit, when given, changes it as a user would.
void ToTable(const std::u16string &text, IxTabObjInImpl &table) {
    InTableWriteDriver builder;
    builder.SetTarget(&table);
    InXMLTableReadDriver reader(&builder);
    ASSERT_EQ(0, reader.ReadText(W(U(AicTableDocBegin()) + text + U(AicTableDocEnd()))));
}

// The table value placed into the document's story; the host table it became.
IxUIDRef PlaceTable(PlacedDoc &d, const std::function<void(IxTabObjInImpl &)> &edit = nullptr) {
    IxTabObj handle(1);
    auto *impl = dynamic_cast<IxTabObjInImpl *>(handle.GetImpl());
    EXPECT_NE(impl, nullptr);
    if (!impl)
        return IxUIDRef();
    if (edit)
        edit(*impl);
    IxStory value(1);
    EXPECT_EQ(0, value.AppendText(W(u"x")));
    EXPECT_EQ(0, value.AppendTable(handle));
    EXPECT_EQ(0, IxStoryUtils::PutStoryRange(value, d.Story(), 0));
    IxUIDRefList tables;
    EXPECT_EQ(1, IxTableUtils::GetTables(d.Story(), 0, d.Length(), &tables));
    EXPECT_EQ(1, tables.GetCount());
    return tables.GetCount() == 1 ? *tables.GetAt(0) : IxUIDRef();
}

TEST(TabTxtHostReads, APlacedTableObjectReadsBackIntoAMatchingTemplateAndIsLearned) {
    enum Edit { None, TitleRow, JoinedCells };
    for (Edit edit : {None, TitleRow, JoinedCells}) {
        MadeTable made;
        made.Make({1, 2, 3}, nullptr);
        const std::u16string text = made.Text();
        std::u16string dump;
        TableObjFormat format;
        {
            PlacedDoc d;
            const IxUIDRef table = PlaceTable(d, [&](IxTabObjInImpl &value) {
                ToTable(text, value);
                if (edit == TitleRow) {
                    // A head row over both columns with a title.
                    ASSERT_EQ(0, value.InsertRowAt(0, 20.0));
                    value.rows.GetAt(0)->SetRowKind(1);
                    ASSERT_EQ(0, value.MergeCells(0, 0, 2, 1));
                    ASSERT_EQ(0, value.GetCellAt(0, 0)->thread.AppendText(ZTWString(u"Prices")));
                } else if (edit == JoinedCells) {
                    // Name and price joined into one cell in every row, a blank between them (the
                    // value's merge drops the covered cell's text, so the price goes over by hand).
                    for (int32_t r = 0; r < 3; ++r) {
                        PlhMark price;
                        int32_t start = 0;
                        int32_t length = 0;
                        ASSERT_TRUE(value.GetCellAt(1, r)->thread.GetMarkAt(0, start, length, price));
                        ASSERT_EQ(0, value.MergeCells(0, r, 2, 1));
                        InStoryThread &joined = value.GetCellAt(0, r)->thread;
                        const int32_t at = joined.length + 1;
                        ASSERT_EQ(0, joined.AppendText(ZTWString(u" .")));
                        ASSERT_EQ(0, joined.SetMark(at, 1, price));
                    }
                }
            });
            ASSERT_FALSE(table.IsNull()) << edit;
            TabObjDocData document;
            ASSERT_EQ(0, TabTxt::ReadTextTable(table, document, nullptr)) << edit;
            dump = U(document.Dump());
            EXPECT_EQ(made.creator.GetRowCount() + (edit == TitleRow ? 1 : 0), document.GetRowCount()) << edit;
            // Placing compacts a column that every row's join covers: the joined table has one.
            EXPECT_EQ(edit == JoinedCells ? 1 : made.creator.GetColumnCount(), document.GetColumnCount()) << edit;
            EXPECT_TRUE(TableMatchesDocTable(made.creator, document, 1, 0)) << edit;
            if (edit == TitleRow) {
                EXPECT_NE(std::u16string::npos, dump.find(u"Prices"));
            }

            // Re-marking twice changes nothing.
            ASSERT_EQ(0, RemarkDocTable(made.creator, document)) << edit;
            const std::u16string remarked = U(document.Dump());
            ASSERT_EQ(0, RemarkDocTable(made.creator, document)) << edit;
            EXPECT_EQ(remarked, U(document.Dump())) << edit;

            ASSERT_EQ(0, LearnTableObjFormat(made.creator, document, format, 0)) << edit;
            EXPECT_EQ(edit == TitleRow ? 1 : 0, format.HeadLines.GetCount()) << edit;
        }
        // Created again and placed, the table reads back into the same template.
        MadeTable again;
        again.Make({1, 2, 3}, &format);
        PlacedDoc d;
        const IxUIDRef table = PlaceTable(d, [&](IxTabObjInImpl &value) { ToTable(again.Text(), value); });
        TabObjDocData back;
        ASSERT_EQ(0, TabTxt::ReadTextTable(table, back, nullptr)) << edit;
        EXPECT_EQ(dump, U(back.Dump())) << edit;
    }
}

TEST(TabTxtHostReads, AReadOfWhatIsNoTableGivesAnEmptyTemplate) {
    PlacedDoc d;
    ASSERT_TRUE(d.driver.SetStoryText(d.doc, d.story, u"plain"));
    TabObjDocData document;
    ASSERT_EQ(0, TabTxt::ReadTextTable(d.Story(), document, nullptr));
    EXPECT_EQ(0, document.GetRowCount());
    EXPECT_EQ(0, document.GetColumnCount());
}

} // namespace TabTxtHostReadsTest

namespace TabTxtHostReadsTest {

// A paragraph style of the document with left tab stops at the positions.
void StyleWithStops(PlacedDoc &d, const char16_t *name, const std::vector<double> &positions) {
    InTabStopArr list;
    for (double position : positions) {
        auto *stop = psys::New<InTabStop>();
        stop->position = position;
        ASSERT_EQ(0, list.Add(stop));
    }
    TabStopTable table;
    ASSERT_EQ(0, InTextDocUtils::MakeTabStopTable(list, table));
    AttributeBossList attributes;
    InterfacePtr<IAttrTabStopsValue> tabs(static_cast<IAttrTabStopsValue *>(
        GetObjectModelInstance()->CreateObject(0x1B29, IAttrTabStopsValue::kDefaultIID)));
    tabs->SetTabStops(table);
    attributes.ApplyAttribute(tabs.get(), 0x1B29);
    InterfacePtr<IStyleTablesHolder> workspace(
        static_cast<IStyleTablesHolder *>(d.doc->Instantiate(d.doc->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
    InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
    UID made = kInvalidUID;
    ASSERT_EQ(0, maker->CreateParagraphStyle(&attributes, workspace.get(), PMString(std::u16string(name)), kInvalidUID,
                                             kInvalidUID, 0, 0, 0, 0, kInvalidUID, made, -1));
}

std::vector<double> Positions(const IxTextTabArr &tabs) {
    std::vector<double> out;
    for (int32_t i = 0; i < tabs.GetCount(); ++i)
        out.push_back(tabs.GetAt(i).position);
    return out;
}

TEST(TabTxtHostReads, TheDocumentsParagraphStylesGiveTheirTabRulersAsRelativeStops) {
    PlacedDoc d;
    StyleWithStops(d, u"Tabs", {36, 72, 144});
    TabTxtHostSource source;
    TabTxtParaStyleList styles = {TabTxtParaStyle()};
    ASSERT_EQ(0, source.GetParagraphStyles(d.Document(), styles));
    std::map<std::u16string, std::vector<double>> rulers;
    for (const TabTxtParaStyle &style : styles)
        rulers[U(style.name)] = Positions(style.ruler);
    const std::map<std::u16string, std::vector<double>> expected = {
        {u"First", {}}, {u"Body", {}}, {u"Alt", {}}, {u"Tabs", {36, 36, 72}}};
    for (const auto &[name, ruler] : expected) {
        ASSERT_EQ(1u, rulers.count(name)) << ::testing::PrintToString(name);
        EXPECT_EQ(ruler, rulers[name]);
    }
    // The root style is none of them, and the stale entry went first.
    EXPECT_EQ(0u, rulers.count(u"[No paragraph style]"));
    EXPECT_EQ(0u, rulers.count(u""));

    // A line of that style: its tabs take the stops, the rest of the ruler follows at its end.
    d.Put(u"<aic:pstyle name=\"Tabs\"/>a\tb\r<aic:pstyle name=\"Body\"/>c");
    _TDTxtRowArr3 rows;
    d.ReadBack(rows);
    ASSERT_EQ(2, rows.GetCount());
    EXPECT_EQ(1, rows.GetLine(0)->LeadingTabCount);
    EXPECT_EQ((std::vector<double>{36, 36, 72}), Positions(rows.GetLine(0)->LeadingTabs));

    // A table of one line that ends with its return, the story's own last paragraph, unstyled,
    // after it: the line is the whole story less that paragraph, whose style does not reach the
    // line, so the line keeps its ruler.
    PlacedDoc e;
    StyleWithStops(e, u"Tabs", {36, 72, 144});
    e.Put(u"<aic:pstyle name=\"Tabs\"/>a\tb\r<aic:pstyle name=\"\"/>");
    _TDTxtRowArr3 one;
    e.ReadBack(one);
    ASSERT_EQ(1, one.GetCount());
    EXPECT_EQ(1, one.GetLine(0)->LeadingTabCount);
    EXPECT_EQ((std::vector<double>{36, 36, 72}), Positions(one.GetLine(0)->LeadingTabs));
}

// A table range normalised on the host: the story's text afterwards, the range given back and
// where the table mark (key 7) and a neighbouring table's mark (key 8) lie.
struct Range {
    int32_t start, end; // start -1: none
};

struct NormalizeCase {
    const char *name;
    std::u16string text;
    Range placeholder, table, neighbour, given;
    std::u16string textAfter;
    Range rangeAfter, tableAfter, neighbourAfter;
};

// The range of the table mark of the key at the position, {-1, -1} for none.
Range TableAt(PlacedDoc &d, int32_t position, int32_t key) {
    TableMark found;
    Range range{-1, -1};
    if (!IxMarkTextUtils::GetMarkAt(d.Story(), position, range.start, range.end, found) || found.tbmkeyi != key)
        return Range{-1, -1};
    return range;
}

TEST(TabTxtHostReads, NormalisingARangeEditsTheStoryInOneUndoStep) {
    const Range none{-1, -1};
    const NormalizeCase cases[] = {
        {"already whole paragraphs",
         u"ab\rcd\ref\rZ",
         none,
         {3, 6},
         none,
         {3, 5},
         u"ab\rcd\ref\rZ\r",
         {3, 5},
         {3, 6},
         none},
        {"end widened to the paragraph's return",
         u"ab\rcd ef\rZ",
         none,
         {3, 5},
         none,
         {3, 5},
         u"ab\rcd ef\rZ\r",
         {3, 8},
         {3, 8},
         none},
        {"a placeholder after the end: a return inserted",
         u"ab\rcd ef\rZ",
         {6, 8},
         {3, 5},
         none,
         {3, 5},
         u"ab\rcd\r ef\rZ\r",
         {3, 5},
         {3, 5},
         none},
        {"a placeholder before the start: a return inserted",
         u"ab cd\ref\rZ",
         {0, 2},
         {3, 8},
         none,
         {3, 7},
         u"ab \rcd\ref\rZ\r",
         {4, 9},
         {4, 9},
         none},
        {"a table just before: its mark loses its last character",
         u"ab\rcd ef\rZ",
         none,
         {6, 8},
         {0, 3},
         {6, 7},
         u"ab\rcd ef\rZ\r",
         {3, 8},
         {3, 8},
         {0, 2}},
        {"a table from the paragraph's return on: moved off it",
         u"ab cd\ref\rZ",
         none,
         {0, 2},
         {5, 8},
         {0, 1},
         u"ab cd\ref\rZ\r",
         {0, 5},
         {0, 5},
         {6, 8}},
    };
    for (const NormalizeCase &c : cases) {
        PlacedDoc d;
        ASSERT_TRUE(d.driver.SetStoryText(d.doc, d.story, c.text)) << c.name;
        if (c.placeholder.start >= 0) {
            PlhMark plh('3', 'n');
            ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), c.placeholder.start,
                                                     c.placeholder.end - c.placeholder.start, plh))
                << c.name;
        }
        TableMark table(0, 7), neighbour(0, 8);
        ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), c.table.start, c.table.end - c.table.start, table))
            << c.name;
        if (c.neighbour.start >= 0) {
            ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), c.neighbour.start, c.neighbour.end - c.neighbour.start,
                                                     neighbour))
                << c.name;
        }
        const int32_t stepsBefore = hostsim::CommandProcessor::Get().CountUndoSteps(d.doc);
        int32_t start = c.given.start, end = c.given.end;
        ASSERT_EQ(0, TabTxt::NormalizeTableRange(d.Story(), start, end)) << c.name;
        EXPECT_EQ(c.textAfter, d.Text()) << c.name;
        EXPECT_EQ(c.rangeAfter.start, start) << c.name;
        EXPECT_EQ(c.rangeAfter.end, end) << c.name;
        const Range tableAfter = TableAt(d, c.tableAfter.start, 7);
        EXPECT_EQ(c.tableAfter.start, tableAfter.start) << c.name;
        EXPECT_EQ(c.tableAfter.end, tableAfter.end) << c.name;
        if (c.neighbour.start >= 0) {
            const Range neighbourAfter = TableAt(d, c.neighbourAfter.start, 8);
            EXPECT_EQ(c.neighbourAfter.start, neighbourAfter.start) << c.name;
            EXPECT_EQ(c.neighbourAfter.end, neighbourAfter.end) << c.name;
        }
        const bool changed =
            c.textAfter != c.text + u"\r" || c.tableAfter.start != c.table.start || c.tableAfter.end != c.table.end;
        EXPECT_EQ(changed ? 1 : 0, hostsim::CommandProcessor::Get().CountUndoSteps(d.doc) - stepsBefore) << c.name;
        if (changed) {
            // One undo brings back the text and every mark as they were.
            ASSERT_TRUE(d.driver.Undo(d.doc)) << c.name;
            EXPECT_EQ(c.text + u"\r", d.Text()) << c.name;
            const Range tableBack = TableAt(d, c.table.start, 7);
            EXPECT_EQ(c.table.start, tableBack.start) << c.name;
            EXPECT_EQ(c.table.end, tableBack.end) << c.name;
            if (c.neighbour.start >= 0) {
                const Range neighbourBack = TableAt(d, c.neighbour.start, 8);
                EXPECT_EQ(c.neighbour.start, neighbourBack.start) << c.name;
                EXPECT_EQ(c.neighbour.end, neighbourBack.end) << c.name;
            }
        }
    }
}

TEST(TabTxtHostReads, NormalisingInsideTheCallersSequenceAddsNoStepOfItsOwn) {
    PlacedDoc d;
    ASSERT_TRUE(d.driver.SetStoryText(d.doc, d.story, u"ab\rcd ef\rgh ij\rZ"));
    TableMark first(0, 7), second(0, 8);
    ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), 3, 2, first));
    ASSERT_EQ(0, IxMarkTextUtils::CreateMark(d.Story(), 9, 2, second));
    const int32_t stepsBefore = hostsim::CommandProcessor::Get().CountUndoSteps(d.doc);
    ASSERT_EQ(0, IxCmdSeqUtils::BeginSequence(ZTWString(u"Refresh tables")));
    int32_t start = 3, end = 4;
    ASSERT_EQ(0, TabTxt::NormalizeTableRange(d.Story(), start, end));
    EXPECT_EQ(8, end);
    start = 9;
    end = 10;
    ASSERT_EQ(0, TabTxt::NormalizeTableRange(d.Story(), start, end));
    EXPECT_EQ(14, end);
    EXPECT_EQ(1, IxCmdSeqUtils::IsSequenceOpen());
    EXPECT_EQ(0, IxCmdSeqUtils::FinishSequence(1));
    EXPECT_EQ(3, TableAt(d, 3, 7).start);
    EXPECT_EQ(8, TableAt(d, 3, 7).end);
    EXPECT_EQ(14, TableAt(d, 9, 8).end);

    // The caller's one step holds both.
    EXPECT_EQ(1, hostsim::CommandProcessor::Get().CountUndoSteps(d.doc) - stepsBefore);
    ASSERT_TRUE(d.driver.Undo(d.doc));
    EXPECT_EQ(5, TableAt(d, 3, 7).end);
    EXPECT_EQ(11, TableAt(d, 9, 8).end);
}

} // namespace TabTxtHostReadsTest
