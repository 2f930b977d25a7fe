// The framework's mark, table, style and story facades on the headless host: each call gives
// what its host routine gives for the same arguments, and without the host the facade clears its
// outputs and answers its no-host result. A story "alpha beta gamma delta" with two marks and a
// table anchored at its end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "host/core/InHostInterface.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/AsInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxStorageUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkDrawHost.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

namespace in_stories_facade_routines_test {

using markhost::MarkHost;
using storagetest::KeySlug;

// Runs facade calls next to the host routines behind them and compares return codes and outputs,
// often rendered as text so that one string comparison covers a whole result. The facade finds its
// routines through IxStoriesFacadeSlot, which a ScopedSlot fills with InStoriesFacadeRoutines or
// leaves empty for the length of a scope. Reads share one document, since they leave it as it was,
// while the writers get new documents for each path. Setting up documents and reading back what
// was written goes to the routines or the host model directly, so both work while the slot is
// empty.
constexpr int32_t kType = 7;

// Puts a space after each part, the last one included, so an empty part still counts: the parts
// "0", "0" and "" give "0 0" followed by two spaces.
std::string Show(const std::vector<std::string> &parts) {
    std::string out;
    for (const std::string &p : parts)
        out += p + " ";
    return out;
}
// The int64_t casts at the callers pick this overload: a plain int32_t converts equally well to
// int64_t and to double, and the call would be ambiguous.
std::string S(int64_t v) {
    return std::to_string(v);
}
// Streams rather than calling std::to_string, which would write 0 as 0.000000. Here 0 gives "0"
// and 20 gives "20", the form the expected no-host strings use.
std::string S(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string S(const IxUIDRef &h) {
    return "ref(" + S(int64_t(h.GetDatabase())) + ":" + S(h.GetId()) + ")";
}
std::string S(const ZTWString &s) {
    std::string out = "\"";
    for (int32_t i = 0; i < s.GetLength(); ++i)
        out += s.GetText()[i] < 128 ? static_cast<char>(s.GetText()[i]) : '?';
    return out + "\"";
}
std::string S(const LBArray2 &list) {
    std::string out = "[";
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out += S(int64_t(list.GetKeyAt(i))) + "=" + S(*list.GetTextAt(i)) + ",";
    return out + "]";
}

// A facade call, the same call on its routine, and the facade's answer without the host.
struct Case {
    const char *name;
    std::function<std::string()> facade;
    std::function<std::string()> routine;
    // Compared as a whole with what the facade gives while the slot is empty. An output that the
    // facade leaves alone appears here with the value the case put in, such as -5 or 99.
    std::string nohost;
};

// Builds one document per test. The text is 22 characters long: "beta" covers 6 to 10 and "delta"
// 17 to 22, ends exclusive, and the table stands at 22, behind both marks, so it does not move
// them.
class InStoriesFacadeRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"alpha beta gamma delta", &story);
        // The two heights and the two widths all differ, so a call that mixes up row and column
        // gives another cell or another size.
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24};
        spec.colWidths = {20, 30};
        spec.cellTexts = {u"a", u"bc", u"d", u"e"};
        table = hostsim::HostTables::CreateTable(db, story, 22, spec);
        ASSERT_NE(table, kInvalidUID);
        ASSERT_EQ(InMarkTextUtils::CreateMark(Story(), 6, 4, kType, Record(11)), 0);  // "beta"
        ASSERT_EQ(InMarkTextUtils::CreateMark(Story(), 17, 5, kType, Record(12)), 0); // "delta"
    }
    // The bytes of a slug with this type and key. The type inside the bytes can differ from the
    // type the mark is created under, which is how a test makes a record that does not read back.
    static ZTBuffer Record(int32_t key, int32_t type = kType) {
        KeySlug slug(type, key);
        return storagetest::Bytes(slug);
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Document() const { return H(db->GetRootUID()); }
    // The index of the first character of the table's cell (row, column).
    int32_t CellIndex(int32_t row, int32_t column) const {
        IxUIDRef s;
        int32_t first = 0, last = 0, length = 0;
        // The routine takes the column before the row, the other way round from this method's own
        // parameters.
        EXPECT_EQ(InTableDocUtils::GetCellTextRange(H(table), column, row, s, first, last, length), 0);
        return first;
    }

    // Builds the list of read calls. The cell lookup goes to the routine, so the list can be made
    // with the slot empty as well as filled, and nothing touches the facade until a case's own
    // call runs. The closures copy the references and helper lambdas they use, since those locals
    // are gone once this method returns.
    std::vector<Case> Reads() {
        const IxUIDRef s = Story(), t = H(table), d = Document();
        const int32_t inCell = CellIndex(1, 0);
        // A mark finder with its outputs dirty, and what it found.
        auto mark = [](auto call) {
            // The start values are ones no search gives, so the result shows whether the call
            // wrote start and end or left them. The key 99 belongs to no mark in the document.
            KeySlug slug(kType, 99);
            int32_t start = -5, end = -5;
            const int32_t rc = call(start, end, slug);
            return Show({S(int64_t(rc)), S(int64_t(start)), S(int64_t(end)), S(int64_t(slug.key))});
        };
        auto withError = [](auto call) {
            KeySlug slug(kType, 99);
            int32_t start = -5, end = -5, error = -5;
            const int32_t rc = call(start, end, slug, error);
            return Show({S(int64_t(rc)), S(int64_t(start)), S(int64_t(end)), S(int64_t(slug.key)), S(int64_t(error))});
        };
        // The styles read, counted and deleted.
        auto styles = [](auto call) {
            // The list holds bare pointers to styles that the caller has to delete. The count is
            // taken first, and the size is set to 0 afterwards so that no pointer to a deleted
            // style stays behind.
            ZTPtrArr list;
            const int32_t rc = call(list);
            const int32_t count = list.GetCount();
            for (int32_t i = 0; i < count; ++i)
                psys::Delete(static_cast<IxStyle *>(list.GetAt(i)));
            list.SetSize(0);
            return Show({S(int64_t(rc)), S(int64_t(count))});
        };
        auto names = [](auto call) {
            LBArray2 list;
            // An entry from before the call. Without the host the facade leaves the list as it is,
            // so this entry is still there in the expected string.
            EXPECT_EQ(list.Add(u"stale", 99), 0);
            const int32_t rc = call(list);
            return Show({S(int64_t(rc)), S(list)});
        };
        return {
            {"FindMarkAt",
             [=] {
                 return withError([&](int32_t &a, int32_t &b, KeySlug &m, int32_t &e) {
                     return IxMarkTextUtils::FindMarkAt(s, 7, a, b, m, e);
                 });
             },
             [=] {
                 return withError([&](int32_t &a, int32_t &b, KeySlug &m, int32_t &e) {
                     int32_t length = 0;
                     const int32_t rc = InMarkTextUtils::GetMarkAt(s, 7, a, length, m, &e);
                     // The routine gives a length and the facade an end, so the end is worked out
                     // here: position 7 lies in the mark at 6 with length 4, which gives 10.
                     b = a + length;
                     return rc;
                 });
             },
             Show({"0", "0", "0", "99", "0"})},
            {"GetMarkAt",
             [=] {
                 return mark(
                     [&](int32_t &a, int32_t &b, KeySlug &m) { return IxMarkTextUtils::GetMarkAt(s, 19, a, b, m); });
             },
             [=] {
                 return mark([&](int32_t &a, int32_t &b, KeySlug &m) {
                     int32_t length = 0;
                     const int32_t rc = InMarkTextUtils::GetMarkAt(s, 19, a, length, m);
                     b = a + length;
                     return rc;
                 });
             },
             Show({"0", "0", "0", "99"})},
            {"FindNextMark",
             [=] {
                 // Without the host this search clears only the error and keeps start and end at
                 // -5, unlike FindMarkAt, which sets both to 0. With it, searching from 11 passes
                 // over the mark at 6 and finds the one at 17.
                 return withError([&](int32_t &a, int32_t &b, KeySlug &m, int32_t &e) {
                     return IxMarkTextUtils::FindNextMark(s, 11, a, b, m, e);
                 });
             },
             [=] {
                 return withError([&](int32_t &a, int32_t &b, KeySlug &m, int32_t &e) {
                     int32_t length = 0;
                     const int32_t rc = InMarkTextUtils::GetNextMark(s, 11, a, length, m, &e);
                     b = a + length;
                     return rc;
                 });
             },
             Show({"0", "-5", "-5", "99", "0"})},
            {"GetNextMark",
             [=] {
                 return mark(
                     [&](int32_t &a, int32_t &b, KeySlug &m) { return IxMarkTextUtils::GetNextMark(s, 0, a, b, m); });
             },
             [=] {
                 return mark([&](int32_t &a, int32_t &b, KeySlug &m) {
                     int32_t length = 0;
                     const int32_t rc = InMarkTextUtils::GetNextMark(s, 0, a, length, m);
                     b = a + length;
                     return rc;
                 });
             },
             Show({"0", "-5", "-5", "99"})},
            {"GetTables",
             [=] {
                 // A stale story reference goes in first, and the facade must drop it; otherwise
                 // the count would be 2 and the first reference the story in place of the table.
                 IxUIDRefList list;
                 (void)list.Add(s);
                 const int32_t rc = IxTableUtils::GetTables(s, 0, 100, &list);
                 return Show({S(int64_t(rc)), S(int64_t(list.GetCount())), list.GetCount() ? S(*list.GetAt(0)) : ""});
             },
             [=] {
                 IxUIDRefList list;
                 const int32_t rc = InTableDocUtils::GetTables(s, 0, 100, &list);
                 return Show({S(int64_t(rc)), S(int64_t(list.GetCount())), list.GetCount() ? S(*list.GetAt(0)) : ""});
             },
             Show({"0", "0", ""})},
            {"GetTableModel",
             [=] {
                 // Starts as the story reference so that a call that leaves it alone is noticed.
                 // Without the host it comes back null along with 589826, which is 0x90002 in
                 // decimal, the code the write tests spell in hex.
                 IxUIDRef found = s;
                 const int32_t rc = IxTableUtils::GetTableModel(t, found, 0);
                 return Show({S(int64_t(rc)), S(found)});
             },
             [=] {
                 IxUIDRef found;
                 const int32_t rc = InTableUtils::GetTableModel(t, found, 0);
                 return Show({S(int64_t(rc)), S(found)});
             },
             Show({"589826", S(IxUIDRef())})},
            {"GetCellInfo",
             [=] {
                 IxUIDRef found = t;
                 int32_t first = -5, last = -5, length = -5;
                 // The facade takes row then column and the routine column then row, so row 0,
                 // column 1 is written 0, 1 here and 1, 0 below.
                 const int32_t rc = IxTableUtils::GetCellInfo(t, 0, 1, found, first, last, length);
                 return Show({S(int64_t(rc)), S(found), S(int64_t(first)), S(int64_t(last)), S(int64_t(length))});
             },
             [=] {
                 IxUIDRef found;
                 int32_t first = 0, last = 0, length = 0;
                 const int32_t rc = InTableDocUtils::GetCellTextRange(t, 1, 0, found, first, last, length);
                 return Show({S(int64_t(rc)), S(found), S(int64_t(first)), S(int64_t(last)), S(int64_t(length))});
             },
             Show({"589826", S(IxUIDRef()), "0", "0", "0"})},
            {"GetCellSize",
             [=] {
                 double width = -5, height = -5;
                 const int32_t rc = IxTableUtils::GetCellSize(t, 1, 0, width, height);
                 return Show({S(int64_t(rc)), S(width), S(height)});
             },
             [=] {
                 double width = 0, height = 0;
                 const int32_t rc = InTableDocUtils::GetCellInnerSize(t, 0, 1, width, height);
                 return Show({S(int64_t(rc)), S(width), S(height)});
             },
             Show({"589826", "0", "0"})},
            {"GetCellText",
             [=] {
                 IxUIDRef found = s;
                 int32_t column = -5, row = -5;
                 // The lookup the other way round, from a character index in the story to the cell
                 // that holds it. The index is the first character of row 1, column 0. With no
                 // host the column and row come back as -1, since 0 would name a real cell.
                 const int32_t rc = IxTableUtils::GetCellText(s, inCell, &found, &column, &row);
                 return Show({S(int64_t(rc)), S(found), S(int64_t(column)), S(int64_t(row))});
             },
             [=] {
                 IxUIDRef found;
                 int32_t column = 0, row = 0;
                 const int32_t rc = InTableDocUtils::GetCellAtTextIndex(s, inCell, &found, &column, &row);
                 return Show({S(int64_t(rc)), S(found), S(int64_t(column)), S(int64_t(row))});
             },
             Show({"0", S(IxUIDRef()), "-1", "-1"})},
            {"ReadTable",
             [=] {
                 IxTabObjInImpl value;
                 const int32_t rc = IxTableUtils::ReadTable(t, value, 0);
                 return Show({S(int64_t(rc)), S(int64_t(value.GetRowCount())), S(int64_t(value.GetColumnCount()))});
             },
             [=] {
                 IxTabObjInImpl value;
                 const int32_t rc = InTableDocUtils::GetTableObj(t, value, 0);
                 return Show({S(int64_t(rc)), S(int64_t(value.GetRowCount())), S(int64_t(value.GetColumnCount()))});
             },
             Show({"589826", "0", "0"})},
            {"GetParaStyleNames of paragraph styles",
             [=] { return names([&](LBArray2 &l) { return IxStyleUtils::GetParaStyleNames(d, 1, l); }); },
             [=] { return names([&](LBArray2 &l) { return InStyleUtils::GetTextStyleNames(d, 1, l); }); },
             Show({"589826", "[99=\"stale\",]"})},
            {"GetParaStyleNames of character styles",
             [=] { return names([&](LBArray2 &l) { return IxStyleUtils::GetParaStyleNames(d, 0, l); }); },
             [=] { return names([&](LBArray2 &l) { return InStyleUtils::GetTextStyleNames(d, 0, l); }); },
             Show({"589826", "[99=\"stale\",]"})},
            {"ReadTextStyles",
             [=] { return styles([&](ZTPtrArr &l) { return IxStyleUtils::ReadTextStyles(d, 1, l); }); },
             [=] { return styles([&](ZTPtrArr &l) { return InStyleUtils::ReadTextStyles(d, 1, l); }); },
             Show({"589826", "0"})},
            {"GetNoParaStyleName",
             [] {
                 ZTWString name = u"stale";
                 const ZTWString &got = IxStyleUtils::GetNoParaStyleName(name);
                 // The facade returns a reference, and it has to be the string passed in and not
                 // some other one. The routine side just states "same" as the wanted answer.
                 return Show({S(got), &got == &name ? "same" : "other"});
             },
             [] {
                 return Show({S(ZTWString(InStyleUtils::GetNoParagraphStyleName())), "same"});
             },
             Show({S(ZTWString()), "same"})},
            {"GetNoCharStyleName",
             [] {
                 ZTWString name = u"stale";
                 const ZTWString &got = IxStyleUtils::GetNoCharStyleName(name);
                 return Show({S(got), &got == &name ? "same" : "other"});
             },
             [] {
                 return Show({S(ZTWString(InStyleUtils::GetNoCharacterStyleName())), "same"});
             },
             Show({S(ZTWString()), "same"})},
        };
    }

    MarkHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, table = kInvalidUID;
};

TEST_F(InStoriesFacadeRoutinesTest, EachReadGivesItsRoutinesResultAndOutputs) {
    testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    for (const Case &c : Reads()) {
        const std::string got = c.facade();
        EXPECT_EQ(got, c.routine()) << c.name;
        EXPECT_NE(got, c.nohost) << c.name << ": the document is set up so that every read finds something";
    }
    // What the mark and name readers found, spelled out.
    KeySlug slug(kType);
    int32_t start = 0, end = 0;
    EXPECT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 7, start, end, slug), 1);
    EXPECT_EQ(std::make_tuple(start, end, slug.key), std::make_tuple(6, 10, 11)) << "start and end, not length";
    // The search from 10 does not return "beta", whose end 10 is exclusive, and goes on to "delta"
    // at 17. From 22, the end of the last mark, there is nothing left and the result is 0.
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(Story(), 10, start, end, slug), 1);
    EXPECT_EQ(std::make_tuple(start, end, slug.key), std::make_tuple(17, 22, 12));
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(Story(), 22, start, end, slug), 0);
    ZTWString name;
    EXPECT_EQ(IxStyleUtils::GetNoParaStyleName(name), ZTWString(u"[No paragraph style]"));
    EXPECT_EQ(IxStyleUtils::GetNoCharStyleName(name), ZTWString(u"[No character style]"));
}

TEST_F(InStoriesFacadeRoutinesTest, WithoutTheHostEachReadClearsItsOutputsAndAnswersItsNoHostResult) {
    // Given no routines, the ScopedSlot keeps the slot empty until the end of the test. SetUp has
    // filled the document, so a facade that still reached the host would find something and fail
    // the comparison.
    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    for (const Case &c : Reads())
        EXPECT_EQ(c.facade(), c.nohost) << c.name;
}

// The two pairs of calls differ on such a mark. FindNextMark and FindMarkAt return 1 with the
// range and a nonzero error, while GetNextMark and GetMarkAt return 0, the same as for no mark.
// GetNextMark does not skip ahead either: from 11 it returns 0 although "delta" at 17 is readable,
// and the search has to start again from 16 to reach it.
TEST_F(InStoriesFacadeRoutinesTest, AMarkWhoseRecordCannotBeReadIsFoundButNotGiven) {
    // Bytes of another record type over "gamma": they do not read as this type's record.
    ASSERT_EQ(InMarkTextUtils::CreateMark(Story(), 11, 5, kType, Record(5, kType + 1)), 0);
    testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    KeySlug slug(kType);
    int32_t start = 0, end = 0, error = 0;
    EXPECT_EQ(IxMarkTextUtils::FindNextMark(Story(), 11, start, end, slug, error), 1);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(11, 16));
    EXPECT_NE(error, 0);
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(Story(), 11, start, end, slug), 0);
    EXPECT_EQ(IxMarkTextUtils::FindMarkAt(Story(), 12, start, end, slug, error), 1);
    EXPECT_NE(error, 0);
    EXPECT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 12, start, end, slug), 0);
    // The mark after it still reads.
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(Story(), 16, start, end, slug), 1);
    EXPECT_EQ(slug.key, 12);
}

TEST_F(InStoriesFacadeRoutinesTest, TheWritersChangeTheDocumentAsTheirRoutinesDoAndNothingWithoutTheHost) {
    // Each writer runs through the facade on one story and through its routine on another of the
    // same text; the two must end up alike, and a third stays as it was without the host.
    struct Target {
        IDataBase *db = nullptr;
        UID story = kInvalidUID, table = kInvalidUID;
        IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    };
    // Makes a new document on each call, with a table of one row and two columns at its end. Since
    // the three targets of a writer are built alike, the state of one serves as the starting state
    // of all.
    auto fresh = [&] {
        Target made;
        made.db = host.Document(u"alpha beta gamma delta", &made.story);
        hostsim::TableSpec spec;
        spec.rowHeights = {12};
        spec.colWidths = {20, 30};
        spec.cellTexts = {u"a", u"b"};
        made.table = hostsim::HostTables::CreateTable(made.db, made.story, 22, spec);
        EXPECT_NE(made.table, kInvalidUID);
        return made;
    };
    // What a writer can have changed: the story's text, the marks of the type, the table.
    auto state = [&](const Target &t) {
        std::string out = S(ZTWString(MarkHost::Text(t.db, t.story).c_str())) + " marks";
        for (const markhost::MarkPair &m : MarkHost::Marks(t.db, t.story, kType))
            out += " " + S(int64_t(m.startIndex)) + "-" + S(int64_t(m.endIndex));
        out += InTableDocUtils::GetTables(t.Ref(t.story), 0, 100, nullptr) ? " table" : " no table";
        // A writer may have deleted the table, so the return code is dropped and the zeros stand
        // for a size that could not be read.
        double width = 0, height = 0;
        (void)InTableDocUtils::GetCellInnerSize(t.Ref(t.table), 1, 0, width, height);
        out += " inner " + S(width) + "x" + S(height);
        HostInterfacePtr<ITableAttributeAccess> access(t.db, t.table);
        const AttributeBossList *list = access ? access->GetCellAttributes(GridAddress(0, 1), 0) : nullptr;
        // -1 tells a table or attribute list that cannot be reached from a list that is there but
        // has no entries, which counts 0.
        out += " attributes " + S(int64_t(list ? list->CountBosses() : -1));
        return out;
    };
    struct Writer {
        const char *name;
        std::function<int32_t(const IxUIDRef &, const IxUIDRef &)> facade, routine;
        int32_t nohost;
    };
    // Gives the index of the first character of column 1, row 0, the second of the two cells. The
    // cell writers need it because they name a cell by a text index in the story rather than by
    // row and column.
    auto cellStart = [](const IxUIDRef &table) {
        IxUIDRef s;
        int32_t first = 0, last = 0, length = 0;
        (void)InTableDocUtils::GetCellTextRange(table, 1, 0, s, first, last, length);
        return first;
    };
    const Writer writers[] = {
        {"CreateMark",
         [](const IxUIDRef &s, const IxUIDRef &) {
             KeySlug slug(kType, 31);
             return IxMarkTextUtils::CreateMark(s, 0, 5, slug);
         },
         [](const IxUIDRef &s, const IxUIDRef &) {
             KeySlug slug(kType, 31);
             return InMarkTextUtils::SetMark(s, 0, 5, slug);
         },
         0x70019},
        // The callers' kept positions come back as they went in: a mark inserts no characters.
        {"CreateMark with kept positions",
         [](const IxUIDRef &s, const IxUIDRef &) {
             KeySlug slug(kType, 32);
             ZTKeyArr starts, lengths;
             // The lists go to the facade only. -2 means they could not be filled and -1 that a
             // position changed, so either one fails the comparison with the routine's code.
             if (starts.Add(0) != 0 || starts.Add(7) != 0 || lengths.Add(5) != 0 || lengths.Add(2) != 0)
                 return -2;
             const int32_t rc = IxMarkTextUtils::CreateMark(s, 0, 5, slug, &starts, &lengths);
             // This check also runs without the host, where the lists must come through unchanged
             // too for 0x70019 to be returned.
             const bool kept = starts.GetCount() == 2 && starts.GetAt(0) == 0 && starts.GetAt(1) == 7 &&
                               lengths.GetCount() == 2 && lengths.GetAt(0) == 5 && lengths.GetAt(1) == 2;
             return kept ? rc : -1;
         },
         [](const IxUIDRef &s, const IxUIDRef &) {
             KeySlug slug(kType, 32);
             return InMarkTextUtils::SetMark(s, 0, 5, slug);
         },
         0x70019},
        {"SetCellContent",
         [=](const IxUIDRef &s, const IxUIDRef &t) {
             return IxTableUtils::SetCellContent(s, cellStart(t), u"Paper", 40);
         },
         [=](const IxUIDRef &s, const IxUIDRef &t) {
             return InTableDocUtils::SetCellFill(s, cellStart(t), u"Paper", 40);
         },
         0x90002},
        {"ApplyTableAttributes",
         [=](const IxUIDRef &s, const IxUIDRef &t) {
             return IxTableUtils::ApplyTableAttributes(s, cellStart(t), ZTRealRect(1, 2, 3, 4));
         },
         [=](const IxUIDRef &s, const IxUIDRef &t) {
             return InTableDocUtils::SetCellInsets(s, cellStart(t), ZTRealRect(1, 2, 3, 4));
         },
         0x90002},
        {"ProcessTable", [](const IxUIDRef &, const IxUIDRef &t) { return IxTableUtils::ProcessTable(t); },
         [](const IxUIDRef &, const IxUIDRef &t) { return InTableDocUtils::DeleteTable(t); }, 0x90002},
    };
    for (const Writer &w : writers) {
        // New documents for every writer, so none sees what an earlier one wrote, and the facade
        // and the routine never work on the same story.
        const Target viaFacade = fresh(), viaRoutine = fresh(), untouched = fresh();
        const std::string before = state(untouched);
        {
            testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
            EXPECT_EQ(w.facade(viaFacade.Ref(viaFacade.story), viaFacade.Ref(viaFacade.table)),
                      w.routine(viaRoutine.Ref(viaRoutine.story), viaRoutine.Ref(viaRoutine.table)))
                << w.name;
        }
        EXPECT_EQ(state(viaFacade), state(viaRoutine)) << w.name;
        EXPECT_NE(state(viaFacade), before) << w.name << ": the write changed nothing";
        testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
        EXPECT_EQ(w.facade(untouched.Ref(untouched.story), untouched.Ref(untouched.table)), w.nohost) << w.name;
        EXPECT_EQ(state(untouched), before) << w.name;
    }
}

// The story has paragraphs at 0 to 3, 4 to 7 and 8 onward, each carriage return counted with the
// paragraph it ends. ApplyParaAttributes gets a single position and must change the whole
// paragraph around it and no other.
TEST_F(InStoriesFacadeRoutinesTest, ParagraphAttributesGoToTheParagraphThatHoldsThePosition) {
    // The same array is used for all calls below, so a call must leave its contents in place;
    // otherwise a later case would give "000".
    IxAttributeArr attributes;
    auto *alignment = psys::New<IxAttributeLong>(0x1B7E);
    ASSERT_NE(alignment, nullptr);
    alignment->SetValue(2);
    ASSERT_EQ(attributes.Add(alignment), 0);
    // The alignment of each paragraph's first character.
    auto aligned = [](const IxUIDRef &s) {
        std::string out;
        // One digit for each paragraph, read at its first character: "020" means only the second
        // one has alignment 2. The start value -1 would show up in the string if a read gave no
        // value.
        for (int32_t at : {0, 4, 8}) {
            int16_t value = -1;
            (void)InTextDocUtils::GetParagraphAlignment(s, at, value);
            out += S(int64_t(value));
        }
        return out;
    };
    auto fresh = [&] {
        UID made = kInvalidUID;
        IDataBase *d = host.Document(u"one\rtwo\rthree", &made);
        return UIDRefToIxUIDRef(UIDRef(d, made));
    };
    struct Case {
        int32_t position;
        // 5 lies inside "two", 4 is its first character and 7 the carriage return that ends it, so
        // all three give "020"; 0 is in "one" and 11 in "three".
        std::string aligned;
    } cases[] = {{5, "020"}, {4, "020"}, {7, "020"}, {0, "200"}, {11, "002"}};
    for (const Case &c : cases) {
        const IxUIDRef viaFacade = fresh(), viaRoutine = fresh();
        {
            testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
            EXPECT_EQ(IxStyleUtils::ApplyParaAttributes(viaFacade, c.position, attributes), 0) << c.position;
        }
        EXPECT_EQ(InStoryDocUtils::ApplyParaAttributes(viaRoutine, c.position, attributes), 0) << c.position;
        EXPECT_EQ(aligned(viaFacade), c.aligned) << c.position;
        EXPECT_EQ(aligned(viaRoutine), c.aligned) << c.position;
    }
    // Outside the story, without a story and without the host nothing changes.
    const IxUIDRef untouched = fresh();
    // 99 lies past the end of the 13 characters and the null reference names no story; both give
    // 0x90002.
    EXPECT_EQ(InStoryDocUtils::ApplyParaAttributes(untouched, 99, attributes), 0x90002);
    EXPECT_EQ(InStoryDocUtils::ApplyParaAttributes(IxUIDRef(), 0, attributes), 0x90002);
    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    // Position 5 is valid and worked above, so here only the empty slot can account for the code.
    EXPECT_EQ(IxStyleUtils::ApplyParaAttributes(untouched, 5, attributes), 0x90002);
    EXPECT_EQ(aligned(untouched), "000");
}

TEST_F(InStoriesFacadeRoutinesTest, ALayoutObjectIsPutIntoTheStoryAsItsRoutinePutsIt) {
    // Makes a new object on each call, so the facade and the routine never share one. The frame
    // and its story both carry the number 101, which ties the text to the frame.
    auto layObj = [] {
        auto made = std::make_unique<IxLayObjInImpl>();
        EXPECT_EQ(made->pageItems.AddCopy(pageitemfixtures::TextFrame(1, 101, 0, 0, 60, 24)), 0);
        EXPECT_EQ(made->stories.AddCopy(pageitemfixtures::Story(u"anchored text", {101})), 0);
        return made;
    };
    UID other = kInvalidUID;
    IDataBase *second = host.Document(u"alpha beta gamma delta", &other);
    // Gives the start of the text inside the one inserted frame. 13 is the length of "anchored
    // text", so whatever follows it is cut off. With any other number of items the count itself
    // comes back as text, and the comparison fails with a readable message.
    auto shown = [&](IDataBase *d, const IxUIDRefList &items) {
        if (items.GetCount() != 1)
            return std::u16string(u"items: ") + char16_t(u'0' + items.GetCount());
        const UID frame = IxUIDRefToUIDRef(*items.GetAt(0)).GetUID();
        return MarkHost::Text(d, host.host.driver.StoryOf(d, frame)).substr(0, 13);
    };
    auto viaFacade = layObj(), viaRoutine = layObj();
    IxUIDRefList facadeItems, routineItems;
    {
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
        EXPECT_EQ(IxStoryUtils::PutIntoDoc(*viaFacade, Story(), 5, nullptr, &facadeItems), 0);
    }
    EXPECT_EQ(InStoryDocUtils::PutIntoDocImpl(*viaRoutine, UIDRefToIxUIDRef(UIDRef(second, other)), 5, nullptr,
                                              &routineItems),
              0);
    // The first document's story goes on with its table.
    EXPECT_EQ(MarkHost::Text(db, story).substr(0, 23), MarkHost::Text(second, other).substr(0, 23));
    // The anchor character goes in at position 5 and pushes the space to 6, so the story's 22
    // characters become 23, the length compared above.
    EXPECT_EQ(MarkHost::Text(second, other).substr(0, 7), u"alpha\xFFFC ");
    EXPECT_EQ(shown(db, facadeItems), u"anchored text");
    EXPECT_EQ(shown(second, routineItems), u"anchored text");

    // From a layout-object handle, as the modules hold one: the same anchoring; a handle of
    // another kind makes nothing.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // The handle takes its implementation from the family in IxLayObjHostSlot, so that slot has to
    // be filled before this line, and it outlives the handle because it was declared first.
    IxLayObj handle(IxHostKind::Host);
    auto *value = AsInImpl<IxLayObjInImpl>(handle.GetImpl());
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->pageItems.AddCopy(pageitemfixtures::TextFrame(1, 101, 0, 0, 60, 24)), 0);
    ASSERT_EQ(value->stories.AddCopy(pageitemfixtures::Story(u"handle text", {101})), 0);
    const IxUIDRef target = UIDRefToIxUIDRef(UIDRef(second, other));
    IxUIDRefList handleItems;
    {
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
        // Taken after the earlier insertion, so it already holds an anchor at 5; the new one goes
        // in front of the whole text.
        const std::u16string was = MarkHost::Text(second, other);
        EXPECT_EQ(IxStoryUtils::InsertLayObj(target, 0, handle, handleItems), 0);
        EXPECT_EQ(shown(second, handleItems).substr(0, 11), u"handle text");
        EXPECT_EQ(MarkHost::Text(second, other), u"\xFFFC" + was);
        const IxLayObj foreign(IxHostKind::XPress);
        // Returns 0 although nothing is inserted, so a caller has to look at the list to know. The
        // list still held the frame from the call before, and this call empties it.
        EXPECT_EQ(IxStoryUtils::InsertLayObj(target, 0, foreign, handleItems), 0);
        EXPECT_EQ(handleItems.GetCount(), 0);
        EXPECT_EQ(MarkHost::Text(second, other), u"\xFFFC" + was);
    }

    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    const std::u16string before = MarkHost::Text(db, story);
    IxUIDRefList items;
    // The object, the story and the position are all usable, so the code and the unchanged text
    // come from the empty slot alone. 0x70019 is also what the mark writers answer without the
    // host.
    EXPECT_EQ(IxStoryUtils::PutIntoDoc(*layObj(), Story(), 0, nullptr, &items), 0x70019);
    EXPECT_EQ(IxStoryUtils::InsertLayObj(Story(), 0, handle, items), 0x70019);
    EXPECT_EQ(MarkHost::Text(db, story), before);
    EXPECT_EQ(items.GetCount(), 0);
}

// Writers and the table model lookup answer 0x90002, while searches over a null story just find
// nothing and return 0. The calls run in order while the array is being initialised, so the loop
// and the two checks after it only look at results.
TEST_F(InStoriesFacadeRoutinesTest, ANullHandleGetsTheRoutinesCodeForAMissingInterface) {
    testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    const IxUIDRef none;
    // Not null at first, so the check at the end shows that the failed lookup cleared it.
    IxUIDRef found = Story();
    IxTabObjInImpl value;
    IxAttributeArr attributes;
    KeySlug slug(kType, 1);
    int32_t start = -5, end = -5;
    struct Case {
        const char *name;
        int32_t got, expected;
    } cases[] = {
        {"GetTableModel", IxTableUtils::GetTableModel(none, found, 0), 0x90002},
        {"GetTableModel of a story", IxTableUtils::GetTableModel(Story(), found, 0), 0x90002},
        {"ProcessTable", IxTableUtils::ProcessTable(none), 0x90002},
        {"ProcessTable of a story", IxTableUtils::ProcessTable(Story()), 0x90002},
        // Reading what is no table leaves the value empty and is no failure.
        {"ReadTable", IxTableUtils::ReadTable(Story(), value, 0), 0},
        {"GetTables", IxTableUtils::GetTables(none, 0, 100, nullptr), 0},
        {"GetMarkAt", IxMarkTextUtils::GetMarkAt(none, 0, start, end, slug), 0},
        {"ApplyParaAttributes", IxStyleUtils::ApplyParaAttributes(none, 0, attributes), 0x90002},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(value.GetRowCount(), 0);
}

TEST_F(InStoriesFacadeRoutinesTest, TheReservedOperationsAlwaysAnswerZero) {
    for (const bool filled : {true, false}) {
        // The slot starts empty and is filled only on the first pass, so one body checks the
        // operations with the host and without it.
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot};
        if (filled)
            slot.Fill(InStoriesFacadeRoutines);
        EXPECT_EQ(IxMarkTextUtils::Reserved(Story(), 1, 2, 3, 4, 5), 0) << filled;
        EXPECT_EQ(IxTableUtils::Reserved(H(table), 1, 2), 0) << filled;
        EXPECT_EQ(IxStyleUtils::ReservedA(Document(), 1, 2), 0) << filled;
        EXPECT_EQ(IxStyleUtils::ReservedB(1, 2, 3, 4), 0) << filled;
        EXPECT_EQ(IxStorageUtils::ReservedA(Story(), 1), 0) << filled;
        EXPECT_EQ(IxStorageUtils::ReservedB(Story(), 1.5), 0) << filled;
        EXPECT_EQ(IxStorageUtils::ReservedC(Story(), 1, 2, 3, u"text"), 0) << filled;
        EXPECT_EQ(IxStorageUtils::ReservedD(Story(), 1, 2, 3, 4, 5), 0) << filled;
    }
}

// A set of text styles put through the style facade and through its routine into two documents.
struct StyleSetDocs {
    // The members, the style slot and the host kind among them, are in place before this body
    // runs, which matters because Add makes style handles and reaches for the IxStyleInImpl behind
    // them. "Body" goes in before the "Base" it builds on, so the set is not in order of
    // dependency, and "Emphasis" is the one character style.
    StyleSetDocs() {
        (void)plugin.GetImpl()->SetLanguage(3, 3);
        hostsim::TextStyleNames::SetInterfaceLanguage(3);
        Add(u"Body", u"Base", 1);
        Add(u"Base", u"", 1);
        Add(u"Emphasis", u"", 0);
    }
    // The body runs before the members are destroyed, so the handles are deleted while the style
    // slot is still filled. The cast gives each pointer back the type it was made with.
    ~StyleSetDocs() {
        for (int32_t i = 0; i < set.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(set.GetAt(i)));
    }
    // A void method, since the ASSERT macros leave by a plain return and cannot be used in a
    // constructor.
    void Add(const char16_t *name, const char16_t *basedOn, int16_t paragraph) {
        auto *handle = psys::New<IxStyle>();
        ASSERT_NE(nullptr, handle);
        // Added before it is filled, so the destructor deletes it even if a later ASSERT ends this
        // method early.
        ASSERT_EQ(0, set.Add(handle));
        InTextStyle &style = IxStyleInImpl::Of(*handle)->GetStyle();
        style.name = name;
        style.baseStyleName = basedOn;
        style.isParagraphStyle = paragraph;
        // A style without base and attributes is nothing to create.
        auto *attribute = psys::New<IxAttributeShort>(0x1B2C);
        ASSERT_NE(nullptr, attribute);
        attribute->SetValue(1);
        ASSERT_EQ(0, style.charAttributes.Add(attribute));
    }
    static IxUIDRef Handle(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    // Paragraph style names first, then character style names, in one string, so a style that went
    // in under the wrong kind also shows.
    static std::string Names(IDataBase *db) {
        std::string out;
        for (int32_t paragraph : {1, 0}) {
            LBArray2 list;
            EXPECT_EQ(0, InStyleUtils::GetTextStyleNames(Handle(db), paragraph, list));
            out += S(list);
        }
        return out;
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleSlot{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxLayoutFacadeHost> toolSlot{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    IDataBase *viaFacade = host.OpenDocument("ViaFacade");
    IDataBase *viaRoutine = host.OpenDocument("ViaRoutine");
    IDataBase *untouched = host.OpenDocument("Untouched");
    ZTPtrArr set;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST(InStoriesFacadeStyleSetTest, TheStylesOfAKindGoIntoTheDocumentAsTheRoutinePutsThemAndNotWithoutTheHost) {
    StyleSetDocs d;
    const std::string before = StyleSetDocs::Names(d.untouched);
    // The whole set is passed both times and the kind argument picks from it: 1 stands for the
    // paragraph styles and 0 for the character style "Emphasis". The names are compared after each
    // pass, so a difference is tied to its kind.
    for (int32_t paragraph : {1, 0}) {
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
        EXPECT_EQ(IxStyleUtils::CreateTextStyle(StyleSetDocs::Handle(d.viaFacade), paragraph, d.set, nullptr),
                  InStyleUtils::PutTextStyles(StyleSetDocs::Handle(d.viaRoutine), paragraph, d.set, nullptr))
            << paragraph;
        EXPECT_EQ(StyleSetDocs::Names(d.viaFacade), StyleSetDocs::Names(d.viaRoutine)) << paragraph;
    }
    EXPECT_NE(StyleSetDocs::Names(d.viaFacade), before);
    // One style of each kind is looked for by name, so both passes are shown to have added
    // something.
    EXPECT_NE(StyleSetDocs::Names(d.viaFacade).find("Body"), std::string::npos);
    EXPECT_NE(StyleSetDocs::Names(d.viaFacade).find("Emphasis"), std::string::npos);

    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    EXPECT_EQ(IxStyleUtils::CreateTextStyle(StyleSetDocs::Handle(d.untouched), 1, d.set, nullptr), 0x90002);
    EXPECT_EQ(StyleSetDocs::Names(d.untouched), before);
}

// Drawing switched off through the facade: the draw handler paints no mark until it is on again.
class InStoriesFacadeDrawMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"alpha beta gamma delta", &story, &frame);
        host.receiver.listed = {{kType, 0}};
        ASSERT_EQ(MarkHost::CreateMark(db, story, kType, 6, 4, MarkHost::Record({1, 9})), 0);
    }
    // The draw switch is kept in shared settings that outlive a test, so its value is held here
    // and put back at the end. Declared before the host, it is put back after the host is gone.
    testsupport::ScopedSetting<std::atomic<int32_t>> drawMarks{IxSettings().drawMarks};
    markdrawhost::MarkDrawHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, frame = kInvalidUID;
};

TEST_F(InStoriesFacadeDrawMarksTest, SwitchedOffNoMarkIsPaintedAndWithoutTheHostNothingSwitches) {
    // What is drawn before any switching. It must not be empty, or finding nothing drawn while
    // switched off would prove nothing.
    const std::vector<std::string> drawn = host.Draw(db, frame);
    ASSERT_FALSE(drawn.empty());
    {
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
        IxMarkTextUtils::SetDrawMarks(0);
        EXPECT_TRUE(host.Draw(db, frame).empty());
        EXPECT_EQ(InMarkTextUtils::IsDrawingMarks(), 0);
        // Switching on again must bring back exactly the first drawing, so the mark was only
        // hidden and not removed.
        IxMarkTextUtils::SetDrawMarks(1);
        EXPECT_EQ(host.Draw(db, frame), drawn);
    }
    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    // With no routines behind it the call has no effect, and the mark is drawn as before.
    IxMarkTextUtils::SetDrawMarks(0);
    EXPECT_EQ(host.Draw(db, frame), drawn);
}

} // namespace in_stories_facade_routines_test
