/*
 * Paints text marks when the host reports a drawn page item. HandleDrawEvent filters the event,
 * fills one Context with what the marks share and then takes up to two routes: the columns of a
 * text frame through FrameRange, and the cells of a table frame through DrawTableFrame. Both end
 * in DrawRange, which finds marks by their start and end items, lets the receivers accept or
 * refuse them and clips each to the shown text before it calls PaintMarkText. The Context only
 * borrows the type and mode arrays, and AskTypes must fill them before DrawRange reads them.
 */
#include "host/document/marks/InMarkTextDrawHandler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/core/IInSingleStorageData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/marks/InMarkPaint.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/document/startup/InSessionUtils.h"
#include "ix/core/IxMarkTextEventManager.h"
#include "ix/core/IxMarkTextEventReceiver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxMarkDrawData.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"

namespace in_mark_text_draw_handler {

// A mark type is added to these bases to get the classes of its two items: type 3 has start items
// of class kStartBase + 3 and end items of class kEndBase + 3.
constexpr ClassID kStartBase = hostid::kClass_AD1A0;
constexpr ClassID kEndBase = hostid::kClass_AD1BE;

// What every mark of one drawn range shares.
struct Context {
    IxMarkTextEventManager *manager = nullptr;
    IxUIDRef document;
    // For a text frame, the content item whose children are the columns; for a table frame, the
    // parent of the drawn item's parent.
    IxUIDRef container;
    IxUIDRef story;
    // 1 while the document reports output in progress, otherwise 0; the receivers get it with each
    // question.
    int32_t output = 0;
    // Null when the event brings no graphics port; both routes test it before they call DrawRange.
    IGraphicsPort *port = nullptr;
    // Parallel to modes: the entry at i in modes says how the type at i is decided.
    ZTKeyArr *types = nullptr;
    ZTKeyArr *modes = nullptr;
};

// The receivers are all handed the same two arrays, which are not cleared here, so it is called
// only while the type list is still empty.
void AskTypes(IxMarkTextEventManager *manager, ZTKeyArr &types, ZTKeyArr &modes) {
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        if (IxMarkTextEventReceiver *receiver = manager->GetAt(i))
            receiver->GetDrawMarkTypes(types, modes);
    }
}

// Follows the link stored on one item of a mark to its other item. kInvalidUID when there is no
// partner data, which PositionOf then turns into -1.
UID PartnerOf(IDataBase *db, UID item) {
    InterfacePtr<IPartnerUIDData> partner(
        static_cast<IPartnerUIDData *>(db->Instantiate(item, IPartnerUIDData::kDefaultIID)));
    return partner ? partner->Get() : kInvalidUID;
}

// The item's text index, or -1 when it cannot be had; 0 would not do, since it is the index of the
// first character.
int32_t PositionOf(IDataBase *db, UID item) {
    if (item == kInvalidUID || !db->IsValidUID(item))
        return -1;
    InterfacePtr<IOwnedItem> owned(static_cast<IOwnedItem *>(db->Instantiate(item, IOwnedItem::kDefaultIID)));
    return owned ? owned->GetTextIndex() : -1;
}

// The marks of the drawn types whose items lie in [start, start + length), each painted where it
// meets [shownStart, shownEnd): the text the drawn frame shows.
void DrawRange(const Context &c, IStoryTextStore *model, int32_t start, int32_t length, int32_t shownStart,
               int32_t shownEnd, const PMMatrix &matrix) {
    IDataBase *db = ::GetDataBase(model);
    InterfacePtr<ILineIteratorSource> wax(
        static_cast<ILineIteratorSource *>(model->QueryStrand(hostid::kClass_228, ILineIteratorSource::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
    // Without the wax there are no lines to paint over, and without the owned-item strand no marks
    // to find.
    if (!db || !wax || !strand)
        return;
    OwnedItemList items;
    strand->GetOwnedItems(start, length, items);
    if (items.empty())
        return;
    for (int32_t i = 0; i < c.types->GetCount(); ++i) {
        const int32_t type = c.types->GetAt(i);
        // A type with no entry in modes counts as mode 0. Mode 0 asks the receivers once per type,
        // mode 1 once per mark, and any other mode leaves the type out.
        const int32_t mode = i < c.modes->GetCount() ? c.modes->GetAt(i) : 0;
        IxMarkDrawData data;
        if (mode == 0) {
            bool drawn = false;
            // The first receiver to accept ends the search, so a later one cannot overwrite the
            // record it was handed. That record then serves each mark of the type.
            for (int32_t r = 0; r < c.manager->GetCount() && !drawn; ++r) {
                IxMarkTextEventReceiver *receiver = c.manager->GetAt(r);
                drawn = receiver && receiver->CanDrawMarkType(c.document, c.container, type, c.output, data) != 0;
            }
            if (!drawn)
                continue;
        } else if (mode != 1) {
            continue;
        }
        const ClassID startClass = kStartBase + static_cast<ClassID>(type);
        const ClassID endClass = kEndBase + static_cast<ClassID>(type);
        // UIDs already dealt with for this type. Where both ends of a mark are in items, the one
        // met second is skipped, so the mark is painted once.
        ZTKeyArr handled;
        for (const OwnedItemInfo &item : items) {
            if ((item.cls != startClass && item.cls != endClass) || handled.Find(static_cast<int32_t>(item.uid)) >= 0)
                continue;
            (void)handled.Add(static_cast<int32_t>(item.uid));
            UID startItem = item.uid;
            int32_t b = item.position, e = item.position;
            // The item found gives its own position; the other end comes from the partner and is
            // clipped to the range. With start 100 and length 50, an end item at 120 whose start
            // item is at 80 gives b = 100 and e = 120.
            if (item.cls == endClass) {
                startItem = PartnerOf(db, item.uid);
                b = PositionOf(db, startItem);
                // Half a mark has no extent, so one whose partner cannot be located is left out.
                if (b == -1)
                    continue;
                b = std::max(b, start);
                (void)handled.Add(static_cast<int32_t>(startItem));
            } else {
                // The mirrored case: in the same range, a start item at 140 whose end item is at
                // 170 gives b = 140 and e = 150.
                const UID endItem = PartnerOf(db, item.uid);
                e = PositionOf(db, endItem);
                if (e == -1)
                    continue;
                e = std::min(e, start + length);
                (void)handled.Add(static_cast<int32_t>(endItem));
            }
            // The mark's data is read from its start item, whichever end was met first.
            InterfacePtr<IInSingleStorageData> stored(
                static_cast<IInSingleStorageData *>(db->Instantiate(startItem, IInSingleStorageData::kDefaultIID)));
            if (!stored)
                continue;
            // Here the stored data decides mark by mark. The receivers get b clipped to the
            // searched range but not yet to the shown text, which is why this comes before the
            // clipping below.
            if (mode == 1) {
                ZTBuffer buffer;
                stored->CopyTo(buffer);
                // The reader is given the buffer's address, so the buffer has to outlive it.
                IxStorageReader reader(&buffer);
                bool drawn = false;
                for (int32_t r = 0; r < c.manager->GetCount() && !drawn; ++r) {
                    IxMarkTextEventReceiver *receiver = c.manager->GetAt(r);
                    drawn = receiver &&
                            receiver->CanDrawMark(c.document, c.container, c.story, b, reader, c.output, data) != 0;
                }
                if (!drawn)
                    continue;
            }
            // A mark in the story's text before or after the frame's is not this frame's to paint.
            b = std::max(b, shownStart);
            e = std::min(e, shownEnd);
            // Clipping can leave nothing. With [20, 60) shown, a mark over [10, 25) is painted
            // over its last five characters, while one over [10, 18) ends up with b = 20 and e =
            // 18 and is dropped.
            if (e > b)
                PaintMarkText(db, wax.get(), b, e - b, c.port, matrix, data);
        }
    }
}

// The text the frame's columns show. The story's lines of other frames lie in their own frames'
// coordinates: painted here they would land on this frame's text.
void FrameRange(IPageItemTree *content, int32_t &start, int32_t &length) {
    // -1 stands for no column seen yet. Columns over [40, 65) and [65, 95) give start 40 and
    // length 55; with no column at all the result is start 0 and length 0, which the caller takes
    // as nothing to draw.
    int32_t first = -1, end = -1;
    for (int32_t i = 0; i < content->GetChildCount(); ++i) {
        InterfacePtr<IPageItemTree> child(content->QueryChild(i));
        InterfacePtr<IStoryColumnEntry> column(child.get(), IStoryColumnEntry::kDefaultIID);
        if (!column)
            continue;
        // The first column met sets the start, so the children are taken to be in text order; the
        // end is the furthest one reached by a column.
        if (first < 0)
            first = column->GetTextStart();
        end = std::max(end, column->GetTextStart() + column->GetTextSpan());
    }
    start = std::max(first, 0);
    length = first < 0 ? 0 : end - first;
}

// The text of the story's table cells, each cell's thread with its terminator, in text order.
std::vector<std::pair<int32_t, int32_t>> CellRanges(IDataBase *db, IStoryTableRoster *tables) {
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (int32_t t = 0; t < tables->GetTableCount(); ++t) {
        UID uid = kInvalidUID;
        tables->GetTableUID(uid, t);
        InterfacePtr<ITableGridModel> table(
            uid != kInvalidUID ? static_cast<ITableGridModel *>(db->Instantiate(uid, ITableGridModel::kDefaultIID))
                               : nullptr);
        // A null table fails the loop test and so adds no ranges.
        for (int32_t r = 0; table && r < table->GetTotalRows().count; ++r) {
            for (int32_t col = 0; col < table->GetTotalCols().count; ++col) {
                InterfacePtr<ITableCellContent> content(table->QueryCellContent(GridAddress(r, col)));
                InterfacePtr<ITableCellTextSpan> text(content.get(), ITableCellTextSpan::kDefaultIID);
                int32_t length = 0;
                const int32_t start = text ? text->GetTextStart(&length) : 0;
                // Only anchor addresses count, the same test DrawTableFrame makes for its cells.
                // The added 1 takes in the terminator: start 200 and length 9 give [200, 210).
                if (text && table->IsAnchor(GridAddress(r, col)))
                    ranges.emplace_back(start, start + length + 1);
            }
        }
    }
    // DrawTableFrame walks the gaps between these ranges and relies on rising starts.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

// A table frame: the marks of each of its cells through the cell's parcel. The frame's own range
// is painted without a matrix only where no cell holds the text: a cell's lines lie in its
// parcel, and painted so its marks would land a second time at the table's corner.
void DrawTableFrame(Context &c, IPMUnknown *item, IDataBase *db, ZTKeyArr &types, ZTKeyArr &modes) {
    InterfacePtr<IFrameContentLink> frame(item, IFrameContentLink::kDefaultIID);
    const UID self = ::GetUID(item);
    // Used only as a test: a frame that yields no table model is left alone.
    InterfacePtr<ITableGridModel> shown(frame ? frame->QueryTableModel() : nullptr);
    InterfacePtr<IPageItemTree> hierarchy(item, IPageItemTree::kDefaultIID);
    InterfacePtr<IPageItemTree> parent(hierarchy ? hierarchy->QueryParent() : nullptr);
    InterfacePtr<IPageItemTree> container(parent ? parent->QueryParent() : nullptr);
    InterfacePtr<IStoryTextStore> story(frame ? frame->QueryStory() : nullptr);
    if (!frame || !shown || !container || !story)
        return;
    const int32_t start = frame->GetTextStart();
    const int32_t length = frame->GetTextLength();
    // The text route may already have filled the lists for this same item, and they are then used
    // as they are.
    if (types.GetCount() == 0)
        AskTypes(c.manager, types, modes);
    c.story = UIDRefToIxUIDRef(::GetUIDRef(story.get()));
    c.container = UIDRefToIxUIDRef(::GetUIDRef(container.get()));
    InterfacePtr<IStoryTableRoster> tables(story.get(), IStoryTableRoster::kDefaultIID);
    InterfacePtr<ILineIteratorSource> wax(
        static_cast<ILineIteratorSource *>(story->QueryStrand(hostid::kClass_228, ILineIteratorSource::kDefaultIID)));
    if (!tables || !wax || !c.port)
        return;
    // First pass: the frame's own text outside the cells. A range of one character or less is
    // passed over.
    if (length > 1) {
        int32_t from = start;
        const int32_t end = start + length;
        // The variable from is the first character not yet dealt with. For the range [100, 150)
        // and the cells [110, 120) and [120, 130), the loop draws [100, 110), finds no gap between
        // the cells, and the call after it draws [130, 150).
        for (const auto &[cellStart, cellEnd] : CellRanges(db, tables.get())) {
            if (cellStart > from && from < end)
                DrawRange(c, story.get(), from, std::min(cellStart, end) - from, from, std::min(cellStart, end),
                          PMMatrix());
            // The maximum keeps the walk from going backwards at a cell that ends before the
            // current place.
            from = std::max(from, cellEnd);
        }
        if (from < end)
            DrawRange(c, story.get(), from, end - from, from, end, PMMatrix());
    }
    // Second pass: the cells of each table in the story, each painted through its own parcel's
    // matrix.
    for (int32_t t = 0; t < tables->GetTableCount(); ++t) {
        UID uid = kInvalidUID;
        tables->GetTableUID(uid, t);
        InterfacePtr<ITableTextAnchor> anchor(
            uid != kInvalidUID ? static_cast<ITableTextAnchor *>(db->Instantiate(uid, ITableTextAnchor::kDefaultIID))
                               : nullptr);
        InterfacePtr<ITableGridModel> table(anchor.get(), ITableGridModel::kDefaultIID);
        InterfacePtr<IComposedLineWalker> lines(wax->QueryLineIterator(0));
        // The line holding the table's anchor speaks for the whole table: if it is not found or is
        // skipped, none of the cells are painted.
        InterfacePtr<IWaxLine> line(
            anchor && table && lines ? lines->QueryLineContaining(anchor->GetAnchorTextIndex(), 0) : nullptr);
        if (!line || line->IsSkipped())
            continue;
        const int32_t rows = table->GetTotalRows().count;
        const int32_t cols = table->GetTotalCols().count;
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t col = 0; col < cols; ++col) {
                const GridAddress at(r, col);
                if (!table->IsAnchor(at))
                    continue;
                InterfacePtr<ITableCellContent> content(table->QueryCellContent(at));
                InterfacePtr<ICellParcelRoster> parcels(content.get(), ICellParcelRoster::kDefaultIID);
                if (!content || !content->IsTextCell() || !parcels)
                    continue;
                const ParcelKey key = parcels->GetFirstParcelKey();
                // Only the cell's first parcel is looked at. The story's tables may have cells in
                // other frames, and the comparison with self leaves those out.
                if (!key.IsValid() || parcels->IsParcelExcluded(key) || parcels->GetParcelFrameUID(key) != self)
                    continue;
                const PMMatrix matrix = parcels->GetParcelToFrameMatrix(key);
                InterfacePtr<ITableCellTextSpan> text(content.get(), ITableCellTextSpan::kDefaultIID);
                if (!text)
                    continue;
                int32_t cellLength = 0;
                const int32_t cellStart = text->GetTextStart(&cellLength);
                // Searched and shown range are the same here: the cell's text without its
                // terminator.
                DrawRange(c, story.get(), cellStart, cellLength, cellStart, cellStart + cellLength, matrix);
            }
        }
    }
}

} // namespace in_mark_text_draw_handler

void InMarkTextDrawHandler::Register(IDrwEvtDispatcher *dispatcher) {
    // A null dispatcher is ignored, here and in UnRegister, which must name the same event and
    // handler to undo this.
    if (dispatcher)
        dispatcher->RegisterHandler(kDrawEvent, this, kPriority);
}

void InMarkTextDrawHandler::UnRegister(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->UnRegisterHandler(kDrawEvent, this);
}

bool16 InMarkTextDrawHandler::HandleDrawEvent(ClassID eventID, void *eventData) {
    using namespace in_mark_text_draw_handler;
    auto *event = static_cast<DrawEventData *>(eventData);
    // The event ID is tested before a field is read, because the cast above holds only for the
    // data of this event.
    if (eventID != kDrawEvent || !event || !event->changedByItem)
        return 0;
    if (!InMarkTextUtils::IsDrawingMarks())
        return 0;
    IPMUnknown *item = event->changedByItem;
    const ClassID cls = ::GetClass(item);
    if (cls == hostid::kClass_50F)
        return 0;
    IxMarkTextEventManager *manager = InSessionUtils::GetMarkTextEventManager();
    if (!manager || !manager->IsEnabled())
        return 0;
    // Declared before the Context that points to them, so they outlive it.
    ZTKeyArr types, modes;
    IDataBase *db = ::GetDataBase(item);
    if (!db)
        return 0;
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    if (!document)
        return 0;
    Context c;
    c.manager = manager;
    c.document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    {
        InterfacePtr<IOutputProgressFlag> flag(document.get(), IOutputProgressFlag::kDefaultIID);
        c.output = flag && flag->IsOutputInProgress() ? 1 : 0;
    }
    c.port = event->gd ? event->gd->GetGraphicsPort() : nullptr;
    c.types = &types;
    c.modes = &modes;

    InterfacePtr<IPathTextRelations> related(item, IPathTextRelations::kDefaultIID);
    // The drawn item names its text content by UID; the children of that content are the columns.
    const UID content = related ? related->GetTextContentUID() : kInvalidUID;
    InterfacePtr<IPageItemTree> hierarchy(
        content != kInvalidUID ? static_cast<IPageItemTree *>(db->Instantiate(content, IPageItemTree::kDefaultIID))
                               : nullptr);
    if (hierarchy && hierarchy->GetChildCount() > 0) {
        // The first child is enough to reach the story, while FrameRange goes over all the
        // children.
        InterfacePtr<IPageItemTree> column(hierarchy->QueryChild(0));
        InterfacePtr<ITextFrameContent> frame(column.get(), ITextFrameContent::kDefaultIID);
        InterfacePtr<IStoryTextStore> story(frame ? frame->QueryTextModel() : nullptr);
        if (story) {
            AskTypes(manager, types, modes);
            c.story = UIDRefToIxUIDRef(::GetUIDRef(story.get()));
            c.container = UIDRefToIxUIDRef(UIDRef(db, content));
            const int32_t length = story->TotalLength();
            int32_t start = 0, span = 0;
            FrameRange(hierarchy.get(), start, span);
            // The whole story is searched, not just the shown span: a mark that starts before the
            // frame and ends after it has neither item inside, yet its middle must be painted.
            // DrawRange clips it to the span.
            if (length > 1 && c.port && span > 0)
                DrawRange(c, story.get(), 0, length, start, start + span, PMMatrix());
        }
    }
    // Comes after the text route because it replaces the story and container in the Context.
    if (cls == hostid::kClass_227)
        DrawTableFrame(c, item, db, types, modes);
    return 0;
}
