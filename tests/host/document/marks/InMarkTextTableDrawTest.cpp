// Marks in table cells drawn with a table frame: a frame 60 wide holding "ab", then a table of two
// columns (30, 30) and two rows (24, 12) whose anchor line lies 12 below the frame's top, then the
// story's end. Cell texts: "one two" (two lines), "three", "four", "five".
#include <gtest/gtest.h>

#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/marks/InMarkTextDrawHandler.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "tests/host/document/marks/MarkDrawHost.h"

namespace in_mark_text_table_draw_test {

using namespace markdrawhost;
using hostsim::HostTables;

constexpr int32_t kType = 4;

class InMarkTextTableDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"ab", &story, &frame);
        table = MakeTable(2, {24, 12}, {u"one two", u"three", u"four", u"five"});
        ASSERT_NE(table, kInvalidUID);
        tableFrame = HostTables::GetTableFrame(db, table);
        ASSERT_NE(tableFrame, kInvalidUID);
        host.receiver.listed = {{kType, 0}};
        host.receiver.record.SetStyle(5);
    }
    UID MakeTable(int32_t at, std::vector<double> heights, std::vector<std::u16string> texts) {
        hostsim::TableSpec spec;
        spec.rowHeights = std::move(heights);
        spec.colWidths = {30, 30};
        spec.cellTexts = std::move(texts);
        return HostTables::CreateTable(db, story, at, spec);
    }
    // Where the text of the cell at the address begins in the story.
    int32_t CellStart(UID t, int32_t row, int32_t col) {
        InterfacePtr<ITableGridModel> model(
            static_cast<ITableGridModel *>(db->Instantiate(t, ITableGridModel::kDefaultIID)));
        InterfacePtr<ITableCellContent> content(model->QueryCellContent(GridAddress(row, col)));
        InterfacePtr<ITableCellTextSpan> text(content.get(), ITableCellTextSpan::kDefaultIID);
        return text->GetTextStart(nullptr);
    }
    void Mark(int32_t start, int32_t length) {
        ASSERT_EQ(MarkHost::CreateMark(db, story, kType, start, length, MarkHost::Record({1})), 0);
    }
    static std::vector<std::string> Box(double l, double t, double r, double b) {
        auto at = [](const char *op, double x, double y) {
            return std::string(op) + hostsim::ui::DrawOp{"", {x, y}}.ToString();
        };
        return {at("moveto", l, t), at("lineto", r, t), at("lineto", r, b), at("lineto", l, b), "closepath", "stroke"};
    }
    static std::vector<std::string> Boxes(std::initializer_list<std::vector<std::string>> boxes) {
        std::vector<std::string> all;
        for (const auto &b : boxes)
            all.insert(all.end(), b.begin(), b.end());
        return all;
    }
    std::vector<std::string> DrawTable(UID item) { return MarkDrawHost::Shapes(host.Draw(db, item)); }

    MarkDrawHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, frame = kInvalidUID, table = kInvalidUID, tableFrame = kInvalidUID;
};

TEST_F(InMarkTextTableDrawTest, CellMarksArePaintedOnceEachInTheTableFramesCoordinates) {
    Mark(CellStart(table, 0, 0) + 4, 3); // "two", the cell's second line
    Mark(CellStart(table, 0, 1) + 1, 3); // "hre"
    Mark(CellStart(table, 1, 1) + 1, 3); // "ive", in the row 24 down and the column 30 across
    // 0.6875 of the 10 point size above each baseline, 12 apart in a cell.
    EXPECT_EQ(DrawTable(tableFrame), Boxes({Box(0, 17.125, 18, 24), Box(36, 5.125, 54, 12), Box(36, 29.125, 54, 36)}));
    EXPECT_EQ(host.receiver.typesAsked, (std::vector<int32_t>(3, kType)));
    // The text frame paints none of them: its columns show the primary text only.
    EXPECT_TRUE(host.Draw(db, frame).empty());
}

TEST_F(InMarkTextTableDrawTest, AMarkPartlyInACellIsPaintedOverTheCellsPartOnly) {
    // From "two" of the first cell into "th" of the second.
    const int32_t from = CellStart(table, 0, 0) + 4;
    Mark(from, CellStart(table, 0, 1) + 2 - from);
    EXPECT_EQ(DrawTable(tableFrame), Boxes({Box(0, 17.125, 18, 24), Box(30, 5.125, 42, 12)}));
    // Asked per mark, the receivers see the mark's start clipped to each cell's text.
    host.receiver.listed = {{kType, 1}};
    EXPECT_EQ(DrawTable(tableFrame).size(), 12u);
    EXPECT_EQ(host.receiver.asked, (std::vector<int32_t>{from, CellStart(table, 0, 1)}));
}

// Asked after the fixture's receiver, which refuses marks whose record begins with 0: notes what
// it is asked with and refuses too.
class Witness : public IxMarkTextEventReceiver {
public:
    int32_t CanDrawMark(const IxUIDRef &doc, const IxUIDRef &inside, const IxUIDRef &text, int32_t, IxStorageReader &,
                        int32_t, IxMarkDrawData &) override {
        document = doc;
        container = inside;
        story = text;
        return 0;
    }
    IxUIDRef document, container, story;
};

TEST_F(InMarkTextTableDrawTest, ReceiversAreAskedWithTheTextContentAsContainerAndTheStory) {
    Witness witness;
    host.receiver.listed = {{kType, 1}};
    ASSERT_EQ(MarkHost::CreateMark(db, story, kType, CellStart(table, 0, 1), 5, MarkHost::Record({0})), 0);
    EXPECT_TRUE(DrawTable(tableFrame).empty());
    EXPECT_EQ(witness.document, UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())));
    EXPECT_EQ(witness.container, UIDRefToIxUIDRef(UIDRef(db, hostsim::HostText::ContentOfFrame(db, frame))));
    EXPECT_EQ(witness.story, UIDRefToIxUIDRef(UIDRef(db, story)));
}

TEST_F(InMarkTextTableDrawTest, TheBoundsOfACellsTextLieInTheCellOnThePasteboard) {
    // "hre" of the second cell: 30 across and, the table's top being 12 down, its line 12 to 24.
    const PMRect f = hostsim::HostLayout::GetPasteboardBounds(db, frame);
    ZTRealRect r;
    ASSERT_EQ(InTextUtils::GetTextBounds(UIDRefToIxUIDRef(UIDRef(db, story)), CellStart(table, 0, 1) + 1, 3, r), 0);
    EXPECT_DOUBLE_EQ(r.left, f.Left() + 36);
    EXPECT_DOUBLE_EQ(r.right, f.Left() + 54);
    EXPECT_DOUBLE_EQ(r.top, f.Top() + 12);
    EXPECT_DOUBLE_EQ(r.bottom, f.Top() + 24);
}

TEST_F(InMarkTextTableDrawTest, ACellWithNeitherItemOfAMarkInItsTextIsNotPainted) {
    // From "b" before the table over the first row's cells into "f" of the third cell.
    Mark(1, CellStart(table, 1, 0) + 1 - 1);
    EXPECT_EQ(DrawTable(tableFrame), Box(0, 29.125, 6, 36));
}

TEST_F(InMarkTextTableDrawTest, AnotherTablesCellsAreNotPaintedByThisTablesFrame) {
    const UID second = MakeTable(0, {12}, {u"six", u"seven"});
    ASSERT_NE(second, kInvalidUID);
    const UID secondFrame = HostTables::GetTableFrame(db, second);
    Mark(CellStart(second, 0, 1), 5); // "seven"
    Mark(CellStart(table, 0, 1), 5);  // "three"
    EXPECT_EQ(DrawTable(secondFrame), Box(30, 5.125, 60, 12));
    EXPECT_EQ(DrawTable(tableFrame), Box(30, 5.125, 60, 12));
    host.receiver.record.SetStyle(1);
    EXPECT_EQ(DrawTable(secondFrame).size(), 3u);
}

TEST_F(InMarkTextTableDrawTest, WhatIsNotDrawnAndATableThatDoesNotFitItsFrame) {
    Mark(CellStart(table, 0, 1), 5);
    // Another mode, no types, the manager switched off.
    for (auto listed : std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{kType, 2}}, {}}) {
        host.receiver.listed = listed;
        EXPECT_TRUE(DrawTable(tableFrame).empty());
    }
    host.receiver.listed = {{kType, 0}};
    IxMarkTextEventManager *manager = IxMarkTextEventManager::Get();
    ASSERT_NE(manager, nullptr);
    const int32_t was = manager->SetEnabled(0);
    EXPECT_TRUE(DrawTable(tableFrame).empty());
    (void)manager->SetEnabled(was);
    EXPECT_EQ(DrawTable(tableFrame).size(), 6u);
    // A table too high for what is left of the frame: its anchor line and cells are not composed.
    const UID tall = MakeTable(4, {200}, {u"tall", u"cell"});
    ASSERT_NE(tall, kInvalidUID);
    Mark(CellStart(tall, 0, 0), 4);
    EXPECT_TRUE(DrawTable(HostTables::GetTableFrame(db, tall)).empty());
    EXPECT_EQ(DrawTable(tableFrame).size(), 6u);
}

} // namespace in_mark_text_table_draw_test
