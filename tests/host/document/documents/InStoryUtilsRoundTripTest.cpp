// An interchange story put into a host story and read back: the text, styles, attributes of every
// family, a colour the document lacks, marks, an inline frame, a text variable and a footnote come
// back where they were put; one undo takes the put back whole.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTabStopArr.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxTextVariableImpl.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/text/HostLanguages.h"
#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/sys/Memory.h"
#include "tests/host/document/documents/TextAttributeMakers.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"

namespace in_story_utils_round_trip_test {

using namespace textattributemakers;

using markhost::MarkHost;

// Start and end are both inclusive, so 0..4 is the five characters of "Alpha". The ASSERT macros
// need a void function and return from this helper only: after a failure the calling test carries
// on with a thread that lacks the run.
void AddRun(InStoryThread &thread, InStoryThread::StyleKind kind, int32_t start, int32_t end,
            std::vector<IxAttribute *> attributes, const char16_t *style = nullptr) {
    auto *run = psys::New<InTextRunStyle>(start, end);
    // Only kParaAttr fills the paragraph list; every other kind goes to the character list. The
    // style runs of Build pass an empty list, so this loop does nothing for them.
    for (IxAttribute *a : attributes)
        ASSERT_EQ(kind == InStoryThread::kParaAttr ? run->AddParaAttribute(a) : run->AddCharAttribute(a), 0);
    if (style && kind == InStoryThread::kParaStyle) {
        run->paraStyle.name = style;
        run->paraStyle.baseStyleName = u"[No paragraph style]";
        run->paraStyle.isParagraphStyle = 1;
    } else if (style) {
        // Reached by any kind but kParaStyle that comes with a name. Attribute runs leave the name
        // null and so set neither style.
        run->charStyle.name = style;
    }
    ASSERT_EQ(thread.AddStyleRun(kind, run), 0);
}

// The type goes into both the attribute id and the record, so type 4 gives id 0xAD1A4. The key
// sets the bytes of marks of one type apart.
void AddMark(InStoryThread &thread, int32_t start, int32_t end, int32_t type, int32_t key) {
    auto *run = psys::New<IxTextRunMark>(start, end);
    auto *buffer = psys::New<IxAttributeBuffer>(0xAD1A0 + type);
    storagetest::KeySlug record(type, key);
    buffer->SetBuffer(storagetest::Bytes(record));
    ASSERT_EQ(run->AddAttribute(buffer), 0);
    ASSERT_EQ(thread.AddMarkRun(run), 0);
}

// The run covers exactly one character, start equal to end, and the string run must hold a '#' at
// that index. The kind must name the object's real class, because readers choose their static_cast
// by it and nothing here checks the pair.
void AddInline(InStoryThread &thread, int32_t at, int16_t kind, IIxInlineObj *object) {
    auto *run = psys::New<IxTextRunInline>(1, at, at, IxTextRunInline::kPlaceholder);
    run->SetInlineObj(kind, object);
    ASSERT_EQ(thread.AddInlineRun(run), 0);
}

// For a thread still without text, since the run starts at 0. The run's end is inclusive and the
// length is a count: "a note" gives a run 0..5 and length 6. The text must not be empty, or the
// run would end at -1.
void SetText(InStoryThread &thread, const std::u16string &text) {
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.data(), static_cast<int32_t>(text.size())));
    ASSERT_EQ(thread.AddStringRun(run), 0);
    thread.length = static_cast<int32_t>(text.size());
}

std::u16string TextOf(const InStoryThread &thread) {
    const ZTWString text = thread.GetText();
    // A null text pointer is replaced by an empty literal, because std::u16string must not be
    // built from null. The length is passed along, so the copy does not depend on a terminating
    // zero.
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

// Each attribute of the runs of the kind as (start, end, id), and whether the one read back at
// the same place compares equal to the one put.
void ExpectSameAttributes(const InStoryThread &put, const InStoryThread &back, InStoryThread::StyleKind kind) {
    const bool paragraph = kind == InStoryThread::kParaAttr;
    // Equal run counts are asserted first because the loop below uses the index of a put run on
    // the thread read back as well.
    ASSERT_EQ(back.GetStyleRunCount(kind), put.GetStyleRunCount(kind));
    for (int32_t i = 0; i < put.GetStyleRunCount(kind); ++i) {
        const InTextRunStyle *p = put.GetStyleRunAt(kind, i);
        const InTextRunStyle *b = back.GetStyleRunAt(kind, i);
        EXPECT_EQ(b->start, p->start) << i;
        EXPECT_EQ(b->end, p->end) << i;
        const int32_t n = paragraph ? p->GetParaAttributeCount() : p->GetCharAttributeCount();
        // The loop below walks the attributes that were put, so this count is what catches an
        // additional one in the run read back.
        EXPECT_EQ(paragraph ? b->GetParaAttributeCount() : b->GetCharAttributeCount(), n) << i;
        for (int32_t k = 0; k < n; ++k) {
            const IxAttribute *a = paragraph ? p->GetParaAttributeAt(k) : p->GetCharAttributeAt(k);
            // Found by id and not by index, so the order of attributes inside a run may differ
            // between the two threads.
            const IxAttribute *got = paragraph ? b->FindParaAttribute(a->GetId()) : b->FindCharAttribute(a->GetId());
            ASSERT_TRUE(got) << std::hex << a->GetId();
            EXPECT_EQ(got->Compare(*a), 0) << std::hex << a->GetId();
        }
    }
}

// The style runs that name a style other than the kind's root, as (start, end, the host style
// the name finds): a special name goes in by its interchange form and comes back by the host's,
// the root styles come back without a name.
std::vector<std::tuple<int32_t, int32_t, UID>> Named(IDataBase *db, const InStoryThread &thread,
                                                     InStoryThread::StyleKind kind) {
    const bool paragraph = kind == InStoryThread::kParaStyle;
    // The root is looked up as a UID so that a run naming it explicitly drops out just like a run
    // without a name. Gaps between styled ranges then do not count as differences.
    const UID root = InStyleUtils::FindTextStyle(
        db, paragraph ? InStyleUtils::GetNoParagraphStyleName() : InStyleUtils::GetNoCharacterStyleName(), paragraph,
        0);
    std::vector<std::tuple<int32_t, int32_t, UID>> out;
    for (int32_t i = 0; i < thread.GetStyleRunCount(kind); ++i) {
        const InTextRunStyle *run = thread.GetStyleRunAt(kind, i);
        const ZTWString &name = paragraph ? run->paraStyle.name : run->charStyle.name;
        if (name.IsEmpty())
            continue;
        // Names resolve against the document as it is now. For the thread that was put, this must
        // run after PutIntoDoc: the new style "Notes\Aside" has no UID to find before that.
        const UID style = InStyleUtils::FindTextStyle(db, name, paragraph, 0);
        EXPECT_NE(style, kInvalidUID) << i;
        if (style != root)
            out.emplace_back(run->start, run->end, style);
    }
    return out;
}

// Both tests start from the story "Head\rTail" and the names SetUp defines. Build relies on them,
// above all on the UID in minion, so it can only run after SetUp. A fatal failure in SetUp keeps
// the test body from running.
class InStoryUtilsRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first: it yields the database and story UID that all later steps work on.
        db = host.Document(u"Head\rTail", &story);
        ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(db, u"Chapter", u"IV"));
        // Kept because Build stores this UID as the number beside the name "Minion" in an
        // attribute of the character run.
        minion = hostsim::HostFonts::AddFamily(db, u"Minion");
        ASSERT_NE(hostsim::HostLanguages::AddLanguage(db, u"Dutch", 0x413), kInvalidUID);
        UIDRef made(db, kInvalidUID);
        // The style gets no attributes of its own, just a name and the root as its base. The run
        // on "beta" in Build therefore refers to it by name alone.
        InTextStyle emphasis;
        emphasis.name = u"Emphasis";
        emphasis.baseStyleName = InStyleUtils::GetNoCharacterStyleName();
        ASSERT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), emphasis, 0, 0, nullptr, made), 0);
    }

    // "Alpha beta\rGamma # and # then #.": a new grouped paragraph style on the first paragraph,
    // "[Basic Paragraph]" on the second, the existing "Emphasis" on "beta", character attributes
    // of every family on "Alpha" with a colour the document lacks, paragraph attributes on the
    // second paragraph, marks on "Alpha" and on "Gamma #" and an inline frame, a text variable
    // and a footnote on the three placeholders.
    void Build(InStoryThread &thread) {
        // 32 characters, indexes 0 to 31: the paragraph break sits at 10, "Gamma" starts at 11 and
        // the placeholders are at 17, 23 and 30. The fixed ranges below depend on these positions,
        // so changing the text means changing them too.
        const std::u16string text = u"Alpha beta\rGamma # and # then #.";
        SetText(thread, text);
        const int32_t last = static_cast<int32_t>(text.size()) - 1;
        // The first paragraph's range includes its break at 10, and the next run starts right
        // after it, so the two paragraph runs cover the text without gap or overlap.
        AddRun(thread, InStoryThread::kParaStyle, 0, 10, {}, u"Notes\\Aside");
        AddRun(thread, InStoryThread::kParaStyle, 11, last, {}, u"[Basic Paragraph]");
        AddRun(thread, InStoryThread::kCharStyle, 6, 9, {}, u"Emphasis");
        // The numbers paired with "Minion" and "Dutch" repeat what SetUp registered. Two of the
        // names hold characters outside ASCII, so the comparison after reading also covers those.
        AddRun(thread, InStoryThread::kCharAttr, 0, 4,
               {Scalar<IxAttributeDouble>(0x1B03, 14.5), Scalar<IxAttributeShort>(0x1B08, int16_t{3}),
                Scalar<IxAttributeShort>(0x1B73, int16_t{-2}), Scalar<IxAttributeLong>(0x1B95, -9), Point(1.5, -0.5),
                Face(u"Italic", {1, 0, 400}), IdName(0x1B2B, u"Minion", static_cast<int32_t>(minion)),
                IdName(0x1B1D, u"Dutch", 0x413), IdName(0x422E, u"\u00e9t\u00e9", 0), IdName(0x1B5E, u"gr\u00fcn", 42),
                Colour(u"Plum", {0.3, 0.9, 0.0, 0.1})});
        // 70001 does not fit in 16 bits: cut to that width it would come back as 4465 and fail the
        // comparison.
        AddRun(thread, InStoryThread::kParaAttr, 11, last,
               {Scalar<IxAttributeDouble>(0x1B16, 6.25), Scalar<IxAttributeLong>(0x1B1F, 70001), Tabs(36.0, 1),
                IdName(0x1A423, u"a\u2022b", 0)});
        AddMark(thread, 0, 4, 1, 11);
        AddMark(thread, 11, 17, 4, 12); // "Gamma #": it keeps the frame inside
        // Cleared so that a second Build on the same fixture does not add to the earlier indexes.
        positions.clear();
        for (int32_t i = 0; i <= last; ++i)
            if (text[size_t(i)] == u'#')
                positions.push_back(i);
        // Guards the three fixed subscripts below; another '#' in the text would also shift which
        // object lands where.
        ASSERT_EQ(positions.size(), 3u);
        auto *frame = new (std::nothrow) IxLayObjInImpl();
        ASSERT_EQ(frame->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40),
                                          pageitemfixtures::Story(u"framed words", {})),
                  0);
        AddInline(thread, positions[0], IxInlineObjType::LayObj, frame);
        auto *variable = new (std::nothrow) IxTextVariableImpl();
        // Only the name is set. The result text is left alone here, so the "IV" seen after reading
        // comes from the definition in the document.
        variable->variableName = u"Chapter";
        AddInline(thread, positions[1], IxInlineObjType::TextVariable, variable);
        auto *footnote = new (std::nothrow) InFootnote();
        // A footnote carries a thread of its own, filled by the same helper as the main one, with
        // indexes that start again at 0.
        SetText(footnote->thread, u"a note");
        AddInline(thread, positions[2], IxInlineObjType::Footnote, footnote);
    }

    MarkHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    UID minion = kInvalidUID;
    // Indexes into the thread Build fills, in ascending order, not positions in the host story.
    std::vector<int32_t> positions;
};

TEST_F(InStoryUtilsRoundTripTest, AStoryPutAtAPositionReadsBackAsTheThreadPut) {
    // Checked before the put, so that finding the swatch afterwards shows that the put created it.
    ASSERT_EQ(InDocUtils::FindSwatchByName(db, u"Plum", 0), kInvalidUID);
    InStoryThread put;
    Build(put);
    int32_t inserted = -1;
    // Position 5 is just behind "Head\r", so the new text lands between the first paragraph and
    // "Tail".
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(put, UIDRef(db, story), 5, nullptr, &inserted, nullptr), 0);
    // Fatal on a mismatch because the count is the length of the read below. It is 32 here, each
    // placeholder counting as one character.
    ASSERT_EQ(inserted, put.length);
    EXPECT_NE(InDocUtils::FindSwatchByName(db, u"Plum", 0), kInvalidUID);

    InStoryThread back;
    // The range read is rebased to 0, so its runs compare with the put ones without adding 5.
    // Options 0 gives style runs by name and keeps the styles' own attributes out of the attribute
    // runs, leaving the local ones to compare.
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), back, 5, inserted, 0, nullptr), 0);
    EXPECT_EQ(TextOf(back), TextOf(put));
    EXPECT_EQ(back.start, 0);
    EXPECT_EQ(back.length, put.length);

    // Styles by name where they were put; the rest of the text has the no-style styles.
    EXPECT_EQ(Named(db, back, InStoryThread::kParaStyle), Named(db, put, InStoryThread::kParaStyle));
    EXPECT_EQ(Named(db, back, InStoryThread::kCharStyle), Named(db, put, InStoryThread::kCharStyle));
    ExpectSameAttributes(put, back, InStoryThread::kCharAttr);
    ExpectSameAttributes(put, back, InStoryThread::kParaAttr);

    // The marks on the same text with the same records.
    ASSERT_EQ(back.GetMarkRunCount(), put.GetMarkRunCount());
    // Compared index by index, so the marks must also come back in the order put: 0..4, then
    // 11..17.
    for (int32_t i = 0; i < put.GetMarkRunCount(); ++i)
        EXPECT_TRUE(*back.GetMarkRunAt(i) == *put.GetMarkRunAt(i)) << i;

    // The inline runs at the same places with what they hold.
    ASSERT_EQ(back.GetInlineRunCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const IxTextRunInline *b = back.GetInlineRunAt(i), *p = put.GetInlineRunAt(i);
        EXPECT_EQ(b->start, p->start) << i;
        EXPECT_EQ(b->end, p->end) << i;
        EXPECT_EQ(b->type, p->type) << i;
        EXPECT_EQ(b->placeholder, p->placeholder) << i;
    }
    // The casts go by position: Build puts the frame, the variable and the footnote on the first,
    // second and third placeholder.
    const auto *frame = static_cast<const IxLayObjInImpl *>(back.GetInlineRunAt(0)->GetInlineObj());
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->pageItems.GetCount(), 1);
    ASSERT_EQ(frame->stories.GetCount(), 1);
    EXPECT_EQ(TextOf(frame->stories.GetAt(0)->GetThread()), u"framed words");
    const auto *variable = static_cast<const IxTextVariableImpl *>(back.GetInlineRunAt(1)->GetInlineObj());
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->variableName, ZTWString(u"Chapter"));
    EXPECT_EQ(variable->resultText, ZTWString(u"IV"));
    const auto *footnote = static_cast<const InFootnote *>(back.GetInlineRunAt(2)->GetInlineObj());
    ASSERT_TRUE(footnote);
    EXPECT_EQ(TextOf(footnote->thread), u"a note");
    // Six characters are the note's words alone; the footnote's own leading character and its
    // terminator are not part of the thread read.
    EXPECT_EQ(footnote->thread.length, 6);

    // The story's own text around the range is untouched by the reading.
    InStoryThread whole;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), whole, 0, -1, 0, nullptr), 0);
    // Length -1 reads to the end of the thread without its terminator: 5 + 32 + 4 = 41 characters.
    EXPECT_EQ(TextOf(whole), u"Head\r" + TextOf(put) + u"Tail");
}

TEST_F(InStoryUtilsRoundTripTest, OneUndoOfThePutRestoresTheStoryAsItReads) {
    InStoryThread before;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), before, 0, -1, 0, nullptr), 0);
    InStoryThread put;
    Build(put);
    // The put runs inside one command sequence, so its commands form a single undo step. The
    // sequence has to be ended before Undo is called.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(put, UIDRef(db, story), 5, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    ASSERT_TRUE(host.host.driver.Undo(db));
    InStoryThread after;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), after, 0, -1, 0, nullptr), 0);
    EXPECT_TRUE(after == before);
    // Equality alone would also hold if both reads were wrong in the same way, so the text is
    // checked against the literal as well.
    EXPECT_EQ(TextOf(after), u"Head\rTail");
    // Neither count can be negative, so a sum of 0 means there are no marks and no inline runs
    // left.
    EXPECT_EQ(after.GetMarkRunCount() + after.GetInlineRunCount(), 0);
}

} // namespace in_story_utils_round_trip_test
