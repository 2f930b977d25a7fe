/*
 * Checks how IxTabObj and related handles choose an implementation by kind number and pass their
 * calls on to it. The families placed in the slots create TableDouble objects for kinds 1 and 2,
 * which log selected calls to the shared g_calls, and the tests compare that list in order. The
 * fixture fills both slots, makes kind 1 current and starts with an empty list, so a test sees
 * just its own calls. Further tests send interchange calls to the routines of a kind, and write
 * and read back the record that stores the kind in a tagged stream.
 */
#include "base/core/container/ZTKeyArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/RuRarTypeStruct.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace ix_handle_test {

// What the table doubles were asked, in order, as "kind:operation".
std::vector<std::string> g_calls;

// A table implementation of a given kind whose value is one number; it records the calls the
// handle hands on.
template <int32_t Kind> class TableDouble : public IIxTabObj {
public:
    int32_t Clear() override {
        Log("Clear");
        value = 0;
        return 0;
    }
    bool IsEmpty() const override { return value == 0; }
    ZTStruct *GetData() override { return nullptr; }
    // Answers the template argument, so a test can tell from the handle which family created the
    // object behind it.
    int32_t GetLibType() const override { return Kind; }
    double GetWidth() override { return 60.0; }
    double GetHeight() override { return 40.0; }
    // The default column width and row height differ from each other and from the total sizes, so
    // a logged 20 or 25 tells which getter the handle asked.
    double GetDefaultColumnWidth() override { return 20.0; }
    double GetDefaultRowHeight() override { return 25.0; }
    double GetColumnWidth(int32_t) override { return 0.0; }
    int32_t SetColumnWidth(int32_t, double) override { return 0; }
    double GetRowHeight(int32_t) override { return 0.0; }
    int32_t SetRowHeight(int32_t, double) override { return 0; }
    int32_t Build(int32_t columns, int32_t rows, double width, double height) override {
        // Sizes are cut to int because std::to_string prints a double with six decimals: 20.0 is
        // logged as 20, not 20.000000.
        Log("Build " + std::to_string(columns) + "x" + std::to_string(rows) + " " + std::to_string(int(width)) + "x" +
            std::to_string(int(height)));
        return 0;
    }
    int32_t GetRowCount() override { return 0; }
    int32_t CanInsertRow(int32_t) override { return 1; }
    int32_t DeleteRow(int32_t) override { return 0; }
    int32_t CanDeleteRow(int32_t) override { return 1; }
    int32_t InsertRowAt(int32_t row, double height) override {
        Log("InsertRowAt " + std::to_string(row) + " " + std::to_string(int(height)));
        return 0;
    }
    int32_t GetColumnCount() override { return 0; }
    int32_t CanInsertColumn(int32_t) override { return 1; }
    int32_t DeleteColumn(int32_t) override { return 0; }
    int32_t CanDeleteColumn(int32_t) override { return 1; }
    int32_t InsertColumnAt(int32_t column, double width) override {
        Log("InsertColumnAt " + std::to_string(column) + " " + std::to_string(int(width)));
        return 0;
    }
    int32_t GetCellType(int32_t, int32_t) override { return 1; }
    int32_t GetCellStory(int32_t, int32_t, IxStory &) override {
        Log("GetCellStory");
        return 0;
    }
    int32_t SetCellStory(int32_t, int32_t, const IxStory &) override {
        Log("SetCellStory");
        return 0;
    }
    int32_t IsCellFree(int32_t, int32_t) override { return 1; }
    // Appends without emptying the list first. If the list comes back with just this entry, it was
    // the handle that cleared it.
    int32_t GetMergedColumns(int32_t column, ZTKeyArr &columns) override { return columns.Add(column); }
    int32_t GetMergedRows(int32_t row, ZTKeyArr &rows) override { return rows.Add(row); }
    int32_t GetCellSpan(int32_t c, int32_t r, int32_t &fc, int32_t &fr, int32_t &lc, int32_t &lr) override {
        fc = lc = c;
        fr = lr = r;
        return 0;
    }
    int32_t CanMergeCells(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    int32_t MergeCells(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    int32_t UnmergeCell(int32_t, int32_t) override { return 0; }
    int32_t CanMoveColumn(int32_t, int32_t) override { return 0; }
    int32_t MoveColumn(int32_t, int32_t, int32_t &) override { return 0; }
    int32_t CanMoveRow(int32_t, int32_t) override { return 0; }
    int32_t MoveRow(int32_t, int32_t, int32_t &) override { return 0; }
    int32_t GetSlug(IxStorageData &) override { return 0; }
    int32_t SetSlug(IxStorageData &) override { return 0; }
    void *GetReserved(void *, void *) override { return nullptr; }

    // Public because the assign and differ functions of the family, and the helpers below, reach
    // it directly through a cast.
    int32_t value = 0;

private:
    // The kind goes in front of each entry, as in "1:Clear", so the one shared list also shows
    // which model was called.
    void Log(const std::string &what) const { g_calls.push_back(std::to_string(Kind) + ":" + what); }
};

// Builds the functions through which a handle creates, copies and compares implementations without
// knowing their class. The lambdas need no capture, since Kind is a template argument.
template <int32_t Kind> IxImplFamily<IIxTabObj> TableFamily() {
    IxImplFamily<IIxTabObj> family;
    family.create = []() -> IIxTabObj * { return new (std::nothrow) TableDouble<Kind>(); };
    family.assign = [](IIxTabObj &target, const IIxTabObj &source) -> int32_t {
        g_calls.push_back(std::to_string(Kind) + ":assign");
        // The casts are unchecked, so both objects must be of this kind. The handle therefore has
        // to switch the target to the source's kind before it calls assign, and must not call
        // differ across kinds.
        static_cast<TableDouble<Kind> &>(target).value = static_cast<const TableDouble<Kind> &>(source).value;
        return 0;
    };
    family.differ = [](const IIxTabObj &a, const IIxTabObj &b) -> int32_t {
        return static_cast<const TableDouble<Kind> &>(a).value != static_cast<const TableDouble<Kind> &>(b).value;
    };
    return family;
}

int32_t ValueOf(const IxTabObj &table) {
    // Valid for a table of kind 1 with an implementation; the cast checks neither. For kind 2 the
    // tests cast by themselves.
    return static_cast<TableDouble<1> *>(table.GetImpl())->value;
}

void SetValue(IxTabObj &table, int32_t value) {
    // The class to cast to follows from the handle's kind. Whatever is not the host kind is taken
    // for kind 2, so the handle must have an implementation here.
    if (table.GetLibType() == IxHostKind::Host)
        static_cast<TableDouble<1> *>(table.GetImpl())->value = value;
    else
        static_cast<TableDouble<2> *>(table.GetImpl())->value = value;
}

// Both models behind the table handle, the host kind current.
class IxHandleTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so anything logged while they are
    // set up is wiped too.
    IxHandleTest() { g_calls.clear(); }

    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_host{IxTabObjHostSlot, TableFamily<1>};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_xpress{IxTabObjXPressSlot, TableFamily<2>};
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(IxHandleTest, HandlesGetTheCurrentKindOrTheGivenOneAndUnknownKindsNone) {
    EXPECT_EQ(IxTabObj().GetLibType(), 1);
    EXPECT_EQ(IxTabObj(2).GetLibType(), 2);
    m_kind.Set(IxHostKind::XPress);
    EXPECT_EQ(IxTabObj().GetLibType(), 2);
    // 0 and 3 are the numbers just outside the two known kinds. Each is tried as the current kind
    // and as the one given to the constructor.
    for (int32_t kind : {0, 3}) {
        m_kind.Set(kind);
        EXPECT_EQ(IxTabObj().GetImpl(), nullptr) << kind;
        EXPECT_EQ(IxTabObj(kind).GetImpl(), nullptr) << kind;
    }
}

TEST_F(IxHandleTest, SetLibTypeClearsTheSameKindAndReplacesAnother) {
    IxTabObj table;
    SetValue(table, 7);
    // The address is kept to show that setting the same kind clears the object in place, so
    // pointers to it stay valid, rather than creating a new one.
    IIxTabObj *before = table.GetImpl();
    EXPECT_EQ(table.SetLibType(1), 0);
    EXPECT_EQ(table.GetImpl(), before);
    EXPECT_EQ(ValueOf(table), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1:Clear"}));

    EXPECT_EQ(table.SetLibType(2), 0);
    EXPECT_EQ(table.GetLibType(), 2);
    // No family exists for kind 3, so the old object is dropped and nothing takes its place. The
    // result is still 0: success does not mean that the handle has an implementation.
    EXPECT_EQ(table.SetLibType(3), 0);
    EXPECT_EQ(table.GetImpl(), nullptr);
    EXPECT_EQ(table.IsEmpty(), 1);
    // Without implementation it keeps none.
    EXPECT_EQ(table.SetLibType(1), 0);
    EXPECT_EQ(table.GetImpl(), nullptr);
}

TEST_F(IxHandleTest, AssignmentSwitchesToTheSourcesKindThenCopiesByThatKind) {
    IxTabObj host;
    IxTabObj xpress(2);
    SetValue(xpress, 5);
    host = xpress;
    EXPECT_EQ(host.GetLibType(), 2);
    EXPECT_EQ(static_cast<TableDouble<2> *>(host.GetImpl())->value, 5);
    // One entry, from kind 2: the handle first replaced its kind 1 object and then let the
    // source's family copy the value. The switch logs no Clear.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:assign"}));
    EXPECT_EQ(host != xpress, 0);
    SetValue(host, 6);
    EXPECT_EQ(host != xpress, 1);
    // Different kinds always differ, and so does a handle without implementation.
    EXPECT_EQ(IxTabObj(1) != IxTabObj(2), 1);
    EXPECT_EQ(IxTabObj(0) != IxTabObj(0), 1);

    const IxTabObj copy(xpress);
    EXPECT_EQ(copy.GetLibType(), 2);
    EXPECT_EQ(copy != xpress, 0);

    // Assignment is not symmetric. A handle without implementation stays without one even if the
    // source has one, while a target that has one loses it when the source has none.
    IxTabObj none(0);
    none = xpress;
    EXPECT_EQ(none.GetImpl(), nullptr);
    IxTabObj target;
    target = none;
    EXPECT_EQ(target.GetImpl(), nullptr);
}

TEST_F(IxHandleTest, CreateTakesTheDefaultsForZeroSizesAndInsertsGoToTheirSlots) {
    IxTabObj table;
    // Each size falls back on its own: two zeros give 20x25, while the next call keeps its width
    // of 50 and takes just the default height, 50x25.
    EXPECT_EQ(table.Create(3, 2, 0.0, 0.0), 0);
    EXPECT_EQ(table.Create(1, 1, 50.0, 0.0), 0);
    EXPECT_EQ(table.InsertRow(1, 12.0), 0);
    EXPECT_EQ(table.InsertColumn(0, 30.0), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1:Build 3x2 20x25", "1:Build 1x1 50x25", "1:InsertRowAt 1 12",
                                                 "1:InsertColumnAt 0 30"}));
    EXPECT_EQ(table.GetWidth(), 60.0);
    ZTKeyArr columns;
    // The 9 is there to be removed. The double merely appends, so a list holding 4 alone proves
    // that the handle empties it before asking.
    ASSERT_EQ(columns.Add(9), 0);
    EXPECT_EQ(table.GetMergedColumns(4, columns), 0);
    ASSERT_EQ(columns.GetCount(), 1);
    EXPECT_EQ(columns.GetAt(0), 4);
}

TEST_F(IxHandleTest, AStoryOfAnotherKindIsLeftAlone) {
    // No story model is filled: the story has no implementation, so the table never sees it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> noStories(IxStoryHostSlot);
    IxTabObj table;
    IxStory story;
    // The result is 0 although no story was read, so a caller can't learn from it whether the
    // cell's story was delivered.
    EXPECT_EQ(table.GetCellStory(0, 0, story), 0);
    EXPECT_EQ(table.SetCellStory(0, 0, story), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(IxHandleTest, WithoutImplementationEveryOperationAnswersItsDefault) {
    // Kind 0 has no family, so each answer below comes from the handle itself, and the empty log
    // at the end confirms that neither double was asked.
    IxTabObj table(0);
    EXPECT_EQ(table.Create(3, 2, 0.0, 0.0), 0);
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetWidth(), 0.0);
    EXPECT_EQ(table.CanInsertRow(0), 0);
    EXPECT_EQ(table.IsEmpty(), 1);
    EXPECT_EQ(table.GetData(), nullptr);
    ZTKeyArr rows;
    // Filled beforehand, because an output list must come back empty even when there is no
    // implementation to fill it.
    ASSERT_EQ(rows.Add(1), 0);
    EXPECT_EQ(table.GetMergedRows(0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(g_calls.empty());

    // A layout object without model behaves the same.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> noLayObjs(IxLayObjHostSlot);
    IxLayObj layObj;
    EXPECT_EQ(layObj.GetImpl(), nullptr);
    EXPECT_EQ(layObj.GetLibType(), 0);
    EXPECT_EQ(layObj.IsEmpty(), 1);
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(IxUIDRef(1, 2)), 0);
    EXPECT_EQ(layObj.GetStoryFrames(0, frames), 0);
    EXPECT_EQ(frames.GetCount(), 0);
    // The call before has emptied the list. Without a new entry the next count of 0 would prove
    // nothing about GetPageItemRefs.
    ASSERT_EQ(frames.Add(IxUIDRef(1, 2)), 0);
    EXPECT_EQ(layObj.GetPageItemRefs(frames, -1), 0);
    EXPECT_EQ(frames.GetCount(), 0);
    EXPECT_TRUE(layObj.GetName(IxUIDRef(1, 2)).IsEmpty());
    EXPECT_EQ(layObj.AddTableFrame(IxTabObj()), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST(IxLayObjTest, TheUndefinedBoxSettingIsAPlainValue) {
    testsupport::ScopedSetting undefBox(IxSettings().undefBoxIsImage);
    IxLayObj::SetUndefBoxIsImage(1);
    EXPECT_EQ(IxLayObj::GetUndefBoxIsImage(), 1);
}

// The interchange routines the test fills in: each records its kind and answers it.
template <int32_t Kind> IxInterchangeRoutines Interchange() {
    // Two routines are set and the rest keep their defaults, which the test uses for a routine
    // that is not offered. Returning Kind lets the caller's result show which model ran, besides
    // the log.
    IxInterchangeRoutines routines;
    routines.tableToXMLFile = [](IxTabObj &, const ZTWPath &, int32_t a, int32_t b) -> int32_t {
        g_calls.push_back(std::to_string(Kind) + ":tableToXMLFile " + std::to_string(a) + " " + std::to_string(b));
        return Kind;
    };
    routines.storyFromXMLParts = [](const ZTWString &, const ZTWString &, IxStory &) -> int32_t {
        g_calls.push_back(std::to_string(Kind) + ":storyFromXMLParts");
        return Kind;
    };
    return routines;
}

TEST_F(IxHandleTest, InterchangeGoesToTheModelOfTheHandlesKindOrOfTheCurrentKind) {
    testsupport::ScopedSlot<IxInterchangeRoutines> host(IxHostInterchangeSlot, Interchange<1>);
    testsupport::ScopedSlot<IxInterchangeRoutines> xpress(IxXPressInterchangeSlot, Interchange<2>);
    const ZTWPath path;
    IxTabObj hostTable;
    IxTabObj xpressTable(2);
    IxTabObj none(0);
    EXPECT_EQ(TableToXMLFile(hostTable, path, 4, 5), 1);
    EXPECT_EQ(TableToXMLFile(xpressTable, path, 6, 7), 2);
    EXPECT_EQ(TableToXMLFile(none, path, 0, 0), 0);
    // This story has no implementation and so no kind to go by. The call follows the current kind
    // instead: the same story gives 1 first and 2 after the setting changes.
    IxStory story(0);
    EXPECT_EQ(StoryFromXMLParts(ZTWString(u"t"), ZTWString(u"s"), story), 1);
    m_kind.Set(IxHostKind::XPress);
    EXPECT_EQ(StoryFromXMLParts(ZTWString(u"t"), ZTWString(u"s"), story), 2);
    // A routine the model does not offer gives 0.
    EXPECT_EQ(TableFromXMLFile(path, xpressTable, 0, 0), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1:tableToXMLFile 4 5", "2:tableToXMLFile 6 7", "1:storyFromXMLParts",
                                                 "2:storyFromXMLParts"}));
}

std::string WriteHex(ZTStruct &value) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    writer.Open();
    EXPECT_EQ(value.Write(writer), 0);
    std::string out;
    char two[4];
    // The loop ends at the writer's position, not at the buffer's size, so bytes beyond the
    // written data can't get into the text.
    for (int32_t i = 0; i < writer.GetPosition(); ++i) {
        std::snprintf(two, sizeof two, "%02x", buffer.GetData()[i]);
        out += two;
    }
    return out;
}

// Builds a stream with a kind record between two other values. If text is given it is written
// under the record's tag as it stands and kind is ignored, which allows names that RuRarTypeStruct
// would not write.
ZTBuffer Stored(int32_t kind, const char *text = nullptr) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    writer.Open();
    ZTTagWriter tags(writer);
    // The values under 12 and 13 surround the record, so the reader has to pick it out by its tag
    // and not by its position.
    EXPECT_EQ(tags.WriteLong(12, 99), 0);
    if (text)
        EXPECT_EQ(tags.WriteChars(4094, text, 0), 0);
    else {
        RuRarTypeStruct record(kind);
        EXPECT_EQ(record.WriteValues(tags), 0);
    }
    EXPECT_EQ(tags.WriteLong(13, 1), 0);
    EXPECT_EQ(tags.WriteEnd(), 0);
    ZTBuffer out;
    // The copy is cut to the written length, so the reader's input ends right after the end mark.
    EXPECT_EQ(out.SetSize(writer.GetPosition()), 0);
    std::memcpy(out.GetData(), buffer.GetData(), static_cast<size_t>(writer.GetPosition()));
    return out;
}

TEST(RuRarTypeStructTest, RecordsTheKindByItsExactName) {
    RuRarTypeStruct none(0);
    RuRarTypeStruct host(1);
    RuRarTypeStruct xpress(2);
    // Kind 0 writes nothing but the end.
    // Kind 0 writes nothing but the end; the others an 8-bit text under 4094.
    EXPECT_EQ(WriteHex(none), "6fff");
    EXPECT_EQ(WriteHex(host), "5ffe0008494e44455349474e6fff");
    EXPECT_EQ(WriteHex(xpress), "5ffe00065850524553536fff");
    EXPECT_FALSE(host.IsEmpty());

    EXPECT_EQ(GetStoredLibType(Stored(1)), 1);
    EXPECT_EQ(GetStoredLibType(Stored(2)), 2);
    EXPECT_EQ(GetStoredLibType(Stored(0)), 0);
    // Case and length both count: lower-case "xpress" and "INDESIGN " with a trailing blank give
    // 0. That is also the answer for a missing record or an empty buffer, so 0 does not tell these
    // cases apart.
    EXPECT_EQ(GetStoredLibType(Stored(0, "xpress")), 0);
    EXPECT_EQ(GetStoredLibType(Stored(0, "INDESIGN ")), 0);
    EXPECT_EQ(GetStoredLibType(ZTBuffer()), 0);
}

} // namespace ix_handle_test
