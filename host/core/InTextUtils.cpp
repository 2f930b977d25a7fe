/*
 * Reads, edits and measures the text of host stories and finds the way between stories, frames and
 * columns. Handles are first turned into host references; the text model is then reached from the
 * story itself or through a frame's first child. Edits run as host commands, with inserting and
 * deleting done while the document's pre-processing flag is raised and IgnoreTextLimit is held. A
 * story ends with a closing character, which is why many lengths here are taken less one. The
 * frame functions work on a roster of columns and have to climb from a column to the page item
 * that owns it.
 */
#include "host/core/InTextUtils.h"

#include <algorithm>
#include <string_view>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"

PMString InTextUtils::ToPMString(const ZTWString &text) {
    // The view carries the length, so building it needs no terminating zero.
    return PMString(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())));
}

ZTWString InTextUtils::ToWString(const PMString &text) {
    if (text.IsEmpty())
        return ZTWString();
    return ZTWString(text.GrabUTF16Buffer(), text.CharCount());
}

namespace in_text_utils {

constexpr char16_t kPathSeparator = 0xE00B;
constexpr ClassID kInsertTextCmd = hostid::kClass_21A;
constexpr ClassID kDeleteTextCmd = hostid::kClass_217;
constexpr ClassID kTextPreferenceCmd = hostid::kClass_23D;
constexpr ClassID kColumnsCmd = hostid::kClass_267;
constexpr ClassID kFrameClass = hostid::kClass_6201;
constexpr ClassID kGroupClass = hostid::kClass_401;

using TextModel = HostInterfacePtr<IStoryTextStore>;
using Hierarchy = HostInterfacePtr<IPageItemTree>;
using HostCommand = HostInterfacePtr<ICommand>;

TextModel QueryTextModel(const UIDRef &story) {
    return TextModel(InstantiateInterface(story, IStoryTextStore::kDefaultIID));
}

// The text model behind a text frame's first child (0xCA12); empty when any step is missing.
TextModel QueryFrameTextModel(const UIDRef &frame) {
    Hierarchy hierarchy(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
    if (!hierarchy || hierarchy->GetChildCount() < 1)
        return TextModel();
    Hierarchy child(hierarchy->QueryChild(0));
    HostInterfacePtr<ITextFrameContent> content(QueryHostInterface(child.Get(), ITextFrameContent::kDefaultIID));
    return content ? TextModel(content->QueryTextModel()) : TextModel();
}

// The document's pre-processing flag (0xAD02A on the root), raised for the scope and put back as it
// was, also when it was raised already.
class PreProcessingFlag {
public:
    explicit PreProcessingFlag(IDataBase *db) : m_db(db) {
        HostInterfacePtr<IBooleanValue> flag = Query();
        if (!flag)
            return;
        // Saving before raising lets scopes nest: an inner one saves 1 and puts 1 back, and the
        // outermost one restores the original value.
        m_saved = flag->Get();
        flag->Set(1);
    }
    // The flag is queried anew instead of being held, so the object keeps just the database
    // pointer; the database must outlive the scope.
    ~PreProcessingFlag() {
        HostInterfacePtr<IBooleanValue> flag = Query();
        if (flag)
            flag->Set(m_saved);
    }
    // A copy would put the saved value back a second time, perhaps while another scope still needs
    // the flag raised.
    PreProcessingFlag(const PreProcessingFlag &) = delete;
    PreProcessingFlag &operator=(const PreProcessingFlag &) = delete;

private:
    HostInterfacePtr<IBooleanValue> Query() const {
        return HostInterfacePtr<IBooleanValue>(
            m_db ? QueryInterfaceIntoPtr(m_db, m_db->GetRootUID(), hostid::kInterface_AD02A) : nullptr);
    }
    IDataBase *m_db;
    bool16 m_saved = 0;
};

// The first failure of a sequence of host steps wins.
void Keep(int32_t &first, int32_t rc) {
    // For results 0, 5, 7 in turn, first ends as 5. The later steps still run; only their codes
    // are dropped.
    if (first == 0)
        first = rc;
}

// Runs the workspace text preference command; its result.
int32_t SetTextPreference(const UIDRef &workspace, bool16 value) {
    HostCommand cmd(CmdUtils::CreateCommand(kTextPreferenceCmd));
    HostInterfacePtr<ICmdItemRefData> target(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    HostInterfacePtr<IBooleanValue> data(QueryHostInterface(cmd.Get(), IBooleanValue::kDefaultIID));
    if (!cmd || !target || !data)
        return InErr::COMMAND_FAILED;
    target->Set(workspace);
    data->Set(value);
    return InCmdRunner::Process(cmd.Get(), 0);
}

// The workspace of the story's document and its text preference (0xE02 operation 17, 0x244).
UIDRef Workspace(IDataBase *db) {
    // The database is dereferenced at once, so it must not be null; InsertText tests it before
    // calling.
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    return document ? document->GetDocumentRef() : UIDRef();
}

// A run of the column command on the frame, with the values the caller sets.
template <class Fill> int32_t RunColumnsCommand(const UIDRef &frame, Fill fill) {
    HostCommand cmd(CmdUtils::CreateCommand(kColumnsCmd));
    HostInterfacePtr<IColumnSizerCmdData> data(QueryHostInterface(cmd.Get(), IColumnSizerCmdData::kDefaultIID));
    if (!cmd || !data)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(UIDList(frame));
    // Only the values that fill sets are changed; the rest stay as the new command came with them.
    fill(*data.Get());
    return InCmdRunner::Process(cmd.Get(), 0);
}

void ToHandles(const UIDList &list, IxUIDRefList &out) {
    // Appends to what the list already holds, so a caller that wants only these items has to empty
    // it first, as GetStoryFrames does.
    for (int32_t i = 0; i < list.Length(); ++i)
        (void)out.Add(UIDRefToIxUIDRef(list.GetRef(i)));
}

ClassID ClassOfParent(IDataBase *db, UID uid) {
    Hierarchy hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
    const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    return parent != kInvalidUID ? db->GetClass(parent) : kInvalidClass;
}

UID ParentOf(IDataBase *db, UID uid) {
    Hierarchy hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

void AddOnce(UIDList &list, UID uid) {
    // Invalid and repeated UIDs are ignored, so the list keeps the order in which items were first
    // seen.
    if (uid != kInvalidUID && !list.Contains(uid))
        list.Append(uid);
}

// The story a text column container shows (0xCA13), as a reference; null without.
UIDRef StoryShownIn(IDataBase *db, UID item) {
    HostInterfacePtr<IFrameContentLink> container(QueryInterfaceIntoPtr(db, item, IFrameContentLink::kDefaultIID));
    if (!container)
        return UIDRef();
    TextModel story(container->QueryStory());
    return story ? GetUIDRef(story.Get()) : UIDRef();
}

// Walks the item tree depth first. For each child the stories of its descendants come before the
// one it shows itself, and the story of the item's own path text comes last. AddOnce makes a story
// shown by several linked frames appear once. A frame link on the starting item itself is not
// looked at, only those on its children.
void CollectStories(const UIDRef &item, UIDList &out) {
    IDataBase *db = item.GetDataBase();
    Hierarchy hierarchy(InstantiateInterface(item, IPageItemTree::kDefaultIID));
    if (!hierarchy)
        return;
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        // An invalid child ends the child loop but not the function: the path text below is still
        // examined.
        if (child == kInvalidUID)
            break;
        UIDList inner(db);
        CollectStories(UIDRef(db, child), inner);
        for (int32_t j = 0; j < inner.Length(); ++j)
            AddOnce(out, inner.At(j));
        const UIDRef shown = StoryShownIn(db, child);
        if (shown.GetDataBase())
            AddOnce(out, shown.GetUID());
    }
    HostInterfacePtr<IPathTextRelations> related(QueryHostInterface(hierarchy.Get(), IPathTextRelations::kDefaultIID));
    if (related) {
        HostInterfacePtr<IPMUnknown> other(related->QueryRelatedItem());
        const UIDRef otherRef = GetUIDRef(other.Get());
        const UIDRef shown = otherRef.GetDataBase() ? StoryShownIn(db, otherRef.GetUID()) : UIDRef();
        if (shown.GetDataBase())
            AddOnce(out, shown.GetUID());
    }
}

// Steps 3 to 7 of the story of a frame, from the item whose first child carries the text.
void ReadStoryOfItem(const UIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &textLength) {
    TextModel model = QueryFrameTextModel(item);
    if (!model)
        return;
    // TotalLength counts the closing character too, so a total of 11 gives a text length of 10.
    textLength = model->TotalLength() - 1;
    const UIDRef storyRef = GetUIDRef(model.Get());
    HostInterfacePtr<ITextFocusRoster> ranges(QueryHostInterface(model.Get(), ITextFocusRoster::kDefaultIID));
    // On this exit textLength is already set while the story handle is still cleared. The handle
    // is the sign of success, and GetStoryOfFrameEx tests it.
    if (!ranges)
        return;
    // An empty roster is no failure: start and end stay 0 and the story is still reported.
    if (ranges->GetEntryCount() > 0) {
        HostInterfacePtr<IStoryRangeEntry> entry(ranges->QueryEntry(0));
        if (entry) {
            start = entry->GetStart(0);
            end = entry->GetEnd();
        }
    }
    UIDRefToIxUIDRef(story, storyRef);
}

void ClearStoryOutputs(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &textLength) {
    story.Clear();
    start = 0;
    end = 0;
    textLength = 0;
}

} // namespace in_text_utils

// Doubles each backslash and turns the separator into a single one. The text a\b, a separator and
// c come out as a\\b\c.
ZTWString InTextUtils::EscapeText(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == u'\\') {
            out.AppendChar(u'\\');
            out.AppendChar(u'\\');
        } else {
            out.AppendChar(c == in_text_utils::kPathSeparator ? u'\\' : c);
        }
    }
    return out;
}

// Reads from left to right: a pair of backslashes gives one backslash, a single one, also at the
// very end, gives the separator. So a\\b\c becomes a\b, a separator and c.
ZTWString InTextUtils::UnescapeText(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c != u'\\') {
            out.AppendChar(c);
        } else if (i + 1 < text.GetLength() && text.GetAt(i + 1) == u'\\') {
            out.AppendChar(u'\\');
            // Skips the second half of the pair, which would otherwise be read again as a
            // separator.
            ++i;
        } else {
            out.AppendChar(in_text_utils::kPathSeparator);
        }
    }
    return out;
}

// Tells whether the whole chain of frames is too short for the story, whichever of its frames is
// given. The end of the last column in the roster is compared with the end of the primary thread.
// The result is 1 with the first character that does not fit, or 0 and -1 when the text fits or a
// step is missing.
int32_t InTextUtils::GetOverflowState(const IxUIDRef &frame, int32_t *firstOverset) {
    using namespace in_text_utils;
    if (firstOverset)
        *firstOverset = -1;
    TextModel model = QueryFrameTextModel(IxUIDRefToUIDRef(frame));
    if (!model)
        return 0;
    HostInterfacePtr<IPMUnknown> frames(model->QueryFrameList());
    HostInterfacePtr<IStoryFrameRoster> list(QueryHostInterface(frames.Get(), IStoryFrameRoster::kDefaultIID));
    if (!list)
        return 0;
    const int32_t last = list->GetFrameCount() - 1;
    // Kept as a lambda because the end has to be read again after recomposing; -1 means that the
    // last column could not be had.
    auto frameEnd = [&]() -> int32_t {
        HostInterfacePtr<IStoryColumnEntry> lastFrame(list->QueryNthFrame(last));
        return lastFrame ? lastFrame->GetTextStart() + lastFrame->GetTextSpan() : -1;
    };
    int32_t end = last >= 0 ? frameEnd() : -1;
    if (end < 0)
        return 0;
    // Columns from the first damaged index on may carry stale positions. If the last one is among
    // them, the text is recomposed through the last character it claimed and its end is read
    // afresh.
    if (last >= list->GetFirstDamagedFrameIndex()) {
        HostInterfacePtr<IStoryRecomposer> composer(QueryHostInterface(frames.Get(), IStoryRecomposer::kDefaultIID));
        if (!composer)
            return 0;
        composer->RecomposeThruTextIndex(end - 1);
        end = frameEnd();
    }
    const int32_t storyEnd = model->GetPrimaryStoryThreadSpan() - 1;
    // Both ends count as a fit: with and without the closing character. A span of 11 makes
    // storyEnd 10, so an end of 10 or 11 returns 0, while an end of 7 returns 1 with firstOverset
    // 7.
    if (end == storyEnd + 1 || end == storyEnd)
        return 0;
    if (firstOverset)
        *firstOverset = end;
    return 1;
}

int32_t InTextUtils::GetColumnCount(const IxUIDRef &frame) {
    using namespace in_text_utils;
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    if (!InLayoutUtils::IsTextFrame(ref))
        return 1;
    Hierarchy hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    Hierarchy child(hierarchy ? hierarchy->QueryChild(0) : nullptr);
    HostInterfacePtr<ITextFrameColumnLayout> columns(
        QueryHostInterface(child.Get(), ITextFrameColumnLayout::kDefaultIID));
    // 1 is the fallback as well, here and for anything that is not a text frame, so the result
    // alone does not prove that a column layout exists.
    return columns ? columns->GetColumnCount() : 1;
}

int32_t InTextUtils::SetColumnCount(const IxUIDRef &frame, int32_t count) {
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    // Anything but a text frame is passed over with 0, the same result as a successful command.
    if (!InLayoutUtils::IsTextFrame(ref))
        return 0;
    return in_text_utils::RunColumnsCommand(ref, [count](IColumnSizerCmdData &data) { data.SetColumnCount(count); });
}

int32_t InTextUtils::SetColumnGutter(const IxUIDRef &frame, double width) {
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    if (!InLayoutUtils::IsTextFrame(ref))
        return 0;
    // The present count is read and sent back with the gutter, so that the command carries the
    // frame's own count beside the new width.
    const int32_t count = GetColumnCount(frame);
    return in_text_utils::RunColumnsCommand(ref, [count, width](IColumnSizerCmdData &data) {
        data.SetColumnCount(count);
        data.SetGutter(width);
    });
}

int32_t InTextUtils::GetStoryOfFrame(const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                     int32_t &textLength) {
    // The outputs are cleared before the handle is read, so story and frame must be different
    // objects. The result is 0 whether or not a story was found; callers have to look at the story
    // handle.
    in_text_utils::ClearStoryOutputs(story, start, end, textLength);
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    if (!InLayoutUtils::IsTextFrame(ref))
        return 0;
    in_text_utils::ReadStoryOfItem(ref, story, start, end, textLength);
    return 0;
}

int32_t InTextUtils::GetStoryOfFrameEx(const IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end,
                                       int32_t &textLength) {
    in_text_utils::ClearStoryOutputs(story, start, end, textLength);
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IPathTextRelations> related(InstantiateInterface(ref, IPathTextRelations::kDefaultIID));
    if (!related)
        return 0;
    UID carrier = kInvalidUID;
    // Path text hangs on a separate text item, which takes the frame's place for the shared
    // reader. Unlike GetStoryOfFrame, the result here tells whether a story was found.
    related->GetTextItemUID(carrier);
    in_text_utils::ReadStoryOfItem(UIDRef(ref.GetDataBase(), carrier), story, start, end, textLength);
    return story.IsNull() ? 0 : 1;
}

int32_t InTextUtils::GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text) {
    using namespace in_text_utils;
    text = ZTWString();
    TextModel model = QueryTextModel(IxUIDRefToUIDRef(story));
    if (!model)
        return 0;
    HostInterfacePtr<IStoryTextReader> reader(model->QueryStrand(hostid::kClass_234, IStoryTextReader::kDefaultIID));
    if (!reader)
        return 0;
    const int32_t total = model->TotalLength();
    // Keeps the range in front of the closing character. With a total of 11, start 4 and count 20,
    // 10 is less than 24 and count becomes 6, the characters 4 to 9. A start at the closing
    // character or later makes count 0 or negative and leaves the text empty. The sum must fit an
    // int32_t, so INT32_MAX for everything works with start 0 only.
    if (total - 1 < start + count)
        count = total - start - 1;
    if (count <= 0)
        return 0;
    int32_t position = start;
    while (text.GetLength() < count && position + 1 < total) {
        TextChunk chunk;
        int32_t length = 0, spare = 0;
        reader->FetchChunk(chunk, position, length, spare);
        const ITextBuffer *buffer = chunk.GetBuffer();
        // A chunk without characters would never move position on, so it ends the loop with what
        // has been read so far.
        if (!buffer || length <= 0)
            break;
        const char16_t *units = buffer->GetUnits();
        int32_t offset = chunk.GetCharOffset();
        // The chunk's offset counts characters, but units is indexed in UTF-16 units. The two
        // differ once the buffer holds surrogate pairs: with one pair among the first 3
        // characters, offset 3 becomes 4.
        if (buffer->CountChars() != buffer->CountUnits())
            offset = CharOffsetToUTF16Offset(units, buffer->CountUnits(), offset);
        // The last chunk may hold more than is wanted: with count 6, 4 units collected and a chunk
        // of 5, only 2 are appended and the loop ends.
        const int32_t take = std::min(length, count - text.GetLength());
        text.Append(ZTWString(units + offset, take));
        position += length;
    }
    return 0;
}

int32_t InTextUtils::AdjustTextRange(const IxUIDRef &, int32_t start, int32_t length, int32_t &outStart,
                                     int32_t &outLength) {
    // The range goes back exactly as it came; neither the story nor its limits are consulted.
    outStart = start;
    outLength = length;
    return 0;
}

namespace in_text_utils {

// The text length without the end-of-story character; -1 when the story cannot be read.
int32_t ReadableLength(const IxUIDRef &story) {
    TextModel model = QueryTextModel(IxUIDRefToUIDRef(story));
    if (!model)
        return -1;
    // The reader is queried only to make sure that the text strand can be had; nothing is read
    // from it.
    HostInterfacePtr<IStoryTextReader> reader(model->QueryStrand(hostid::kClass_234, IStoryTextReader::kDefaultIID));
    return reader ? model->TotalLength() - 1 : -1;
}

} // namespace in_text_utils

int32_t InTextUtils::GetPrevPosition(const IxUIDRef &story, int32_t position, int32_t &outStart, int32_t &outLength) {
    const int32_t length = in_text_utils::ReadableLength(story);
    // A story that cannot be read returns 0 with both outputs untouched, so callers should set
    // them beforehand.
    if (length < 0)
        return 0;
    // The length covers the text from the new position to the end. With 10 readable characters,
    // position 4 gives start 3, length 7 and result 1; position 0 stays where it is with length 10
    // and result 0.
    if (position > 0) {
        outStart = position - 1;
        outLength = length - (position - 1);
        return 1;
    }
    outStart = position;
    outLength = length;
    return 0;
}

int32_t InTextUtils::GetNextPosition(const IxUIDRef &story, int32_t position, int32_t &outStart, int32_t &outLength) {
    const int32_t length = in_text_utils::ReadableLength(story);
    if (length < 0)
        return 0;
    // The last position that can be reached is length - 1. With length 10, position 8 moves to 9
    // with 1 character left, while position 9 stays there with length 0 and result 0.
    if (position + 1 < length) {
        outStart = position + 1;
        outLength = length - (position + 1);
        return 1;
    }
    outStart = position;
    outLength = 0;
    return 0;
}

int32_t InTextUtils::IsBreakChar(const IxUIDRef &, char16_t c) {
    // The answer depends on the character code alone; the story handle is not read.
    return c == 10 || c == 173 ? 1 : 0;
}

int32_t InTextUtils::GetStoryLength(const IxUIDRef &, const IxUIDRef &story) {
    in_text_utils::TextModel model = in_text_utils::QueryTextModel(IxUIDRefToUIDRef(story));
    // This is the span of the primary thread less its closing character, not the TotalLength that
    // ReadableLength uses, so the two can differ for a story with further threads. The first
    // handle is ignored.
    return model ? model->GetPrimaryStoryThreadSpan() - 1 : 0;
}

int32_t InTextUtils::GetRangeAtPosition(const IxUIDRef &story, int32_t position, int32_t &outStart,
                                        int32_t &outLength) {
    outStart = 0;
    outLength = 0;
    HostInterfacePtr<ITextRangeFinder> ranges(
        InstantiateInterface(IxUIDRefToUIDRef(story), ITextRangeFinder::kDefaultIID));
    if (!ranges)
        return 0;
    const RangeData range = ranges->GetRangeAt(position, 1, 1, 0);
    outStart = range.Start();
    // The host gives a start and an end, callers get a start and a length: 5 to 9 becomes start 5,
    // length 4. The outputs stay 0 when the story has no range finder.
    outLength = range.End() - range.Start();
    return 0;
}

int32_t InTextUtils::InsertText(const IxUIDRef &story, int32_t position, const ZTWString &text) {
    using namespace in_text_utils;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    if (!db || text.GetLength() == 0)
        return 0;
    // Declared ahead of everything else so that it is destroyed last: the flag is lowered only
    // after the text preference has been put back.
    PreProcessingFlag flag(db);
    int32_t result = 0;
    UIDRef workspace;
    bool16 preference = 0;
    {
        // The inner block bounds this object's life: it is gone before the preference is restored
        // at the end.
        InLimitUtils::IgnoreTextLimit ignore(1);
        InLimitUtils::IgnoreTextLimit::SetIgnore(1);
        workspace = Workspace(db);
        HostInterfacePtr<ITextPreferenceFlag> textPreference(
            InstantiateInterface(workspace, ITextPreferenceFlag::kDefaultIID));
        if (!textPreference)
            return 0;
        // The preference is turned off only when it was on, and the remembered value decides at
        // the end whether to turn it on again. If turning it off fails, the insertion is skipped.
        preference = textPreference->GetPreference();
        if (preference)
            Keep(result, SetTextPreference(workspace, 0));
        if (result == 0) {
            HostCommand cmd(CmdUtils::CreateCommand(kInsertTextCmd));
            HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID));
            HostInterfacePtr<ITextInsertCmdData> data(QueryHostInterface(cmd.Get(), ITextInsertCmdData::kDefaultIID));
            if (cmd && range && data) {
                cmd->SetItemList(UIDList(ref));
                // The range marks the place of insertion and is one position wide, whatever the
                // length of the text, which travels separately in the data interface.
                range->Set(position, position + 1, 0);
                data->SetText(WideStringConstPtr(new WideString(text.GetText(), text.GetLength(), -1)));
                Keep(result, InCmdRunner::Process(cmd.Get(), 0));
            } else {
                Keep(result, InErr::COMMAND_FAILED);
            }
        }
    }
    // Runs after a failed insertion too, since the preference must not stay off. Its own error is
    // reported only if nothing failed before it.
    if (preference)
        Keep(result, SetTextPreference(Workspace(db), 1));
    return result;
}

int32_t InTextUtils::DeleteText(const IxUIDRef &story, int32_t start, int32_t count, int32_t *deleted) {
    using namespace in_text_utils;
    int32_t done = 0;
    int32_t result = 0;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    if (db) {
        PreProcessingFlag flag(db);
        // A count of zero or less leaves the model empty, so nothing is touched and both the
        // result and the deleted count are 0.
        TextModel model = count > 0 ? QueryTextModel(ref) : TextModel();
        if (model) {
            int32_t s = 0, n = 0;
            model->GetThreadRange(start, s, n);
            // A range that runs past the thread holding start is cut to stop before that thread's
            // closing character. For a thread from 0 with span 11, start 4 and count 20, 24
            // exceeds 11 and count becomes 6, the characters 4 to 9.
            if (start + count > s + n)
                count = s + n - start - 1;
            InLimitUtils::IgnoreTextLimit ignore(1);
            InLimitUtils::IgnoreTextLimit::SetIgnore(1);
            HostInterfacePtr<IStoryTableRoster> tables(QueryHostInterface(model.Get(), IStoryTableRoster::kDefaultIID));
            if (tables) {
                const int32_t tableCount = tables->GetTableCount();
                // Tables caught by the range have their stored items removed first. This has to
                // come before the text is deleted, because each table is looked up by its UID and
                // must still exist to supply the clean-up command.
                for (int32_t i = 0; i < tableCount; ++i) {
                    UID table = kInvalidUID;
                    tables->GetTableUID(table, i);
                    HostInterfacePtr<ITableTextAnchor> tableModel(
                        QueryInterfaceIntoPtr(db, table, ITableTextAnchor::kDefaultIID));
                    if (!tableModel)
                        continue;
                    const RangeData range = tableModel->GetTextRange();
                    const int32_t anchor = tableModel->GetAnchorTextIndex();
                    // A table is caught if its anchor or its whole text lies in the range. For
                    // start 10 and count 5, an anchor at 14 counts and one at 15 does not; a text
                    // range from 11 to 13 is inside, one that ends at 15 is not.
                    const bool anchored = start <= anchor && anchor < start + count;
                    const bool inside = start <= range.Start() && range.End() < start + count;
                    if (!anchored && !inside)
                        continue;
                    HostInterfacePtr<IInMultyStorageItem> storage(
                        QueryInterfaceIntoPtr(db, table, IInMultyStorageItem::kDefaultIID));
                    HostCommand cleanUp(storage ? storage->CreateDelAllCmd() : nullptr);
                    // A failed clean-up is remembered as the result but does not stop the text
                    // from being deleted.
                    if (cleanUp)
                        Keep(result, InCmdRunner::Process(cleanUp.Get(), 0));
                }
                HostCommand cmd(CmdUtils::CreateCommand(kDeleteTextCmd));
                HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID));
                if (cmd && range) {
                    cmd->SetItemList(UIDList(ref));
                    range->Set(start, start + count, 0);
                    const int32_t rc = InCmdRunner::Process(cmd.Get(), 0);
                    Keep(result, rc);
                    // Only the delete command decides this count. After a failed clean-up the
                    // result can be an error although the characters are gone and deleted says so.
                    if (rc == 0)
                        done = count;
                } else {
                    Keep(result, InErr::COMMAND_FAILED);
                }
            }
        }
    }
    if (deleted)
        *deleted = done;
    return result;
}

int32_t InTextUtils::ClearStoryText(const IxUIDRef &story, const void *, int32_t) {
    using namespace in_text_utils;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    if (!db)
        return 0;
    PreProcessingFlag flag(db);
    TextModel model = QueryTextModel(ref);
    if (!model)
        return 0;
    int32_t start = 0, length = 0;
    // Position 0 selects the story's first thread, so the range below covers that thread and not a
    // caller's choice.
    model->GetThreadRange(0, start, length);
    InLimitUtils::IgnoreTextLimit ignore(1);
    InLimitUtils::IgnoreTextLimit::SetIgnore(1);
    HostCommand cmd(CmdUtils::CreateCommand(kDeleteTextCmd));
    HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID));
    if (!cmd || !range)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(UIDList(ref));
    // Less one, so that the closing character survives: start 0 and length 11 delete the range 0
    // to 10 and keep the character at 10.
    range->Set(start, start + length - 1, 0);
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t InTextUtils::RunDocumentTextUpdate(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    HostInterfacePtr<IDocumentState> doc(InstantiateInterface(ref, IDocumentState::kDefaultIID));
    HostInterfacePtr<IDocTextUpdater> update(QueryHostInterface(doc.Get(), IDocTextUpdater::kDefaultIID));
    // Tested before the command sequence is opened, so this early return leaves none open.
    if (!doc || !update)
        return 0;
    // One undo step for what the update changes.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    update->SetUpdateFlag(0);
    update->UpdateText();
    // The update runs even if no sequence could be opened; there is then simply nothing to close.
    if (sequence)
        ZTDiscard(CmdUtils::EndCommandSequence(sequence),
                  "the text is updated already; closing the undo step changes none of it");
    return 0;
}

int32_t InTextUtils::GetTextBounds(const IxUIDRef &story, int32_t start, int32_t count, ZTRealRect &bounds) {
    using namespace in_text_utils;
    bounds = ZTRealRect();
    const int32_t end = start + count;
    TextModel model = QueryTextModel(IxUIDRefToUIDRef(story));
    if (!model)
        return 0;
    HostInterfacePtr<IPMUnknown> frames(model->QueryFrameList());
    HostInterfacePtr<IStoryRecomposer> composer(QueryHostInterface(frames.Get(), IStoryRecomposer::kDefaultIID));
    if (!composer)
        return 0;
    // Lines and runs are read from the composed text, so the story is composed anew before the
    // walk.
    composer->Recompose();
    HostInterfacePtr<IStoryColumnEntry> shown(model->QueryFrameAt(start, 0, 0));
    TextModel shownModel(shown ? shown->QueryTextModel() : nullptr);
    HostInterfacePtr<ILineIteratorSource> source(
        model->QueryStrand(hostid::kClass_228, ILineIteratorSource::kDefaultIID));
    HostInterfacePtr<IComposedLineWalker> lines(source ? source->QueryLineIterator(0) : nullptr);
    // The frame at start serves only as a test: if none, or no model behind it, can be had, the
    // bounds stay empty.
    if (!shownModel || !lines)
        return 0;
    // A run or line that begins at the end of a non-empty range holds none of it; an empty range
    // still gives the caret's box at its position.
    auto beyond = [&](int32_t position) { return end < position || (count > 0 && end == position); };
    double top = 0, left = 0, bottom = 0, right = 0;
    bool first = true;
    // Begins at the line holding start, so earlier lines are never visited, and goes on line by
    // line until one lies beyond the range. The result is the smallest box around the boxes of the
    // runs that are met.
    for (HostInterfacePtr<IWaxLine> line(lines->QueryLineContaining(start, 0)); line;
         line.Reset(lines->QueryNextLine())) {
        ParcelKey key;
        line->GetParcelKey(key);
        // A skipped line or one without a valid parcel adds no box, but the walk goes on, as later
        // lines may still be shown.
        if (line->IsSkipped() || !key.IsValid())
            continue;
        if (beyond(line->GetTextStart(0)))
            break;
        const double x = line->GetXOrigin();
        const double h = line->GetHeight();
        const int32_t runs = line->CountRuns();
        for (int32_t i = 0; i < runs; ++i) {
            HostInterfacePtr<IWaxRun> run(line->QueryRun(i));
            if (!run)
                continue;
            const int32_t rs = run->GetTextStart();
            // Leaves only the runs of this line; the test on the next line's start then ends the
            // walk.
            if (beyond(rs))
                break;
            const int32_t n = run->CountChars();
            // A run wholly before the range (the line holds start further on) adds nothing.
            if (count > 0 && rs + n <= start)
                continue;
            double w = run->GetWidth();
            HostInterfacePtr<IGlyphRunMetrics> glyphs(QueryHostInterface(run.Get(), IGlyphRunMetrics::kDefaultIID));
            if (!glyphs)
                continue;
            // The shift that trims the front of the first run is this run's own.
            double runX = x;
            // Cuts the glyphs before the range off the left side. For a run from 10 with 6
            // characters of width 5 and start 12, two widths go: w falls from 30 to 20 and runX
            // moves right by 10.
            if (rs < start && start < rs + n) {
                for (int32_t j = 0; j < start - rs; ++j) {
                    w -= glyphs->GetGlyphWidth(j);
                    runX += glyphs->GetGlyphWidth(j);
                }
            }
            // Cuts the glyphs after the range off the right side; the left edge stays. In the same
            // run with end 14, the indexes 4 and 5 go and w falls from 20 to 10.
            if (rs < end && end < rs + n) {
                for (int32_t j = end - rs; j < n; ++j)
                    w -= glyphs->GetGlyphWidth(j);
            }
            PMMatrix matrix;
            run->GetTransform(matrix);
            // The box's corner lies h above zero before the run's matrix moves it. Only this
            // corner is transformed; width and height are added to it as measured.
            double X = runX, Y = -h;
            matrix.Transform(X, Y);
            // The first box sets the bounds outright. Merging it with the initial zeros would
            // stretch the result to the origin.
            if (first) {
                top = Y;
                left = X;
                bottom = Y + h;
                right = X + w;
                first = false;
            } else {
                top = std::min(top, Y);
                left = std::min(left, X);
                bottom = std::max(bottom, Y + h);
                right = std::max(right, X + w);
            }
        }
    }
    bounds.top = top;
    bounds.left = left;
    bounds.bottom = bottom;
    bounds.right = right;
    return 0;
}

void InTextUtils::CollectStoryFrames(const UIDRef &story, UIDList &frames) {
    using namespace in_text_utils;
    IDataBase *db = story.GetDataBase();
    UIDList found(db);
    TextModel model = QueryTextModel(story);
    HostInterfacePtr<IPMUnknown> list(model ? model->QueryFrameList() : nullptr);
    HostInterfacePtr<IStoryFrameRoster> frameList(QueryHostInterface(list.Get(), IStoryFrameRoster::kDefaultIID));
    const int32_t count = frameList ? frameList->GetFrameCount() : 0;
    // The roster lists columns, not frames, so a frame with two columns turns up twice; AddOnce
    // keeps the first.
    for (int32_t i = 0; i < count; ++i) {
        HostInterfacePtr<IStoryColumnEntry> entry(frameList->QueryNthFrame(i));
        if (!entry)
            continue;
        HostInterfacePtr<IColumnPathOwner> path(QueryHostInterface(entry.Get(), IColumnPathOwner::kDefaultIID));
        if (path) {
            const UID item = path->GetPathItemUID();
            // For path text the path item is the frame, so there is no climbing; it is left out if
            // it sits directly inside an item of kFrameClass.
            if (ClassOfParent(db, item) != kFrameClass)
                AddOnce(found, item);
            continue;
        }
        const UID column = GetUID(entry.Get());
        // Two steps up: from the column to the text item, and from there to the frame.
        const UID frame = ParentOf(db, ParentOf(db, column));
        if (frame == kInvalidUID)
            continue;
        const ClassID outer = ClassOfParent(db, frame);
        if (outer == kFrameClass)
            continue;
        if (outer == kGroupClass) {
            // A frame in a group is judged by where its outermost group sits, so groups within
            // groups cannot hide an enclosing item of kFrameClass.
            const UIDRef group = InLayObjUtils::GetOutermostGroup(UIDRef(db, frame));
            if (ClassOfParent(db, group.GetUID()) == kFrameClass)
                continue;
        }
        AddOnce(found, frame);
    }
    // The result replaces the caller's list as a whole, so earlier contents are lost.
    frames = found;
}

void InTextUtils::GetStoryFrames(const IxUIDRef &story, IxUIDRefList &frames) {
    frames.SetSize(0);
    UIDList found;
    CollectStoryFrames(IxUIDRefToUIDRef(story), found);
    in_text_utils::ToHandles(found, frames);
}

void InTextUtils::GetFirstStoryFrame(const IxUIDRef &story, IxUIDRef &frame) {
    frame.Clear();
    UIDList found;
    CollectStoryFrames(IxUIDRefToUIDRef(story), found);
    // This is the first frame that passes the filters of CollectStoryFrames, which need not be the
    // one holding the start of the story.
    if (!found.IsEmpty())
        UIDRefToIxUIDRef(frame, found.GetRef(0));
}

void InTextUtils::GetStoryFrameParents(const UIDRef &story, IxUIDRefList &parents) {
    using namespace in_text_utils;
    parents.SetSize(0);
    IDataBase *db = story.GetDataBase();
    TextModel model = QueryTextModel(story);
    HostInterfacePtr<IPMUnknown> list(model ? model->QueryFrameList() : nullptr);
    HostInterfacePtr<IStoryFrameRoster> frameList(QueryHostInterface(list.Get(), IStoryFrameRoster::kDefaultIID));
    const int32_t count = frameList ? frameList->GetFrameCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        HostInterfacePtr<IStoryColumnEntry> entry(frameList->QueryNthFrame(i));
        if (!entry)
            continue;
        HostInterfacePtr<IColumnPathOwner> path(QueryHostInterface(entry.Get(), IColumnPathOwner::kDefaultIID));
        // Takes the path item or the column itself and goes up a single level, where
        // CollectStoryFrames climbs two for a column. Frames nested in other frames are not
        // filtered out here.
        const UID item = path ? path->GetPathItemUID() : GetUID(entry.Get());
        const UID parent = ParentOf(db, item);
        if (parent == kInvalidUID)
            continue;
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, parent));
        // Columns of one text item share a parent, so each handle is looked up before it is added.
        if (parents.Find(handle) < 0)
            (void)parents.Add(handle);
    }
}

void InTextUtils::CollectItemStories(const UIDRef &item, UIDList &stories) {
    UIDList found(item.GetDataBase());
    in_text_utils::CollectStories(item, found);
    stories = found;
}

UID InTextUtils::GetThreadUID(const UIDRef &frame) {
    HostInterfacePtr<IFrameThreadLink> thread(InstantiateInterface(frame, IFrameThreadLink::kDefaultIID));
    // kInvalidUID marks an item without a thread; NeighbourFrame, LinkFrames and UnlinkFrame use
    // it to turn such items away.
    return thread ? thread->GetThreadUID() : kInvalidUID;
}

UIDRef InTextUtils::GetFrameOfColumn(const UIDRef &column) {
    IDataBase *db = column.GetDataBase();
    if (!db)
        return UIDRef(nullptr, kInvalidUID);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(column, IPageItemTree::kDefaultIID));
    // Climbs from the column's parent until an ancestor answers the thread interface. For path
    // text the answer is the path item and not that ancestor; if the climb runs out of parents,
    // the reference is null.
    for (UID up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID; up != kInvalidUID;) {
        HostInterfacePtr<IFrameThreadLink> thread(QueryInterfaceIntoPtr(db, up, IFrameThreadLink::kDefaultIID));
        if (thread) {
            HostInterfacePtr<IPathTextSource> path(QueryInterfaceIntoPtr(db, up, IPathTextSource::kDefaultIID));
            return UIDRef(db, path ? path->GetPathItemUID() : up);
        }
        HostInterfacePtr<IPageItemTree> parent(QueryInterfaceIntoPtr(db, up, IPageItemTree::kDefaultIID));
        up = parent ? parent->GetParentUID() : kInvalidUID;
    }
    return UIDRef(nullptr, kInvalidUID);
}

namespace in_text_utils {

// The page item of the column next to the frame's first (step -1) or last (step 1) column.
IxUIDRef NeighbourFrame(const IxUIDRef &frame, int32_t step) {
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    if (!InLayoutUtils::IsTextFrame(ref))
        return IxUIDRef();
    const UID threadUID = InTextUtils::GetThreadUID(ref);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<ITextFrameContent> thread(
        threadUID != kInvalidUID ? QueryInterfaceIntoPtr(db, threadUID, ITextFrameContent::kDefaultIID) : nullptr);
    HostInterfacePtr<IStoryFrameRoster> list(thread ? thread->QueryFrameList() : nullptr);
    if (!list)
        return IxUIDRef();
    // The search starts from the column on the side of the step. For a frame whose columns stand
    // at 3 and 4 in the roster, the next frame is sought at 5 and the previous one at 2.
    HostInterfacePtr<IStoryColumnEntry> column(thread->QueryColumn(step > 0 ? 1 : 0));
    const int32_t index = column ? list->GetFrameIndex(GetUID(column.Get())) : -1;
    const int32_t at = index + step;
    // index needs a test of its own: a column that is not found gives -1, and with step 1 that
    // would make at 0, a valid place.
    if (index < 0 || at < 0 || at >= list->GetFrameCount())
        return IxUIDRef();
    HostInterfacePtr<IStoryColumnEntry> neighbour(list->QueryNthFrame(at));
    if (!neighbour)
        return IxUIDRef();
    // The roster entry is a column, so it is turned into the page item that owns it before it goes
    // to the caller.
    const UIDRef owner = InTextUtils::GetFrameOfColumn(UIDRef(db, GetUID(neighbour.Get())));
    return owner.GetDataBase() ? UIDRefToIxUIDRef(owner) : IxUIDRef();
}

} // namespace in_text_utils

void InTextUtils::GetPreviousFrame(IxUIDRef &previous, const IxUIDRef &frame) {
    // The result is complete before it is assigned, so both arguments may be the same handle.
    previous = in_text_utils::NeighbourFrame(frame, -1);
}

void InTextUtils::GetNextFrame(IxUIDRef &next, const IxUIDRef &frame) {
    next = in_text_utils::NeighbourFrame(frame, 1);
}

int32_t InTextUtils::LinkFrames(const IxUIDRef &first, const IxUIDRef &second) {
    const UIDRef a = IxUIDRefToUIDRef(first);
    const UIDRef b = IxUIDRefToUIDRef(second);
    // A frame that answers no thread (a graphic frame) cannot be linked either.
    if (GetThreadUID(a) == kInvalidUID || GetThreadUID(b) == kInvalidUID)
        return 0;
    in_text_utils::HostCommand cmd(CmdUtils::CreateCommand(hostid::kClass_213));
    if (!cmd)
        return 0;
    // Only the first frame's database is used; the second frame must come from the same document.
    UIDList items(a.GetDataBase());
    items.Append(a.GetUID());
    items.Append(b.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t InTextUtils::UnlinkFrame(const IxUIDRef &frame) {
    IxUIDRef next;
    GetNextFrame(next, frame);
    // The last frame of a chain has no follower, so there is nothing to cut and the result is 0.
    if (next.IsNull())
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    const UID thread = GetThreadUID(ref);
    if (thread == kInvalidUID)
        return 0;
    in_text_utils::HostCommand cmd(CmdUtils::CreateCommand(hostid::kClass_214));
    if (!cmd)
        return 0;
    // The command works on the thread item, not on the frame, so the frame's thread UID goes into
    // the list.
    cmd->SetItemList(UIDList(UIDRef(ref.GetDataBase(), thread)));
    return InCmdRunner::Process(cmd.Get(), 0);
}
