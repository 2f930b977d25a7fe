// Host stories read into interchange threads: text chunks with their owned items, the style and
// attribute runs of the paragraph and character strands, text marks and inline objects.
#include <new>
#include <string>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInSingleStorageData.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InOwnedItemDataArr.h"
#include "host/core/InOwnedItemDataComparator.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "host/values/text/IxTextVariableImpl.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/sys/Memory.h"

namespace in_story_utils_read_runs {

// ReadStoryRuns asks the story's text store for its strands by these ids.
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kTextStrand = 0x234;
constexpr ClassID kOwnedItemStrand = 0x208;
// CountOwnedItemChars tells by these classes which items leave a placeholder, while HandleItem
// finds tables and inline objects by their interfaces. The two must agree, or the style runs shift
// against the text.
constexpr ClassID kFootnoteClass = 0x24F;
constexpr ClassID kAnchoredObjectClass = 0x262;
constexpr ClassID kTextVariableClass = 0xCA64;
constexpr ClassID kTableAnchorClass = 0xB651;
// One such unit stands in the text for each inline object, and the object's inline run carries the
// same character at the same position.
constexpr char16_t kPlaceholder = u'#';

// Style runs come with the options 0, 1 or 4; value 2 alone reads none.
bool ReadsStyleRuns(int32_t options) {
    // Besides 0, a value needs bit 1 or bit 4: 6 reads the runs through its bit 4, while 8 reads
    // none.
    return options == 0 || (options & 1) != 0 || (options & 4) != 0;
}

// The characters an owned item takes: its span, 1 without the owned-item interface.
int32_t CharCountOf(IDataBase *db, UID uid) {
    // ReadChunk and CountOwnedItemChars both measure items here, which keeps the text and the
    // style strands in step on how much an item takes.
    HostInterfacePtr<IOwnedItem> item(QueryInterfaceIntoPtr(db, uid, IOwnedItem::kDefaultIID));
    return item ? item->CountTextChars() : 1;
}

// What the handling of one owned item did to the text being built.
enum class Handled { kIgnored, kRemoved, kPlaceholder };

// Holds what the reads of one range share. ReadStoryRuns sets the interfaces and the thread bounds
// before the first read, then moves five cursors through the range, each with its own count of
// removed characters. Positions taken from the host count from the story's start, while those
// written to the thread count from the range's start, without the removed characters.
struct Reader {
    Reader(const UIDRef &s, InStoryThread &t, int32_t from, int32_t len, int32_t opts, IxLayObjReplaceHandler *n)
        : story(s), db(s.GetDataBase()), thread(t), start(from), length(len), options(opts), names(n) {}

    // A position at the thread's end, the character there the thread's terminator.
    bool AtThreadEnd(int32_t p) const { return p == threadStart + threadLength; }
    // The interchange position of a host position with the removed characters before it.
    int32_t Interchange(int32_t p, int32_t removed) const { return p - removed - start; }

    int32_t ReadChunk(int32_t &cursor, int32_t &removedBefore);
    // The removed count passed in covers the characters gone before this item, not the item's own;
    // the caller adds those according to handled.
    int32_t HandleItem(const InOwnedItemData &item, int32_t removed, Handled &handled);
    int32_t HandleMark(const InOwnedItemData &item, int32_t removed, Handled &handled);
    int32_t AddInlineRun(int32_t position, int16_t kind, IIxInlineObj *object);
    int32_t ReadOverrides(IStoryStyleRuns *strand, bool paragraph, int32_t &cursor, int32_t &removedBefore);
    int32_t ReadStyles(IStoryStyleRuns *strand, bool paragraph, int32_t &cursor, int32_t &removedBefore);
    // The cut run length at the cursor and its interchange range; false when the owned items
    // take the run's every character and more.
    bool RunRange(int32_t cursor, int32_t &runLength, int32_t removedBefore, int32_t &owned, int32_t &first,
                  int32_t &last) const;

    const UIDRef story;
    IDataBase *db;
    InStoryThread &thread;
    const int32_t start;
    const int32_t length;
    const int32_t options;
    IxLayObjReplaceHandler *names;

    HostInterfacePtr<IStoryTextStore> model;
    HostInterfacePtr<IStoryTextReader> text;
    // The owned-item, paragraph and character strands may be missing: a story without them still
    // gives its text.
    HostInterfacePtr<IOwnedItemRuns> owned;
    HostInterfacePtr<IStoryStyleRuns> paragraphs;
    HostInterfacePtr<IStoryStyleRuns> characters;
    int32_t threadStart = 0;
    int32_t threadLength = 0;
    // The end is exclusive, in host positions. The total counts the characters put into string
    // runs, placeholders included, and becomes the thread's length.
    int32_t end = 0;
    int32_t total = 0;
};

// Takes over the object in every case. Once set, it belongs to the run and the run to the thread,
// so a caller may go on filling the object and need not delete it if that fails.
int32_t Reader::AddInlineRun(int32_t position, int16_t kind, IIxInlineObj *object) {
    auto *run = psys::New<IxTextRunInline>(1, position, position, static_cast<int16_t>(kPlaceholder));
    // Until the thread has accepted the run, both the run and the object have to be released here.
    if (!run || thread.AddInlineRun(run) != 0) {
        psys::Delete(run);
        delete object; // the run deletes its objects with delete
        return ZTErr::ALLOCERR;
    }
    // The callers pass the result of their allocation unchecked, and a null object is caught here.
    // The run is in the thread by then and stays there.
    if (!object)
        return ZTErr::ALLOCERR;
    run->SetInlineObj(kind, object);
    return 0;
}

// Turns an item and its partner into one mark run over the text between them. The item's own
// characters leave the text in any case, also when an interface is missing and no run is made.
int32_t Reader::HandleMark(const InOwnedItemData &item, int32_t removed, Handled &handled) {
    handled = Handled::kRemoved;
    HostInterfacePtr<IPartnerUIDData> partner(
        QueryInterfaceIntoPtr(db, static_cast<UID>(item.uid), IPartnerUIDData::kDefaultIID));
    if (!partner)
        return 0;
    HostInterfacePtr<IOwnedItem> begin(QueryInterfaceIntoPtr(db, static_cast<UID>(item.uid), IOwnedItem::kDefaultIID));
    HostInterfacePtr<IOwnedItem> finish(QueryInterfaceIntoPtr(db, partner->Get(), IOwnedItem::kDefaultIID));
    HostInterfacePtr<IInSingleStorageData> data(
        QueryInterfaceIntoPtr(db, static_cast<UID>(item.uid), IInSingleStorageData::kDefaultIID));
    if (!begin || !finish || !data)
        return 0;
    const int32_t m0 = begin->GetTextIndex();
    int32_t m1 = finish->GetTextIndex();
    // A mark that reaches past the requested range is cut at the range's end; a length of -1 sets
    // no such limit.
    if (length != -1 && start + length < m1 - 1)
        m1 = start + length;
    // The inline objects inside the mark keep their placeholder in the text: adjusted, so that the
    // mark ends on its last character and not one before it for each of them.
    const int32_t inside = InStoryDocUtils::CountOwnedItemChars(story, m0, m1 - 1, owned.Get(), 1);
    // Say start and removed are 0, the mark's item is at 5, its text at 6 to 8 and its partner at
    // 9, each item one character wide. The item itself makes inside 1, so first is 5 and last is 9
    // - 1 - 1 = 7: the three characters, moved up by the one that went.
    const int32_t first = Interchange(m0, removed);
    const int32_t last = Interchange(m1, removed) - inside - 1;

    auto *buffer = psys::New<IxAttributeBuffer>(item.cls);
    if (!buffer)
        return ZTErr::ALLOCERR;
    ZTBuffer bytes;
    data->CopyTo(bytes);
    buffer->SetBuffer(bytes);
    bool found = false;
    // Marks over exactly the same range share one run and add their attributes to it. Otherwise
    // the index says where the new run goes in.
    const int32_t index = thread.FindMarkRunIndex(first, last, &found);
    if (found) {
        if (thread.GetMarkRunAt(index)->AddAttribute(buffer) != 0) {
            psys::Delete(buffer);
            return ZTErr::ALLOCERR;
        }
        return 0;
    }
    auto *run = psys::New<IxTextRunMark>(first, last);
    // Until AddAttribute succeeds the buffer is separate and is deleted on its own; afterwards it
    // goes with the run.
    if (!run || run->AddAttribute(buffer) != 0) {
        psys::Delete(buffer);
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    if (thread.InsertMarkRunAt(index, run) != 0) {
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

// Adds the mark or inline run for one item and tells ReadChunk what becomes of its characters. An
// item that no branch recognises keeps the kRemoved set here, so its characters disappear without
// a run.
int32_t Reader::HandleItem(const InOwnedItemData &item, int32_t removed, Handled &handled) {
    handled = Handled::kRemoved;
    const UID uid = static_cast<UID>(item.uid);
    HostInterfacePtr<IOwnedItem> self(QueryInterfaceIntoPtr(db, uid, IOwnedItem::kDefaultIID));
    if (!self)
        return 0;
    if (InOwnedItemDataComparator::IsMarkClass(item.cls))
        return HandleMark(item, removed, handled);
    // This is where ReadChunk will put the placeholder, as removed covers everything taken out
    // before this item.
    const int32_t at = Interchange(item.position, removed);

    if (HostInterfacePtr<ITableAnchorLink> anchor(QueryInterfaceIntoPtr(db, uid, ITableAnchorLink::kDefaultIID));
        anchor) {
        // An anchor of no table gets no run, and its characters are removed.
        UIDRef table;
        // CountOwnedItemChars asks the same question, so both count the characters of such an
        // anchor as gone.
        if (!anchor->GetAnchoredTable(table))
            return 0;
        IxTabObjInImpl *tabObj = IxTabObjInImpl::New();
        // The run is in the thread before the table is read, so a failed read leaves nothing to
        // delete here.
        if (int32_t rc = AddInlineRun(at, 2, tabObj))
            return rc;
        const int32_t rc = InTableDocUtils::ReadTable(table, *tabObj, options);
        if (rc == 0)
            handled = Handled::kPlaceholder;
        return rc;
    }

    if (HostInterfacePtr<IInlineItemAnchor> inlineData(QueryInterfaceIntoPtr(db, uid, IInlineItemAnchor::kDefaultIID));
        inlineData) {
        HostInterfacePtr<IPageItemTree> hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
        UID child = kInvalidUID;
        if (hierarchy && hierarchy->GetChildCount() > 0)
            hierarchy->GetChildUID(child, 0);
        // With kIgnored the item's character stays in the text as it is and no run is added.
        if (child == kInvalidUID) {
            handled = Handled::kIgnored;
            return 0;
        }
        IxLayObjInImpl *layObj = IxLayObjInImpl::New();
        if (int32_t rc = AddInlineRun(at, 1, layObj))
            return rc;
        IxUIDRefList items;
        // The child is what gets read: the owned item is only the anchor in the text, and the page
        // item hangs below it.
        if (items.Add(UIDRefToIxUIDRef(UIDRef(db, child))) != 0)
            return ZTErr::ALLOCERR;
        int32_t rc = InLayObjDocUtils::CollectPageItems(items, *layObj, 0, options, nullptr, nullptr);
        if (rc == 0)
            rc = InLayObjUtils::ReadAnchoredObjectData(UIDRefToIxUIDRef(UIDRef(db, child)), layObj->anchoredData);
        if (rc == 0)
            handled = Handled::kPlaceholder;
        return rc;
    }

    if (item.cls == static_cast<int32_t>(kTextVariableClass)) {
        HostInterfacePtr<ITextVariableInstance> instance(
            QueryInterfaceIntoPtr(db, uid, ITextVariableInstance::kDefaultIID));
        // A variable without this interface falls through to the end and is removed.
        if (instance) {
            auto *variable = new (std::nothrow) IxTextVariableImpl();
            if (int32_t rc = AddInlineRun(at, 4, variable))
                return rc;
            if (HostInterfacePtr<IStringData> name(QueryInterfaceIntoPtr(db, uid, IStringData::kDefaultIID)); name)
                variable->variableName = InTextUtils::ToWString(name->GetString());
            variable->resultText = InTextUtils::ToWString(instance->GetText(0));
            handled = Handled::kPlaceholder;
            return 0;
        }
    }

    if (item.cls == static_cast<int32_t>(kFootnoteClass)) {
        HostInterfacePtr<ITableCellTextSpan> range(QueryInterfaceIntoPtr(db, uid, ITableCellTextSpan::kDefaultIID));
        if (range) {
            auto *footnote = new (std::nothrow) InFootnote();
            if (int32_t rc = AddInlineRun(at, 5, footnote))
                return rc;
            // The footnote's marker character (0 for a numbered footnote).
            if (HostInterfacePtr<IFootnoteMarkerData> marker(
                    QueryInterfaceIntoPtr(db, uid, IFootnoteMarkerData::kDefaultIID));
                marker)
                footnote->hostValue = marker->GetMarker(0);
            int32_t footnoteLength = 0;
            const int32_t footnoteStart = range->GetTextStart(&footnoteLength);
            int32_t rc = 0;
            // The footnote's text lies in the same story, and its first and last characters are
            // left out: a start of 200 and a length of 10 read 8 characters from 201. At a length
            // of 2 or less nothing lies between them, and the footnote's thread stays empty.
            if (footnoteLength > 2)
                rc = InStoryDocUtils::ReadStoryRuns(story, footnote->thread, footnoteStart + 1, footnoteLength - 2,
                                                    options, names);
            if (rc == 0)
                handled = Handled::kPlaceholder;
            return rc;
        }
    }
    return 0;
}

// Reads one piece of text from the cursor, replaces or drops the characters of its owned items and
// adds the rest as one string run. The cursor moves by host characters, while removedBefore
// gathers what the interchange text lost.
int32_t Reader::ReadChunk(int32_t &cursor, int32_t &removedBefore) {
    const int32_t p = cursor;
    TextChunk chunk;
    int32_t l = 0, spare = 0;
    text->FetchChunk(chunk, p, l, spare);
    const ITextBuffer *buffer = chunk.GetBuffer();
    if (!buffer || l <= 0) {
        // Nothing more to read: the text ends before the range does.
        cursor = end;
        return 0;
    }
    // A chunk may reach beyond the range, and what follows the range must not be read.
    if (p + l > end)
        l = end - p;
    const char16_t *units = buffer->GetUnits();
    int32_t offset = chunk.GetCharOffset();
    // The chunk's offset counts characters, but the array is indexed by UTF-16 units. The two
    // differ once the buffer holds a surrogate pair, which is one character in two units.
    if (buffer->CountChars() != buffer->CountUnits())
        offset = CharOffsetToUTF16Offset(units, buffer->CountUnits(), offset);
    const std::u16string chunkText(units + offset, static_cast<size_t>(l));
    const int32_t chunkEnd = p + l;
    // The chunk then ends with the thread's terminator, which is left out of the text below.
    const bool lastOfThread = AtThreadEnd(chunkEnd);

    InOwnedItemDataArr items;
    if (owned) {
        OwnedItemList found;
        owned->GetOwnedItems(p, l, found);
        for (const OwnedItemInfo &o : found) {
            InOwnedItemData record;
            record.position = o.position;
            record.uid = static_cast<int32_t>(o.uid);
            record.cls = static_cast<int32_t>(o.cls);
            record.charCount = CharCountOf(db, o.uid);
            if (items.Add(record) != 0)
                return ZTErr::ALLOCERR;
        }
        InOwnedItemDataComparator order;
        // The walk below moves only forward, so the items have to be in order first.
        if (items.Sort(&order) != 0)
            return ZTErr::ALLOCERR;
    }

    std::u16string run;
    int32_t c = p;
    int32_t removed = 0;
    int32_t rc = 0;
    // Positions are the host's, and p is taken off to index the chunk. An empty or reversed range
    // adds nothing; it comes up when two items touch, or when an item takes the terminator too.
    const auto append = [&](int32_t from, int32_t to) {
        if (to > from)
            run.append(chunkText, static_cast<size_t>(from - p), static_cast<size_t>(to - from));
    };
    for (int32_t i = 0; i < items.GetCount() && rc == 0; ++i) {
        const InOwnedItemData &item = items.GetAt(i);
        // Such an item lies within characters that an earlier one has used up: after an item at 10
        // with 3 characters c is 13, and one at 11 is passed over.
        if (item.position < c)
            continue;
        append(c, item.position);
        c = item.position;
        Handled handled = Handled::kIgnored;
        rc = HandleItem(item, removedBefore + removed, handled);
        // Here c stays on the item, so the next append copies its character along with the text
        // that follows.
        if (handled == Handled::kIgnored)
            continue;
        if (handled == Handled::kPlaceholder) {
            run.push_back(kPlaceholder);
            // The placeholder takes the place of one character: an item of 3 leaves one in the
            // text and removes 2.
            removed += item.charCount - 1;
        } else {
            removed += item.charCount;
        }
        c = item.position + item.charCount;
    }
    if (rc != 0)
        return rc;
    append(c, lastOfThread ? chunkEnd - 1 : chunkEnd);

    if (!run.empty()) {
        std::u16string kept;
        for (char16_t u : run) {
            // Each unit dropped here counts as removed, so that last below shrinks together with
            // the kept text.
            if (u == 0x17 || u == 0x16)
                ++removed;
            else
                kept.push_back(u);
        }
        const int32_t first = Interchange(p, removedBefore);
        // For a chunk of 11 characters from 0 that ends the thread, with one character removed,
        // last is 10 - 1 - 1 = 8: positions 0 to 8, nine characters.
        const int32_t last = Interchange(lastOfThread ? chunkEnd - 1 : chunkEnd, removedBefore) - removed - 1;
        auto *stringRun = psys::New<IxTextRunString>(first, last);
        if (!stringRun)
            return ZTErr::ALLOCERR;
        stringRun->SetText(ZTWString(kept.data(), static_cast<int32_t>(kept.size())));
        if (thread.AddStringRun(stringRun) != 0) {
            psys::Delete(stringRun);
            return ZTErr::ALLOCERR;
        }
        total += last - first + 1;
    }
    // Also a chunk that yields no characters: what its owned items took is gone before the rest.
    removedBefore += removed;
    // The step is the host length, whatever was removed; a step by the shorter text would read
    // characters twice.
    cursor += l;
    return 0;
}

// When the result is false, first and last are not set, but runLength is already cut and
// ownedChars counted. The callers need both to move on past the run.
bool Reader::RunRange(int32_t cursor, int32_t &runLength, int32_t removedBefore, int32_t &ownedChars, int32_t &first,
                      int32_t &last) const {
    if (cursor + runLength > end)
        runLength = end - cursor;
    // Counted with adjust, so an object that leaves a placeholder costs the run one character
    // less.
    ownedChars = InStoryDocUtils::CountOwnedItemChars(story, cursor, cursor + runLength, owned.Get(), 1);
    int32_t q = cursor + runLength;
    // The terminator has no place in the interchange text, so a run that includes it ends one
    // character earlier.
    if (AtThreadEnd(q))
        --q;
    if (q - ownedChars < cursor)
        return false;
    // A run of nothing but the thread's terminator, which the text leaves out, lies past the range's
    // last character: its paragraph is not in the range, so its style and attributes are not either.
    if (q == cursor && cursor > start)
        return false;
    // With start 0, a cursor of 20, a length of 10, 2 removed before and 1 within, first is 18 and
    // last is 30 - 2 - 1 - 1 = 26. That makes nine positions for ten characters less one.
    first = Interchange(cursor, removedBefore);
    last = Interchange(q, removedBefore) - ownedChars - 1;
    if (last > threadStart + threadLength)
        last = threadStart + threadLength;
    // A run left without characters still gets one position. A thread of only its terminator, read
    // from its start, gives 0 and -1 here and becomes 0 to 0, so its style is kept.
    if (last < first)
        last = first;
    return true;
}

// Reads one run of attribute overrides at the cursor, with the attributes of the styles below them
// when the options ask for it. The paragraph and the character strand both come through here.
int32_t Reader::ReadOverrides(IStoryStyleRuns *strand, bool paragraph, int32_t &cursor, int32_t &removedBefore) {
    int32_t l = 0;
    // The list may be null for a run without overrides; the length still moves the cursor, and the
    // styles' attributes are still added.
    const AttributeBossList *list = strand->GetOverridesAt(cursor, l);
    if (l <= 0) {
        cursor = end;
        return 0;
    }
    // The styles whose attributes come first hold at the cursor; the run ends where one of them
    // ends, or their attributes would reach characters that have other styles.
    const bool withStyles = (options & InStoryUtils::kReplaceAttribute) != 0;
    UID paragraphStyle = kInvalidUID, characterStyle = kInvalidUID;
    // If the overrides run on for 50 characters and the paragraph style for 20, l becomes 20, and
    // the next call starts on the following style with the remaining 30.
    if (withStyles) {
        int32_t styleLength = 0;
        paragraphStyle = paragraphs ? paragraphs->GetStyleAt(cursor, styleLength) : kInvalidUID;
        if (styleLength > 0 && styleLength < l)
            l = styleLength;
        if (!paragraph) {
            characterStyle = strand->GetStyleAt(cursor, styleLength);
            if (styleLength > 0 && styleLength < l)
                l = styleLength;
        }
    }
    int32_t ownedChars = 0, first = 0, last = 0;
    int32_t rc = 0;
    if (RunRange(cursor, l, removedBefore, ownedChars, first, last)) {
        if (withStyles) {
            if (paragraph) {
                // Paragraph runs take the paragraph style's attributes alone. Character runs pass
                // both styles on, which is why the paragraph style is looked up for them too.
                if (paragraphStyle != kInvalidUID)
                    rc = InStyleUtils::AddStyleAttributeRuns(UIDRef(db, paragraphStyle), first, last, thread);
            } else {
                rc = InStyleUtils::AddLinkedStyleAttributeRuns(UIDRef(db, paragraphStyle), UIDRef(db, characterStyle),
                                                               first, last, thread);
            }
        }
        // The overrides go in after the styles' attributes, over the same first and last.
        for (int32_t i = 0; list && rc == 0 && i < list->CountBosses(); ++i)
            rc = InTextDocUtils::ReadTextAttributeIntoRuns(list->GetClassN(i), *list, first, last, thread, db, options,
                                                           names);
    }
    // Done also when RunRange refused the run: later runs would otherwise be placed too far on by
    // the characters it lost.
    removedBefore += ownedChars;
    cursor += l;
    return rc;
}

int32_t Reader::ReadStyles(IStoryStyleRuns *strand, bool paragraph, int32_t &cursor, int32_t &removedBefore) {
    int32_t l = 0;
    const UID style = strand->GetStyleAt(cursor, l);
    if (l <= 0) {
        cursor = end;
        return 0;
    }
    int32_t ownedChars = 0, first = 0, last = 0;
    int32_t rc = 0;
    // RunRange stands first because it has to run even when the options read no style runs: it
    // cuts l and counts ownedChars for the steps below.
    if (RunRange(cursor, l, removedBefore, ownedChars, first, last) && ReadsStyleRuns(options)) {
        auto *run = psys::New<InTextRunStyle>(first, last);
        if (!run)
            return ZTErr::ALLOCERR;
        // Bit 1 is handed on as the details argument; with options 0 or 4 the run is still made,
        // with details 0.
        const int32_t details = options & 1;
        rc = paragraph ? InStyleUtils::ReadTextStyle(UIDRef(db, style), run->paraStyle, details)
                       : InStyleUtils::ReadTextStyle(UIDRef(db, style), run->charStyle, details);
        const InStoryThread::StyleKind kind = paragraph ? InStoryThread::kParaStyle : InStoryThread::kCharStyle;
        if (rc == 0 && thread.AddStyleRun(kind, run) != 0)
            rc = ZTErr::ALLOCERR;
        // Until AddStyleRun succeeds the run belongs to this method, so both kinds of failure
        // delete it here.
        if (rc != 0) {
            psys::Delete(run);
            return rc;
        }
    }
    removedBefore += ownedChars;
    cursor += l;
    return rc;
}

} // namespace in_story_utils_read_runs

// Sums the characters that the items in a range take. With adjust it sums what the interchange
// text loses: one less for each item that leaves a placeholder. A footnote and a mark of one
// character each give 2 without adjust and 1 with it.
int32_t InStoryDocUtils::CountOwnedItemChars(const UIDRef &story, int32_t from, int32_t to, IOwnedItemRuns *strand,
                                             int32_t adjust) {
    IDataBase *db = story.GetDataBase();
    // No owned-item strand and an empty range both count as 0, so callers need not test for them.
    if (!strand || !db || to <= from)
        return 0;
    OwnedItemList items;
    strand->GetOwnedItems(from, to - from, items);
    int32_t count = 0;
    for (const OwnedItemInfo &o : items) {
        if (o.position < from || o.position > to)
            continue;
        count += in_story_utils_read_runs::CharCountOf(db, o.uid);
        if (!adjust)
            continue;
        if (o.cls == in_story_utils_read_runs::kFootnoteClass ||
            o.cls == in_story_utils_read_runs::kAnchoredObjectClass ||
            o.cls == in_story_utils_read_runs::kTextVariableClass)
            --count;
        // A table anchor keeps its placeholder when it anchors a table.
        if (o.cls == in_story_utils_read_runs::kTableAnchorClass) {
            // An anchor without a table leaves no placeholder, so its full span stays in the
            // count.
            HostInterfacePtr<ITableAnchorLink> anchor(QueryInterfaceIntoPtr(db, o.uid, ITableAnchorLink::kDefaultIID));
            UIDRef table;
            if (anchor && anchor->GetAnchoredTable(table))
                --count;
        }
    }
    return count;
}

// Reads one thread's range into the target: it gathers the interfaces, works out the end and then
// steps through the strands. Footnotes come back here from HandleItem with their own thread as the
// target. An interface that must be there but is missing gives 0 and leaves the target as it was.
int32_t InStoryDocUtils::ReadStoryRuns(const UIDRef &story, InStoryThread &target, int32_t start, int32_t length,
                                       int32_t options, IxLayObjReplaceHandler *names) {
    using namespace in_story_utils_read_runs;
    Reader r(story, target, start, length, options, names);
    IDataBase *db = story.GetDataBase();
    if (!db)
        return 0;
    r.model.Reset(QueryInterfaceIntoPtr(db, story.GetUID(), IStoryTextStore::kDefaultIID));
    if (!r.model)
        return 0;
    // The document behind the story and its workspace's preferences must be there.
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    if (!document)
        return 0;
    const UIDRef workspace = document->GetDocumentRef();
    HostInterfacePtr<IStyleTablesHolder> preferences(InstantiateInterface(workspace, IStyleTablesHolder::kDefaultIID));
    if (!preferences)
        return 0;

    r.text.Reset(r.model->QueryStrand(kTextStrand, IStoryTextReader::kDefaultIID));
    if (!r.text)
        return 0;
    r.owned.Reset(r.model->QueryStrand(kOwnedItemStrand, IOwnedItemRuns::kDefaultIID));
    r.paragraphs.Reset(r.model->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID));
    r.characters.Reset(r.model->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID));

    r.model->GetThreadRange(start, r.threadStart, r.threadLength);
    // A length of -1 takes the whole thread, and so does one that leaves out no more than the
    // terminator. In a thread of 11, a length of 10 becomes 11 and a length of 9 stays 9.
    const int32_t span = (length != -1 && length + 1 < r.threadLength) ? length : r.threadLength;
    r.end = start + span;
    // A range that starts inside the thread stops at its end, not in the thread after it.
    if (r.end > r.threadStart + r.threadLength)
        r.end = r.threadStart + r.threadLength;

    // The strands break their runs at different places, so each read has its own cursor, and its
    // own removed count that fits where that cursor stands.
    int32_t textAt = start, paraAttrAt = start, paraStyleAt = start, charAttrAt = start, charStyleAt = start;
    int32_t textRemoved = 0, paraAttrRemoved = 0, paraStyleRemoved = 0, charAttrRemoved = 0, charStyleRemoved = 0;
    // A cursor that starts at the end is never read from, which keeps the loop away from a strand
    // that is not there.
    if (!r.paragraphs)
        paraAttrAt = paraStyleAt = r.end;
    if (!r.characters)
        charAttrAt = charStyleAt = r.end;
    int32_t rc = 0;
    // Each turn takes one step on every cursor still in the range. A step moves forward by at
    // least one character or jumps to the end, so the loop comes to an end; an error stops it at
    // once.
    while (rc == 0 &&
           (textAt < r.end || paraAttrAt < r.end || paraStyleAt < r.end || charAttrAt < r.end || charStyleAt < r.end)) {
        if (rc == 0 && textAt < r.end)
            rc = r.ReadChunk(textAt, textRemoved);
        if (rc == 0 && paraAttrAt < r.end)
            rc = r.ReadOverrides(r.paragraphs.Get(), true, paraAttrAt, paraAttrRemoved);
        if (rc == 0 && paraStyleAt < r.end)
            rc = r.ReadStyles(r.paragraphs.Get(), true, paraStyleAt, paraStyleRemoved);
        if (rc == 0 && charAttrAt < r.end)
            rc = r.ReadOverrides(r.characters.Get(), false, charAttrAt, charAttrRemoved);
        if (rc == 0 && charStyleAt < r.end)
            rc = r.ReadStyles(r.characters.Get(), false, charStyleAt, charStyleRemoved);
    }
    // The thread counts from 0, wherever in the story the range began.
    target.start = 0;
    target.length = r.total;
    return rc;
}

int32_t InStoryDocUtils::ReadStory(const UIDRef &story, InStory &target, int32_t start, int32_t length, int32_t options,
                                   IxLayObjReplaceHandler *names) {
    if (!story.GetDataBase())
        return 0;
    // The text and its runs come first; if they fail, the frame and inline item lists keep what
    // they held.
    int32_t rc = ReadStoryRuns(story, target.GetThread(), start, length, options, names);
    if (rc != 0)
        return rc;
    const IxUIDRef handle = UIDRefToIxUIDRef(story);
    IxUIDRefList frames;
    InTextUtils::GetStoryFrames(handle, frames);
    // These items are asked for with 0 and -1, not with the start and length of the range that was
    // read.
    IxUIDRefList anchored;
    (void)InLayObjUtils::GetInlineItems(handle, 0, -1, anchored, 0);
    // Both lists are emptied first, so reading into the same story again replaces the entries and
    // does not add to them.
    target.frames.SetSize(0);
    target.inlineItems.SetSize(0);
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = target.frames.Add(*frames.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < anchored.GetCount(); ++i)
        rc = target.inlineItems.Add(*anchored.GetAt(i));
    return rc;
}
