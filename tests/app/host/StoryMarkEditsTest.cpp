// Text put into and replaced in a host story with the marks at the edit point kept: each case
// puts its marks through the host's mark command, edits, reads every mark back from the story's
// owned items, and takes the edit back with one undo.
#include "app/core/StoryMarkEdits.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace story_mark_edits_test {

using markhost::MarkHost;

// "beta" is [6, 10), "gamma" [11, 16).
const char16_t *const kText = u"alpha beta gamma delta";

struct Placed {
    int32_t kind, start, end;
    bool operator==(const Placed &) const = default;
    bool operator<(const Placed &o) const { return std::tie(kind, start, end) < std::tie(o.kind, o.start, o.end); }
};

std::ostream &operator<<(std::ostream &out, const Placed &p) {
    return out << "kind " << p.kind << " [" << p.start << ", " << p.end << ")";
}

// A record of the kind as the host stores it: the type, then one member byte.
ZTBuffer MarkRecord(int32_t kind, uint8_t member) {
    return MarkHost::Record({0, 0, 0, static_cast<uint8_t>(kind), member});
}

class StoryMarkEditsTest : public ::testing::Test {
protected:
    void Start(const std::vector<Placed> &placed) {
        db = marks.Document(kText, &story);
        for (const Placed &p : placed)
            ASSERT_EQ(MarkHost::CreateMark(db, story, p.kind, p.start, p.end - p.start,
                                           MarkRecord(p.kind, static_cast<uint8_t>(p.start + 1))),
                      0);
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    // Every mark of every kind, with the member byte its record carries.
    std::vector<Placed> Marks(std::vector<uint8_t> *members = nullptr) {
        std::vector<Placed> out;
        for (int32_t kind = 1; kind <= 9; ++kind)
            for (const markhost::MarkPair &m : MarkHost::Marks(db, story, kind)) {
                out.push_back({kind, m.startIndex, m.endIndex});
                if (members) {
                    const std::vector<uint8_t> data = MarkHost::Data(db, m.start);
                    members->push_back(data.size() == 5 ? data[4] : 0);
                }
            }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::u16string Text() { return MarkHost::Text(db, story); }
    static IxStory Content(const char16_t *text, bool componentMark = false) {
        IxStory content(1);
        EXPECT_EQ(content.AppendText(ZTWString(text)), 0);
        if (componentMark) {
            IxStorageData mark(IxMarkType::KomMark);
            mark.GetBuffer() = MarkRecord(IxMarkType::KomMark, 99);
            EXPECT_EQ(content.SetMark(0, content.GetLength(), mark), 0) << "content mark";
        }
        return content;
    }
    // One undo brings back the text and the marks with their records.
    void ExpectOneUndoTakesItBack(const std::u16string &text, const std::vector<Placed> &placed,
                                  const std::vector<uint8_t> &members) {
        ASSERT_TRUE(marks.host.driver.Undo(db));
        EXPECT_EQ(Text(), text);
        std::vector<uint8_t> back;
        EXPECT_EQ(Marks(&back), placed);
        EXPECT_EQ(back, members);
    }

    MarkHost marks;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

constexpr int32_t Kom = IxMarkType::KomMark, Plh = IxMarkType::PlhMark, Table = IxMarkType::TableMark,
                  Strike = IxMarkType::StrikeMark, Overset = IxMarkType::OversetMark,
                  Internet = IxMarkType::InternetMark, Spell = IxMarkType::SpellMark;

TEST_F(StoryMarkEditsTest, InsertingKeepsEachMarksKindRecordAndShiftedRange) {
    const struct {
        const char *name;
        std::vector<Placed> before;
        int32_t at;
        bool contentMark;
        std::vector<Placed> after;
    } cases[] = {
        {"placeholder ending there", {{Plh, 6, 10}}, 10, false, {{Plh, 6, 10}}},
        {"placeholder beginning there", {{Plh, 6, 10}}, 6, false, {{Plh, 8, 12}}},
        {"strike ending there", {{Strike, 6, 10}}, 10, false, {{Strike, 6, 10}}},
        {"table beginning there", {{Table, 6, 10}}, 6, false, {{Table, 8, 12}}},
        {"internet and spell ending there",
         {{Internet, 6, 10}, {Spell, 6, 10}},
         10,
         false,
         {{Internet, 6, 10}, {Spell, 6, 10}}},
        {"placeholder ending where a strike begins",
         {{Plh, 6, 10}, {Strike, 10, 16}},
         10,
         false,
         {{Plh, 6, 10}, {Strike, 12, 18}}},
        {"inside a mark the host extends it", {{Plh, 6, 10}}, 8, false, {{Plh, 6, 12}}},
        {"component ending there grows", {{Kom, 6, 10}}, 10, false, {{Kom, 6, 12}}},
        // Only a mark touching the character before the point is taken off; a lone component mark
        // beginning there is left to the host, which moves it on.
        {"component beginning there, nothing before it", {{Kom, 6, 10}}, 6, false, {{Kom, 8, 12}}},
        {"between two components the later one grows",
         {{Kom, 0, 6}, {Kom, 6, 10}},
         6,
         false,
         {{Kom, 0, 6}, {Kom, 6, 12}}},
        {"content with its own component mark", {{Kom, 6, 10}}, 10, true, {{Kom, 6, 10}, {Kom, 10, 12}}},
        {"at the start a component there grows backwards", {{Kom, 0, 5}}, 0, false, {{Kom, 0, 7}}},
        {"at the start a placeholder there moves on", {{Plh, 0, 5}}, 0, false, {{Plh, 2, 7}}},
        {"an overset mark is left to the host", {{Overset, 6, 10}}, 10, false, {{Overset, 6, 12}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.before);
        std::vector<uint8_t> members;
        const std::vector<Placed> placed = Marks(&members);
        ASSERT_EQ(placed.size(), c.before.size());
        const std::u16string before = Text();
        int32_t inserted = -1, position = -1;
        ASSERT_EQ(InsertStoryKeepingMarks(Story(), c.at, Content(u"xx", c.contentMark), nullptr, &inserted, &position),
                  0);
        EXPECT_EQ(inserted, 2);
        EXPECT_EQ(position, c.at);
        EXPECT_EQ(Text(), before.substr(0, size_t(c.at)) + u"xx" + before.substr(size_t(c.at)));
        std::vector<uint8_t> after;
        EXPECT_EQ(Marks(&after), c.after);
        // Each mark that was there keeps its record.
        for (uint8_t member : members)
            EXPECT_NE(std::find(after.begin(), after.end(), member), after.end()) << int(member);
        ExpectOneUndoTakesItBack(before, placed, members);
    }
}

TEST_F(StoryMarkEditsTest, ReplacingKeepsEachMarksKindRecordAndShiftedRange) {
    const struct {
        const char *name;
        std::vector<Placed> before;
        int32_t start, length;
        std::vector<Placed> after;
    } cases[] = {
        {"exactly a placeholder's text", {{Plh, 6, 10}}, 6, 4, {{Plh, 6, 9}}},
        {"exactly a component's text", {{Kom, 6, 10}}, 6, 4, {{Kom, 6, 9}}},
        {"a mark ending before the range", {{Plh, 0, 6}}, 6, 4, {{Plh, 0, 6}}},
        {"a mark beginning at the range and going on", {{Strike, 6, 16}}, 6, 4, {{Strike, 6, 15}}},
        {"a mark around the range", {{Table, 0, 16}}, 6, 4, {{Table, 0, 15}}},
        {"at the story's start", {{Plh, 0, 5}}, 0, 5, {{Plh, 0, 3}}},
        {"two kinds over the range and before it", {{Plh, 6, 10}, {Strike, 0, 6}}, 6, 4, {{Plh, 6, 9}, {Strike, 0, 6}}},
        {"a mark after the range moves", {{Internet, 11, 16}}, 6, 4, {{Internet, 10, 15}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.before);
        std::vector<uint8_t> members;
        const std::vector<Placed> placed = Marks(&members);
        ASSERT_EQ(placed.size(), c.before.size());
        const std::u16string before = Text();
        int32_t length = -1;
        ASSERT_EQ(ReplaceStoryTextKeepingMarks(Story(), c.start, c.length, Content(u"xyz"), nullptr, &length), 0);
        EXPECT_EQ(length, 3);
        EXPECT_EQ(Text(), before.substr(0, size_t(c.start)) + u"xyz" + before.substr(size_t(c.start + c.length)));
        std::vector<uint8_t> after;
        EXPECT_EQ(Marks(&after), c.after);
        EXPECT_EQ(after, members);
        ExpectOneUndoTakesItBack(before, placed, members);
    }
}

TEST_F(StoryMarkEditsTest, AnEditThatFailsLeavesNoMarkTakenOff) {
    // Content of a kind the host cannot put into its story: the insertion fails after the marks at
    // the point were taken off, and they come back with the text as it was.
    IxStory foreign(2);
    ASSERT_EQ(foreign.AppendText(ZTWString(u"xx")), 0);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "insert");
        Start({{Plh, 6, 10}, {Kom, 0, 6}});
        std::vector<uint8_t> members;
        const std::vector<Placed> placed = Marks(&members);
        const std::u16string before = Text();
        int32_t length = -1;
        const int32_t result = replace ? ReplaceStoryTextKeepingMarks(Story(), 6, 4, foreign, nullptr, &length)
                                       : InsertStoryKeepingMarks(Story(), 6, foreign, nullptr, &length);
        EXPECT_EQ(result, 0x70019);
        // Nothing went in: the range keeps its old length.
        EXPECT_EQ(length, replace ? 4 : 0);
        EXPECT_EQ(Text(), before);
        std::vector<uint8_t> after;
        EXPECT_EQ(Marks(&after), placed);
        EXPECT_EQ(after, members);
    }
}

TEST_F(StoryMarkEditsTest, TheEmptyMarksAreOneOfEachCarriedKind) {
    std::vector<std::unique_ptr<IxStorageData>> prototypes;
    ZTKeyArr kinds;
    ASSERT_EQ(MakeEmptyMarks(prototypes, kinds), 0);
    // Made again into the same holders: nothing is kept from the first time.
    ASSERT_EQ(MakeEmptyMarks(prototypes, kinds), 0);
    ASSERT_EQ(prototypes.size(), 8u);
    ASSERT_EQ(kinds.GetCount(), 8);
    const int32_t expected[] = {1, 2, 3, 4, 5, 6, 7, 9};
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(kinds.GetAt(i), expected[i]);
        EXPECT_EQ(prototypes[size_t(i)]->GetType(), expected[i]);
        EXPECT_TRUE(prototypes[size_t(i)]->IsDefault());
    }
}

} // namespace story_mark_edits_test
