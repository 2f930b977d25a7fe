// Story threads with marks and inline objects put into a host story: the marks over the inserted
// text, an inline frame anchored with its settings, a text variable and a footnote each on the
// character the host gives them, the runs after them on their own places, and undo.
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "host/values/text/IxTextVariableImpl.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/sys/Memory.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"

namespace in_story_utils_inline_test {

using markhost::MarkHost;
using storagetest::KeySlug;

constexpr int32_t kComponent = 1, kTableMark = 4;
constexpr int32_t kOverlap = 0xA0004;

ZTBuffer Record(int32_t type, int32_t key) {
    KeySlug slug(type, key);
    return storagetest::Bytes(slug);
}

// A mark run over [start, end] of the thread with one record per type.
void AddMark(InStoryThread &thread, int32_t start, int32_t end,
             std::initializer_list<std::pair<int32_t, int32_t>> marks) {
    auto *run = psys::New<IxTextRunMark>(start, end);
    for (auto [type, key] : marks) {
        auto *buffer = psys::New<IxAttributeBuffer>(0xAD1A0 + type);
        buffer->SetBuffer(Record(type, key));
        ASSERT_EQ(run->AddAttribute(buffer), 0);
    }
    ASSERT_EQ(thread.AddMarkRun(run), 0);
}

void SetText(InStoryThread &thread, const std::u16string &text) {
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.data(), static_cast<int32_t>(text.size())));
    ASSERT_EQ(thread.AddStringRun(run), 0);
    thread.length = static_cast<int32_t>(text.size());
}

void AddInline(InStoryThread &thread, int32_t at, int16_t kind, IIxInlineObj *object) {
    auto *run = psys::New<IxTextRunInline>(1, at, at, IxTextRunInline::kPlaceholder);
    run->SetInlineObj(kind, object);
    ASSERT_EQ(thread.AddInlineRun(run), 0);
}

// A layout object of one text frame whose story holds the text.
IxLayObjInImpl *InlineFrame(const char16_t *text) {
    auto *frame = new (std::nothrow) IxLayObjInImpl();
    EXPECT_EQ(
        frame->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40), pageitemfixtures::Story(text, {})), 0);
    return frame;
}

IxTextVariableImpl *Variable(const char16_t *name) {
    auto *variable = new (std::nothrow) IxTextVariableImpl();
    variable->variableName = ZTWString(name);
    return variable;
}

InFootnote *Footnote(const std::u16string &text) {
    auto *footnote = new (std::nothrow) InFootnote();
    if (!text.empty())
        SetText(footnote->thread, text);
    return footnote;
}

// Goes on after every error; the codes asked about are kept.
class ContinuingErrors final : public IxLayObjErrHandler {
public:
    ContinuingErrors() : IxLayObjErrHandler(0) {}
    int32_t AskContinue(int32_t code) override {
        asked.push_back(code);
        return 0;
    }
    std::vector<int32_t> asked;
};

struct Placed {
    int32_t start, end, key;
    bool operator==(const Placed &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Placed &p) {
    return out << "{" << p.start << ", " << p.end << ", " << p.key << "}";
}

class InStoryUtilsInlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"Intro text", &story);
        ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(db, u"Page", u"7"));
    }
    UIDRef Story() const { return UIDRef(db, story); }
    std::u16string Text() const { return MarkHost::Text(db, story); }
    std::u16string Primary() const {
        const auto threads = hostsim::HostText::GetThreads(db, story);
        return Text().substr(0, static_cast<size_t>(threads.front().second - 1));
    }
    std::vector<Placed> Marks(int32_t type) const {
        std::vector<Placed> out;
        for (const markhost::MarkPair &m : MarkHost::Marks(db, story, type)) {
            KeySlug slug(type);
            const std::vector<uint8_t> bytes = MarkHost::Data(db, m.start);
            EXPECT_EQ(slug.GetBuffer().SetData(bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
            EXPECT_EQ(slug.Read(), 0);
            out.push_back({m.startIndex, m.endIndex, slug.key});
        }
        return out;
    }
    // The owned items of the class in the story, by position.
    std::vector<std::pair<int32_t, UID>> OwnedOf(ClassID cls) const {
        std::vector<std::pair<int32_t, UID>> out;
        for (const OwnedItemInfo &o : MarkHost::Owned(db, story)) {
            if (o.cls == cls)
                out.emplace_back(o.position, o.uid);
        }
        return out;
    }
    // "ab#cd#ef#gh": a variable, a frame and a footnote, a component mark over "a" and a table
    // mark over "cd#e".
    static void BuildThread(InStoryThread &thread) {
        SetText(thread, u"ab#cd#ef#gh");
        AddInline(thread, 2, IxInlineObjType::TextVariable, Variable(u"Page"));
        AddInline(thread, 5, IxInlineObjType::LayObj, InlineFrame(u"framed words"));
        AddInline(thread, 8, IxInlineObjType::Footnote, Footnote(u"a note"));
        AddMark(thread, 0, 0, {{kComponent, 11}});
        AddMark(thread, 3, 6, {{kTableMark, 12}});
    }

    MarkHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST_F(InStoryUtilsInlineTest, MarksAndInlineObjectsLandOnTheirOwnPlacesOneAfterAnother) {
    InStoryThread thread;
    BuildThread(thread);
    int32_t inserted = -1;
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 6, nullptr, &inserted, nullptr), 0);

    // Each object takes one character of its own: nothing before a later placeholder moves, so
    // the frame after the variable and the footnote after the frame replace their own "#".
    EXPECT_EQ(Primary(), u"Intro ab\x0018"
                         u"cd\xFFFC"
                         u"ef\x0004"
                         u"ghtext");
    EXPECT_EQ(inserted, 11);

    const auto variables = OwnedOf(hostsim::kTextVariableClass);
    ASSERT_EQ(variables.size(), 1u);
    EXPECT_EQ(variables[0].first, 8);
    EXPECT_EQ(hostsim::HostOwnedItems::VariableName(db, variables[0].second), u"Page");

    const auto anchors = OwnedOf(hostsim::kAnchoredObjectClass);
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors[0].first, 11);
    const UID frame = hostsim::HostOwnedItems::AnchoredItem(db, anchors[0].second);
    ASSERT_NE(frame, kInvalidUID);
    EXPECT_EQ(MarkHost::Text(db, host.host.driver.StoryOf(db, frame)).substr(0, 12), u"framed words");

    const auto footnotes = OwnedOf(hostsim::kFootnoteClass);
    ASSERT_EQ(footnotes.size(), 1u);
    EXPECT_EQ(footnotes[0].first, 14);
    EXPECT_EQ(hostsim::HostOwnedItems::FootnoteText(db, footnotes[0].second), u"a note");

    EXPECT_EQ(Marks(kComponent), (std::vector<Placed>{{6, 7, 11}}));
    // The table mark keeps the anchored frame inside it.
    EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{9, 13, 12}}));
}

TEST_F(InStoryUtilsInlineTest, MarksAroundAnInlineFrameKeepItInside) {
    // Marks that begin on the placeholder and marks that end right after it.
    InStoryThread thread;
    SetText(thread, u"x#y");
    AddInline(thread, 1, IxInlineObjType::LayObj, InlineFrame(u"in"));
    AddMark(thread, 1, 2, {{kComponent, 21}});
    AddMark(thread, 0, 1, {{kTableMark, 22}});
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Primary(), u"x\xFFFCyIntro text");
    EXPECT_EQ(Marks(kComponent), (std::vector<Placed>{{1, 3, 21}}));
    EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{0, 2, 22}}));
}

TEST_F(InStoryUtilsInlineTest, MarksTouchingAPlaceholderKeepTheirEdgesForEveryKind) {
    struct Case {
        int16_t kind;
        char16_t taken;
    } cases[] = {
        {IxInlineObjType::LayObj, 0xFFFC},
        {IxInlineObjType::TextVariable, 0x0018},
        {IxInlineObjType::Footnote, 0x0004},
    };
    for (const Case &c : cases) {
        SetUp();
        InStoryThread thread;
        SetText(thread, u"ab#cd");
        IIxInlineObj *object = c.kind == IxInlineObjType::LayObj ? InlineFrame(u"in")
                               : c.kind == IxInlineObjType::TextVariable
                                   ? static_cast<IIxInlineObj *>(Variable(u"Page"))
                                   : Footnote(u"n");
        AddInline(thread, 2, c.kind, object);
        // Two marks of one type meeting on the placeholder, and one of another type ending right
        // after it.
        AddMark(thread, 0, 1, {{kTableMark, 61}});
        AddMark(thread, 2, 3, {{kTableMark, 62}});
        AddMark(thread, 1, 2, {{kComponent, 63}});
        ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 0, nullptr, nullptr, nullptr), 0) << c.kind;
        EXPECT_EQ(Primary(), std::u16string(u"ab") + c.taken + u"cdIntro text") << c.kind;
        EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{0, 2, 61}, {2, 4, 62}})) << c.kind;
        EXPECT_EQ(Marks(kComponent), (std::vector<Placed>{{1, 3, 63}})) << c.kind;
    }
}

TEST_F(InStoryUtilsInlineTest, MarkRunsOutsideTheTextAreLoggedAndTwoRecordsMakeTwoMarks) {
    InStoryThread thread;
    SetText(thread, u"abcd");
    // Two types over the same text, one run ending on the last character and one beyond it.
    AddMark(thread, 0, 3, {{kComponent, 31}, {kTableMark, 32}});
    AddMark(thread, 2, 4, {{kComponent, 33}});
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Marks(kComponent), (std::vector<Placed>{{0, 4, 31}}));
    EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{0, 4, 32}}));
    EXPECT_EQ(host.host.log.LinesWith("Error: InStoryUtils::PutIntoDoc(0,4) mark 1 is out of range(2,4)").size(), 1u);
}

TEST_F(InStoryUtilsInlineTest, AMarkOverlappingAnotherGivesItsCodeAndChangesNoMark) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kTableMark, 0, 5, Record(kTableMark, 40)), 0); // "Intro"
    struct Case {
        bool continuing;
        int32_t result;
        std::vector<Placed> components;
    } cases[] = {
        {false, kOverlap, {}},
        // The handler lets the put go on: the next run's mark is made.
        {true, 0, {{2, 3, 42}}},
    };
    for (const Case &c : cases) {
        SetUp();
        ASSERT_EQ(MarkHost::CreateMark(db, story, kTableMark, 0, 5, Record(kTableMark, 40)), 0);
        InStoryThread thread;
        SetText(thread, u"XYZ");
        // Inside the grown "IntXYZro" mark without sharing an edge, then a mark of another type.
        AddMark(thread, 1, 1, {{kTableMark, 41}});
        AddMark(thread, 0, 0, {{kComponent, 42}});
        ContinuingErrors errors;
        host.host.log.ClearLines();
        int32_t inserted = -1;
        EXPECT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 2, c.continuing ? &errors : nullptr, &inserted, nullptr),
                  c.result);
        EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{0, 8, 40}})) << c.continuing;
        EXPECT_EQ(Marks(kComponent), c.components) << c.continuing;
        EXPECT_EQ(inserted, c.result == 0 ? 3 : 0);
        EXPECT_EQ(
            host.host.log.LinesWith("Error 655364: InStoryUtils::PutIntoDoc(2,3) mark 4 is overlaping(1,1)").size(),
            1u);
        EXPECT_EQ(errors.asked, c.continuing ? std::vector<int32_t>{kOverlap} : std::vector<int32_t>{});
    }
}

TEST_F(InStoryUtilsInlineTest, AnAnchoredLayoutObjectTakesItsSettingsAndMarksEndingThereStayBefore) {
    InAnchoredObjectData settings;
    for (int32_t i = 0; i < InAnchoredObjectData::kSettingCount; ++i)
        settings.settings[i] = i + 1;
    settings.offsetX = 1.5;
    settings.offsetY = -2.25;
    settings.realSetting = 9.75;
    settings.lastSettings[0] = 10;
    settings.lastSettings[1] = 11;
    struct Case {
        InAnchoredObjectData given;
    } cases[] = {{settings}, {InAnchoredObjectData()}};
    for (const Case &c : cases) {
        SetUp();
        // A mark over "Intro", which ends where the object goes.
        ASSERT_EQ(MarkHost::CreateMark(db, story, kTableMark, 0, 5, Record(kTableMark, 50)), 0);
        std::unique_ptr<IxLayObjInImpl> layObj(InlineFrame(u"anchored"));
        layObj->anchoredData = c.given;
        IxUIDRefList items;
        ASSERT_EQ(items.Add(IxUIDRef(0, 99)), 0);
        ASSERT_EQ(InStoryDocUtils::PutIntoDocImpl(*layObj, UIDRefToIxUIDRef(Story()), 5, nullptr, &items), 0);

        EXPECT_EQ(Primary(), u"Intro\xFFFC text");
        const auto anchors = OwnedOf(hostsim::kAnchoredObjectClass);
        ASSERT_EQ(anchors.size(), 1u);
        EXPECT_EQ(anchors[0].first, 5);
        ASSERT_EQ(items.GetCount(), 1);
        EXPECT_EQ(*items.GetAt(0), layObj->pageItems.GetAt(0)->placedRef);
        const UID frame = hostsim::HostOwnedItems::AnchoredItem(db, anchors[0].second);
        EXPECT_EQ(UIDRefToIxUIDRef(UIDRef(db, frame)), *items.GetAt(0));
        EXPECT_EQ(MarkHost::Text(db, host.host.driver.StoryOf(db, frame)).substr(0, 8), u"anchored");
        InAnchoredObjectData read;
        ASSERT_EQ(InLayObjUtils::ReadAnchoredObjectData(*items.GetAt(0), read), 0);
        EXPECT_EQ(read, c.given);
        EXPECT_EQ(Marks(kTableMark), (std::vector<Placed>{{0, 5, 50}}));
    }
}

TEST_F(InStoryUtilsInlineTest, TheFramesOfOneStoryAreThreadedAndAFailedAnchorLeavesNoItems) {
    IxLayObjInImpl layObj;
    ASSERT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::TextFrame(1, 101, 0, 0, 60, 24)), 0);
    ASSERT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::TextFrame(2, 102, 0, 40, 60, 64)), 0);
    ASSERT_EQ(layObj.stories.AddCopy(pageitemfixtures::Story(u"one story over two frames", {101, 102})), 0);
    IxUIDRefList items;
    ASSERT_EQ(InStoryDocUtils::PutIntoDocImpl(layObj, UIDRefToIxUIDRef(Story()), 0, nullptr, &items), 0);
    ASSERT_EQ(items.GetCount(), 2);
    const UID first = IxUIDRefToUIDRef(*items.GetAt(0)).GetUID();
    const UID second = IxUIDRefToUIDRef(*items.GetAt(1)).GetUID();
    const UID shown = host.host.driver.StoryOf(db, first);
    EXPECT_EQ(host.host.driver.StoryOf(db, second), shown);
    EXPECT_EQ(MarkHost::Text(db, shown).substr(0, 25), u"one story over two frames");
    EXPECT_EQ(hostsim::HostOwnedItems::AnchoredItem(db, OwnedOf(hostsim::kAnchoredObjectClass).at(0).second), first);

    // Nothing to anchor: the put fails and the list stays empty.
    IxLayObjInImpl empty;
    ASSERT_EQ(items.Add(IxUIDRef(0, 99)), 0);
    EXPECT_EQ(InStoryDocUtils::PutIntoDocImpl(empty, UIDRefToIxUIDRef(Story()), 3, nullptr, &items), 0x90002);
    EXPECT_EQ(items.GetCount(), 0);
}

TEST_F(InStoryUtilsInlineTest, UnknownVariablesAndEmptyInlineTablesEndThePutWithTheirCode) {
    struct Case {
        int16_t kind;
        IIxInlineObj *object;
        int32_t code;
    } cases[] = {
        {IxInlineObjType::TextVariable, Variable(u"Nobody"), 0x90002},
        // A table without rows cannot be created.
        {IxInlineObjType::Table, new (std::nothrow) IxTabObjInImpl(), 0x90008},
    };
    for (const Case &c : cases) {
        SetUp();
        InStoryThread thread;
        SetText(thread, u"a#b#c");
        AddInline(thread, 1, c.kind, c.object);
        AddInline(thread, 3, IxInlineObjType::TextVariable, Variable(u"Page"));
        int32_t inserted = -1;
        EXPECT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 0, nullptr, &inserted, nullptr), c.code) << c.kind;
        EXPECT_EQ(inserted, 0);
        // Nothing after the refused object was put.
        EXPECT_TRUE(OwnedOf(hostsim::kTextVariableClass).empty()) << c.kind;
    }
}

TEST_F(InStoryUtilsInlineTest, AFootnoteWithoutTextIsMadeEmptyAndAKindThreeLeavesItsPlaceholder) {
    InStoryThread thread;
    SetText(thread, u"#x#");
    AddInline(thread, 0, IxInlineObjType::Footnote, Footnote(u""));
    AddInline(thread, 2, IxInlineObjType::Binary, Variable(u"Page"));
    int32_t inserted = -1;
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 0, nullptr, &inserted, nullptr), 0);
    EXPECT_EQ(Primary(), u"\x0004x#Intro text");
    EXPECT_EQ(inserted, 3);
    const auto footnotes = OwnedOf(hostsim::kFootnoteClass);
    ASSERT_EQ(footnotes.size(), 1u);
    EXPECT_EQ(hostsim::HostOwnedItems::FootnoteText(db, footnotes[0].second), u"");
    UIDRef made;
    // A footnote goes into the primary thread only: the host refuses one in a footnote's thread.
    InFootnote inner;
    const auto threads = hostsim::HostText::GetThreads(db, story);
    EXPECT_NE(InStoryDocUtils::InsertFootnote(Story(), threads.back().first + 1, inner, nullptr, made), 0);
    EXPECT_EQ(made.GetUID(), kInvalidUID);
}

TEST_F(InStoryUtilsInlineTest, OneUndoTakesThePutWithItsObjectsBack) {
    const std::u16string before = Text();
    InStoryThread thread;
    BuildThread(thread);
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(thread, Story(), 6, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    ASSERT_NE(Text(), before);
    ASSERT_TRUE(host.host.driver.Undo(db));
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(MarkHost::Owned(db, story).empty());
    ASSERT_TRUE(host.host.driver.Redo(db));
    EXPECT_EQ(Primary(), u"Intro ab\x0018"
                         u"cd\xFFFC"
                         u"ef\x0004"
                         u"ghtext");
    EXPECT_EQ(OwnedOf(hostsim::kFootnoteClass).size(), 1u);
}

} // namespace in_story_utils_inline_test

namespace in_story_utils_inline_test {

// The mark end at the table's index is put back there by its own UID: its partner, the mark's
// start, stays where it was.
TEST_F(InStoryUtilsInlineTest, AMarkEndingAtATablesIndexStillEndsThereAndKeepsItsStart) {
    ASSERT_EQ(MarkHost::CreateMark(db, story, kTableMark, 0, 5, Record(kTableMark, 40)), 0); // "Intro"
    const std::vector<Placed> before = Marks(kTableMark);
    ASSERT_EQ(before.size(), 1u);
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(1, 2, 10.0, 10.0), 0);
    UIDRef made;
    ASSERT_EQ(InTableDocUtils::PutTableIntoStory(table, Story(), 5, nullptr, made), 0);
    ASSERT_NE(made.GetUID(), kInvalidUID);
    EXPECT_EQ(Primary().size(), 12u); // two body-row characters more
    EXPECT_EQ(Marks(kTableMark), before);
}

} // namespace in_story_utils_inline_test
