// A footnote whose host footnote has a marker: the marker text written before the footnote's own
// character, given the reference position and the character style of the document's footnote
// options, and read back with the footnote.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InFootnoteSettings.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/hostsim/model/text/HostFootnoteMarker.h"
#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/sys/Memory.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_story_utils_footnote_marker_test {

using markhost::MarkHost;

constexpr int32_t kPositionAttribute = 0x1B3C;

void SetText(InStoryThread &thread, const std::u16string &text) {
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.data(), static_cast<int32_t>(text.size())));
    ASSERT_EQ(thread.AddStringRun(run), 0);
    thread.length = static_cast<int32_t>(text.size());
}

std::u16string TextOf(const InStoryThread &thread) {
    const ZTWString text = thread.GetText();
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

// "ab#cd": a footnote with the text on the placeholder and a component mark over "b#".
void Build(InStoryThread &thread, const std::u16string &note = u"a note") {
    SetText(thread, u"ab#cd");
    auto *footnote = new (std::nothrow) InFootnote();
    if (!note.empty())
        SetText(footnote->thread, note);
    auto *run = psys::New<IxTextRunInline>(1, 2, 2, IxTextRunInline::kPlaceholder);
    run->SetInlineObj(IxInlineObjType::Footnote, footnote);
    ASSERT_EQ(thread.AddInlineRun(run), 0);
    auto *mark = psys::New<IxTextRunMark>(1, 2);
    auto *buffer = psys::New<IxAttributeBuffer>(0xAD1A1);
    storagetest::KeySlug record(1, 21);
    buffer->SetBuffer(storagetest::Bytes(record));
    ASSERT_EQ(mark->AddAttribute(buffer), 0);
    ASSERT_EQ(thread.AddMarkRun(mark), 0);
}

// The value of the position attribute read back over [start, end], if a run holds it there.
std::optional<int32_t> PositionAt(const InStoryThread &thread, int32_t start, int32_t end) {
    for (int32_t i = 0; i < thread.GetStyleRunCount(InStoryThread::kCharAttr); ++i) {
        const InTextRunStyle *run = thread.GetStyleRunAt(InStoryThread::kCharAttr, i);
        const IxAttribute *a = run->FindCharAttribute(kPositionAttribute);
        if (a && run->start == start && run->end == end)
            return static_cast<const IxAttributeLong *>(a)->GetValue();
    }
    return std::nullopt;
}

// The character style names read back, as (start, end, name), leaving out unnamed runs.
std::vector<std::tuple<int32_t, int32_t, std::u16string>> CharStyles(const InStoryThread &thread) {
    std::vector<std::tuple<int32_t, int32_t, std::u16string>> out;
    for (int32_t i = 0; i < thread.GetStyleRunCount(InStoryThread::kCharStyle); ++i) {
        const InTextRunStyle *run = thread.GetStyleRunAt(InStoryThread::kCharStyle, i);
        const ZTWString &name = run->charStyle.name;
        if (!name.IsEmpty() && name != InStyleUtils::GetNoCharacterStyleName())
            out.emplace_back(run->start, run->end, std::u16string(name.GetText(), size_t(name.GetLength())));
    }
    return out;
}

class InStoryUtilsFootnoteMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"Intro text", &story);
        UIDRef made(db, kInvalidUID);
        InTextStyle reference;
        reference.name = u"Ref";
        reference.baseStyleName = InStyleUtils::GetNoCharacterStyleName();
        ASSERT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), reference, 0, 0, nullptr, made), 0);
    }
    void TearDown() override { hostsim::HostFootnoteMarker::SetNewFootnoteMarker(0); }

    void SetOptions(int16_t position, const char16_t *style) {
        InFootnoteSettings options;
        options.showPrefixSuffix = position;
        if (style)
            options.charStyleName = style;
        ASSERT_EQ(InDocUtils::PutFootnoteSettings(UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())), options), 0);
    }
    std::u16string Primary() const {
        const auto threads = hostsim::HostText::GetThreads(db, story);
        return MarkHost::Text(db, story).substr(0, static_cast<size_t>(threads.front().second - 1));
    }

    MarkHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST_F(InStoryUtilsFootnoteMarkerTest, TheMarkerGoesBeforeTheFootnoteFormattedByTheOptionsAndComesBack) {
    struct Case {
        int32_t marker;
        const char16_t *style;
        std::u16string primary, read;
        int32_t inserted;
        std::u16string note = u"a note";
    };
    const Case cases[] = {
        // A marker takes its character before the footnote's own; the mark over "b#" keeps both.
        {'*', u"Ref",
         u"Intro ab*\x0004"
         u"cdtext",
         u"ab*#cd", 6},
        {0x2020, nullptr,
         u"Intro ab\x2020\x0004"
         u"cdtext",
         u"ab\x2020#cd", 6},
        // A numbered footnote: its own character is all of the reference, nothing is formatted.
        {0, u"Ref",
         u"Intro ab\x0004"
         u"cdtext",
         u"ab#cd", 5},
        // A footnote without text still has its marker written and formatted.
        {'*', u"Ref",
         u"Intro ab*\x0004"
         u"cdtext",
         u"ab*#cd", 6, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << " " << c.note.size());
        TearDown();
        SetUp();
        SetOptions(2, c.style);
        hostsim::HostFootnoteMarker::SetNewFootnoteMarker(c.marker);
        InStoryThread put;
        Build(put, c.note);
        int32_t inserted = -1;
        ASSERT_EQ(InStoryDocUtils::PutIntoDoc(put, UIDRef(db, story), 6, nullptr, &inserted, nullptr), 0);
        EXPECT_EQ(Primary(), c.primary);
        EXPECT_EQ(inserted, c.inserted);

        InStoryThread back;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), back, 6, inserted, 0, nullptr), 0);
        EXPECT_EQ(TextOf(back), c.read);
        const bool marked = c.marker != 0;
        EXPECT_EQ(PositionAt(back, 2, 2), marked ? std::optional<int32_t>(2) : std::nullopt);
        using Named = std::vector<std::tuple<int32_t, int32_t, std::u16string>>;
        const Named styled = marked && c.style ? Named{{2, 2, u"Ref"}} : Named{};
        EXPECT_EQ(CharStyles(back), styled);

        ASSERT_EQ(back.GetInlineRunCount(), 1);
        const IxTextRunInline *run = back.GetInlineRunAt(0);
        const int32_t at = marked ? 3 : 2;
        EXPECT_EQ(run->start, at);
        const auto *footnote = static_cast<const InFootnote *>(run->GetInlineObj());
        ASSERT_TRUE(footnote);
        EXPECT_EQ(footnote->hostValue, c.marker);
        EXPECT_EQ(TextOf(footnote->thread), c.note);
        // The mark that ended right after the placeholder ends after the footnote.
        ASSERT_EQ(back.GetMarkRunCount(), 1);
        EXPECT_EQ(back.GetMarkRunAt(0)->start, 1);
        EXPECT_EQ(back.GetMarkRunAt(0)->end, at);
    }
}

TEST_F(InStoryUtilsFootnoteMarkerTest, OneUndoTakesTheMarkerBackWithTheFootnote) {
    SetOptions(1, u"Ref");
    hostsim::HostFootnoteMarker::SetNewFootnoteMarker('*');
    InStoryThread put;
    Build(put);
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(put, UIDRef(db, story), 6, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    EXPECT_EQ(Primary(), u"Intro ab*\x0004"
                         u"cdtext");
    ASSERT_TRUE(host.host.driver.Undo(db));
    InStoryThread after;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(db, story), after, 0, -1, 0, nullptr), 0);
    EXPECT_EQ(TextOf(after), u"Intro text");
    EXPECT_EQ(after.GetInlineRunCount() + after.GetMarkRunCount(), 0);
    EXPECT_EQ(PositionAt(after, 8, 8), std::nullopt);
    EXPECT_TRUE(CharStyles(after).empty());
}

} // namespace in_story_utils_footnote_marker_test
