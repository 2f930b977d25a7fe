// The table module's walks over placed tables: each found again, rebuilt from the database,
// compared with the document and replaced, reported or left; and rule 500 of the document check.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/crmData.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/TableErrors.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/TabObjFmtLearner.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/matrix/TableMatrix3.h"

namespace {

constexpr int32_t kTableRule = 500;
// "Table generator", "Element", "-", "Table was updated".
constexpr int32_t kSourceText = 0x60072;
constexpr int32_t kElementText = 0x6004C;
constexpr int32_t kUnknownText = 0x6000A;
constexpr int32_t kUpdatedText = 0x6016D;

// The English wording stands in when the lookup yields an empty text, so a label in the log is not
// blank.
ZTWString Text(int32_t id, const char16_t *english) {
    ZTWString text = GetTextById(id);
    return text.GetLength() != 0 ? text : ZTWString(english);
}

// The page items of the scanned pages whose stories hold a table of the kind asked for, each
// story once; nothing when a list cannot grow. pageItem(item, rc) answers whether it took the
// item itself (a table that stands as a page item), rc being its result.
template <typename Scan, typename Holds, typename PageItem>
int32_t CollectTableStories(const IxUIDRef &document, int32_t first, int32_t last, IxUIDRefList &items,
                            IxUIDRefList &stories, Holds holdsTable, PageItem pageItem) {
    // The two lists run in parallel: entry i of stories belongs to entry i of items, and the
    // update walks index both with the same i. Both are emptied first, because a caller may hand
    // in used lists.
    items.SetSize(0);
    stories.SetSize(0);
    IxUIDRefList visited;
    Scan scanner(&visited);
    int32_t rc = IxBoxScaner::Scan(scanner, document, first, last);
    for (int32_t i = 0; rc == 0 && i < visited.GetCount(); ++i) {
        const IxUIDRef &item = *visited.GetAt(i);
        // A true answer skips the story lookup. A failure that the callback leaves in rc ends the
        // loop through the loop condition.
        if (pageItem(item, rc))
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        // Linked frames share one story, so the first frame met stands for it and later ones are
        // skipped. The table search comes last and so runs just for a story that exists and is
        // new.
        if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) != 0 || story.IsNull() ||
            stories.Find(story) >= 0 || !holdsTable(story))
            continue;
        rc = items.Add(item);
        if (rc == 0)
            rc = stories.Add(story);
    }
    // A failure between the two adds would leave one list longer than the other, so both are
    // emptied rather than returned out of step.
    if (rc != 0) {
        items.SetSize(0);
        stories.SetSize(0);
    }
    return rc;
}

} // namespace

// Separates findings about a table from errors of the run. FORMAT_EMPTY counts as a text finding,
// a code strictly between MANY_PRICES and FORMAT_EMPTY as an error finding; either one moves from
// rc into finding and rc becomes 0, so the caller goes on to log it. For any other code the answer
// is 0 and all three arguments keep their values.
int32_t ModTable::TakeBuildFinding(int32_t &rc, int32_t &type, int32_t &finding) {
    if (rc == TableErr::FORMAT_EMPTY) {
        type = LogKindTableText;
    } else if (rc > TableErr::MANY_PRICES && rc < TableErr::FORMAT_EMPTY) {
        type = LogKindTableError;
    } else {
        return 0;
    }
    finding = rc;
    rc = 0;
    return 1;
}

// A null story means the table frame itself is the page item, so the component is taken from the
// item. Otherwise the lookup uses the empty range from position to position in the story. Without
// a factory the answer is 0, which the callers read as not found.
int32_t ModTable::FindElementAt(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                int32_t position, proKeyObj &element, komKeyObj &component) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    if (story.IsNull())
        return GetComponentOfItem(factory, document, pageItem, element, component);
    return GetComponentOfSelection(factory, document, pageItem, element, component, story, position, position);
}

// A missing factory or database context also answers 1, so a 1 does not prove that the database
// was asked. PalTable::UpdateControls uses the same answer for its button states.
int32_t ModTable::MayChangeDocument(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    // An element document has no document row whose rights could restrict it.
    if (!dbDocument || dbDocument->GetDokKeyValue() == 0)
        return 1;
    return DocumentRightsMgr(factory).MayUpdatePlaceHolders(dbDocument->GetDokKey(), nullptr) ? 1 : 0;
}

// Answers 0 and leaves params and both outputs as they were when there is no mark at position.
// Otherwise the stored values are loaded first and MapFormatKey then works on them, so this order
// has to stay. Either output pointer may be null.
int32_t ModTable::GetTableMarkAt(const IxUIDRef &document, const IxUIDRef &story, int32_t position, TableParams &params,
                                 int32_t *markStart, int32_t *markEnd) {
    TableMark mark;
    int32_t start = 0;
    int32_t end = 0;
    if (IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) == 0)
        return 0;
    params.FromMark(mark);
    ZTDiscard(MapFormatKey(document, params), "a format the template lacks shows in the build");
    if (markStart)
        *markStart = start;
    if (markEnd)
        *markEnd = end;
    return 1;
}

// The counterpart of GetTableMarkAt for a table that carries its parameters in a slug, with the
// same order of loading and mapping. An answer other than 1 from the slug lookup counts as no slug
// and leaves params untouched.
int32_t ModTable::GetTableSlugOf(const IxUIDRef &document, const IxUIDRef &table, TableParams &params) {
    TableSlug slug;
    if (IxSlugUtils::GetTableSlug(table, slug) != 1)
        return 0;
    params.FromSlug(slug);
    ZTDiscard(MapFormatKey(document, params), "a format the template lacks shows in the build");
    return 1;
}

// Builds one log entry, hands it to the log store and, when logKeys is given, appends the new key
// there. A finding of 0 stands for an updated table; any other value is an error code that is
// turned into its message. Without a factory nothing is logged and the result is still 0.
int32_t ModTable::WriteTableLogEntry(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t position,
                                     int32_t isObject, int32_t type, int32_t finding, const proKeyObj &element,
                                     const komKeyObj &component, ZTObjArr *logKeys) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    dvfKeyObj file;
    vgbKeyObj templ;
    if (Document *dbDocument = GetDocDbContext(factory, document)) {
        file = dbDocument->GetDvfKey();
        templ = dbDocument->GetVgbKey();
    }
    auto *entry = new (std::nothrow) Log(factory, file, templ);
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->kind = type;
    // The frame, not the story: selecting the entry finds the table through the frame's story.
    entry->pageItem = pageItem;
    // value2 tells how to read value1: with 0 it is the position in the story, with 1 the table is
    // a layout object and value1 is 0 whatever position was passed.
    entry->value1 = isObject ? 0 : position;
    entry->value2 = isObject;
    entry->componentKey = component;
    entry->elementKey = element;
    entry->category = Text(kSourceText, u"Table generator");
    // A key of 0 is not looked up. Both records are needed for the full text: a component named
    // Chair with an element named Legs gives "Chair (Element 'Legs')" with the English word. If
    // either is missing, the placeholder is shown instead.
    LComponent *placed = component.komkeyi ? ClientComponentMgr(factory).FindComponent(component, 0) : nullptr;
    Element *read = element.prokeyi ? ClientElementMgr(factory).FindElement(element, 0) : nullptr;
    if (placed && read) {
        entry->objectText = placed->GetName();
        entry->objectText.Append(u" (");
        entry->objectText.Append(Text(kElementText, u"Element"));
        entry->objectText.Append(u" '");
        entry->objectText.Append(read->GetData().probezc);
        entry->objectText.Append(u"'");
    } else {
        entry->objectText = Text(kUnknownText, u"-");
    }
    if (finding == 0) {
        entry->message = Text(kUpdatedText, u"Table was updated");
    } else if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString message;
        ZTDiscard(errors->GetMessage(finding, message, nullptr), "the message is always made");
        entry->message = ZTStringToWide(message, 0);
    }
    LongKeyObj key;
    if (const int32_t rc = LogMgr(factory).AddLogEntry(entry, key); rc != 0) {
        // The store did not take it: it is still ours.
        delete entry;
        return rc;
    }
    // The entry is already stored here, so a failure from this line concerns the collected key
    // alone.
    return logKeys ? logKeys->Add(key) : 0;
}

// Handles the text tables first and the object tables second; an error in the first pass skips the
// second. Each pass sets its output to 0 on entry, so they need separate flags, which are joined
// at the end. A change made by the first pass is thus reported even if the second one fails.
int32_t ModTable::UpdateTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log, int32_t updateValue,
                               int32_t &updated) {
    updated = 0;
    int32_t textUpdated = 0;
    int32_t rc = UpdateTextTables(document, first, last, log, 1, updateValue, textUpdated, nullptr);
    int32_t objectUpdated = 0;
    if (rc == 0)
        rc = UpdateObjectTables(document, first, last, log, 1, updateValue, objectUpdated, nullptr);
    updated = textUpdated || objectUpdated ? 1 : 0;
    return rc;
}

int32_t ModTable::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    if (!GetFactory())
        return 0;
    // The list may hold keys of other types; the cast yields null for them and they are passed
    // over.
    bool wanted = false;
    for (int32_t i = 0; i < ruleIds.GetCount() && !wanted; ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleIds.GetAt(i)))
            wanted = rule->crmkeyi == kTableRule;
    if (!wanted)
        return 0;
    // Logging on, updating off: the document stays as it is.
    int32_t updated = 0;
    // The upper bound is the largest int32_t value, so the range is not cut short at a page
    // number. Both passes append the keys of their log entries to the same results list.
    ZTDiscard(UpdateTextTables(document, 0, 0x7FFFFFFF, 1, 0, 0, updated, &results),
              "the findings are the check's result");
    ZTDiscard(UpdateObjectTables(document, 0, 0x7FFFFFFF, 1, 0, 0, updated, &results),
              "the findings are the check's result");
    return 0;
}

// One mark found from position 0 on is enough to keep a story, since UpdateTextTables walks
// through all its marks later. No page item is taken by itself here, so the second callback
// answers false and each item goes on to the story lookup.
int32_t ModTable::CollectTextTables(const IxUIDRef &document, int32_t first, int32_t last, IxUIDRefList &frames,
                                    IxUIDRefList &stories) {
    return CollectTableStories<IxTextBoxScan>(
        document, first, last, frames, stories,
        [](const IxUIDRef &story) {
            TableMark mark;
            int32_t markStart = 0, markEnd = 0;
            return IxMarkTextUtils::GetNextMark(story, 0, markStart, markEnd, mark) != 0;
        },
        [](const IxUIDRef &, int32_t &) { return false; });
}

// Visits the marked tables of each collected story from front to back. An error in one table is
// shown and the walk goes on with the next, so the result is nonzero just when collecting failed.
// updated becomes 1 as soon as one table was replaced.
int32_t ModTable::UpdateTextTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log, int32_t update,
                                   int32_t updateValue, int32_t &updated, ZTObjArr *logKeys) {
    updated = 0;
    IxUIDRefList frames;
    IxUIDRefList stories;
    if (const int32_t rc = CollectTextTables(document, first, last, frames, stories); rc != 0)
        return rc;
    for (int32_t i = 0; i < stories.GetCount(); ++i) {
        const IxUIDRef story = *stories.GetAt(i);
        const IxUIDRef frame = *frames.GetAt(i);
        int32_t position = 0;
        TableMark mark;
        int32_t start = 0, end = 0;
        while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) == 1) {
            int32_t tableUpdated = 0;
            if (const int32_t rc = UpdateTextTable(document, frame, story, start, end, log, update, updateValue,
                                                   tableUpdated, logKeys);
                rc != 0)
                IxErrorAlert(rc);
            if (tableUpdated)
                updated = 1;
            // The table may have grown or shrunk; a table starting right at its end is the next.
            TableMark now;
            int32_t nowStart = 0, nowEnd = 0;
            // With an old mark from 10 to 50 that now ends at 70, the search goes on at 70; going
            // on at 50 would land inside the new table. If no mark starts at the old place any
            // more, the old end is kept.
            if (IxMarkTextUtils::GetMarkAt(story, start, nowStart, nowEnd, now) == 1 && nowStart == start)
                end = nowEnd;
            // A mark with no length, say from 10 to 10, would give the same position again and the
            // loop would not end; start + 1 forces it forward.
            position = end > start ? end : start + 1;
        }
    }
    return 0;
}

// Takes one marked table through three stages: read its parameters, find its element, then build
// the expected table and compare it with the document. A difference leads to a replacement or, if
// that is not wanted or not allowed, to a finding. A missing mark ends the work with 0.
int32_t ModTable::UpdateTextTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                  int32_t start, int32_t end, int32_t log, int32_t update, int32_t updateValue,
                                  int32_t &updated, ZTObjArr *logKeys) {
    updated = 0;
    TableParams params;
    if (GetTableMarkAt(document, story, start, params) == 0)
        return 0;
    proKeyObj element;
    komKeyObj component;
    if (FindElementAt(document, pageItem, story, start, element, component) == 0) {
        // Only an update unlinks the table: a lookup that fails during a check may be passing.
        if (!update)
            return log ? WriteTableLogEntry(document, pageItem, start, 0, LogKindTableError, TableErr::NODATA, element,
                                            component, logKeys)
                       : 0;
        // The empty mark is laid over the whole old range: from 10 to 50 the length passed is 40.
        TableMark empty;
        return IxMarkTextUtils::CreateMark(story, start, end - start, empty);
    }
    // 1 means that the comparison may go on. The build can alter the value just when it receives
    // the address, that is, when updating with updateValue 0. In the other cases the switch stays
    // 1 and a build without error is followed by the comparison.
    int32_t matrixSwitch = 1;
    int32_t *switchOut = update && updateValue == 0 ? &matrixSwitch : nullptr;
    TableMatrix3 matrix;
    int32_t rc = BuildTableForParams(document, pageItem, story, start, end, element, params, 0, 1, nullptr, switchOut,
                                     nullptr, IxUIDRef(), matrix);
    int32_t type = 0;
    int32_t finding = 0;
    bool replaced = false;
    if (rc != 0 || matrixSwitch != 1) {
        // With no error but a changed switch, this branch leaves the table as it is, since neither
        // the comparison nor the replacement is reached.
        ZTDiscard(TakeBuildFinding(rc, type, finding), "an error that is no finding stays the result");
    } else if (m_documentRows->MatchesLines(*m_textCreator, 0, 1) == 0) {
        type = LogKindTableText;
        // A table with format key 0 is reported as different but not replaced, even while
        // updating.
        if (!update || params.formatKey == 0) {
            finding = TableErr::MATRIX_NOMATCH;
        } else if (MayChangeDocument(document)) {
            rc = PutTextTable(document, pageItem, story, start, end, element, params, 1, nullptr);
            replaced = rc == 0;
        } else {
            finding = TableErr::UPDATE_RESTRICTED;
        }
    }
    // Runs after success and failure alike, and after the last use of the creator and the document
    // rows, so that the next table does not start from this one's state.
    ResetWorkingState();
    if (replaced)
        updated = 1;
    // A matching table makes no entry. A replaced one is logged with finding 0, which reads as
    // updated in the log. A real error skips the entry and is returned to the walk, which shows
    // it.
    if (rc == 0 && log && (finding != 0 || replaced))
        rc = WriteTableLogEntry(document, pageItem, start, 0, type, finding, element, component, logKeys);
    return rc;
}

namespace {

// The table a table frame shows; the null handle for any other item (an anchored table too). A
// table placed as a layout object stands in a frame of its own whose story holds that table and
// nothing else.
IxUIDRef TableOfFrame(const IxUIDRef &item) {
    IxUIDRef table;
    // Asks the item for its table model first. If the model is the item itself, the item is the
    // table and not a frame around it, hence the null handle.
    if (IxTableUtils::GetTableModel(item, table, 0) == 0 && !table.IsNull())
        return table == item ? IxUIDRef() : table;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) != 0 || story.IsNull())
        return IxUIDRef();
    const int32_t storyLength = IxTextUtils::GetStoryLength(IxUIDRef(), story);
    IxUIDRefList tables;
    // A story with two or more tables is ordinary text holding tables, so it does not make its
    // frame a table frame.
    if (IxTableUtils::GetTables(story, 0, storyLength, &tables) == 0 || tables.GetCount() != 1)
        return IxUIDRef();
    IxUIDRef anchorStory;
    int32_t anchor = -1;
    // The table has to start at 0 and may leave one character behind it. In a story of length 12
    // an anchor length of 11 or 12 passes, while 10 gives the null handle.
    const int32_t anchorLength = IxTableUtils::GetTableAnchor(*tables.GetAt(0), anchorStory, anchor);
    // The story's closing paragraph may follow the table.
    if (anchor != 0 || anchorLength + 1 < storyLength)
        return IxUIDRef();
    return *tables.GetAt(0);
}

// A table frame inside another one belongs to the outermost.
IxUIDRef OutermostTableFrame(const IxUIDRef &frame) {
    // Climbs from parent to parent and remembers the highest one that shows a table. A parent
    // without a table does not end the climb, so table frames further up are still found.
    IxUIDRef outer = frame;
    IxUIDRef at = frame;
    // The limit of 64 steps ends the climb even if the parents form a ring.
    for (int32_t depth = 0; depth < 64; ++depth) {
        IxUIDRef parent;
        IxUIDRefUtils::GetParent(parent, at);
        if (parent.IsNull() || parent == at)
            break;
        if (!TableOfFrame(parent).IsNull())
            outer = parent;
        at = parent;
    }
    return outer;
}

bool HoldsTableSlug(const IxUIDRef &table) {
    TableSlug slug;
    return IxSlugUtils::GetTableSlug(table, slug) == 1;
}

} // namespace

// Sorts the visited page items into two kinds. A table frame is recorded with a null story,
// another item with its story if that holds a table with a slug. UpdateObjectTables tells the
// kinds apart by the null story.
int32_t ModTable::CollectObjectTables(const IxUIDRef &document, int32_t first, int32_t last, IxUIDRefList &items,
                                      IxUIDRefList &stories) {
    return CollectTableStories<IxAllBoxScan>(
        document, first, last, items, stories,
        [](const IxUIDRef &story) {
            IxUIDRefList tables;
            if (IxTableUtils::GetTables(story, 0, IxTextUtils::GetStoryLength(IxUIDRef(), story), &tables) == 0)
                return false;
            // One table with a slug is enough to keep the story; UpdateObjectTable later returns
            // without work for those that have none.
            for (int32_t t = 0; t < tables.GetCount(); ++t)
                if (HoldsTableSlug(*tables.GetAt(t)))
                    return true;
            return false;
        },
        [&items, &stories](const IxUIDRef &item, int32_t &rc) {
            if (TableOfFrame(item).IsNull())
                return false;
            // A table page item: its table is updated through the frame, which carries the
            // component's slug; it has no story of its own to look the component up in.
            const IxUIDRef frame = OutermostTableFrame(item);
            // Several nested frames lead to the same outermost one, so it may be listed already.
            // The answer is true even when nothing is added, because the item is a table frame in
            // either case and must not reach the story lookup.
            if (items.Find(frame) >= 0 || !HoldsTableSlug(TableOfFrame(frame)))
                return true;
            rc = items.Add(frame);
            if (rc == 0)
                rc = stories.Add(IxUIDRef());
            return true;
        });
}

// Works like UpdateTextTables, but lists the tables of a story before the first one is changed and
// then addresses each by its reference, so no position has to be corrected when a table grows.
int32_t ModTable::UpdateObjectTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log, int32_t update,
                                     int32_t updateValue, int32_t &updated, ZTObjArr *logKeys) {
    updated = 0;
    IxUIDRefList items;
    IxUIDRefList stories;
    if (const int32_t rc = CollectObjectTables(document, first, last, items, stories); rc != 0)
        return rc;
    for (int32_t i = 0; i < stories.GetCount(); ++i) {
        const IxUIDRef story = *stories.GetAt(i);
        const IxUIDRef item = *items.GetAt(i);
        IxUIDRefList tables;
        if (story.IsNull()) {
            // The collected lists hold the frame and not its table, so the table is looked up
            // again here.
            if (tables.Add(TableOfFrame(item)) != 0)
                continue;
        } else if (IxTableUtils::GetTables(story, 0, IxTextUtils::GetStoryLength(IxUIDRef(), story), &tables) == 0) {
            continue;
        }
        for (int32_t t = 0; t < tables.GetCount(); ++t) {
            int32_t tableUpdated = 0;
            if (const int32_t rc = UpdateObjectTable(document, item, story, *tables.GetAt(t), log, update, updateValue,
                                                     tableUpdated, logKeys);
                rc != 0)
                IxErrorAlert(rc);
            if (tableUpdated)
                updated = 1;
        }
    }
    return 0;
}

// Runs the stages of UpdateTextTable with a slug in place of the mark. The build also receives the
// table's reference, and log entries are written with position 0 and the object flag set.
int32_t ModTable::UpdateObjectTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                    const IxUIDRef &table, int32_t log, int32_t update, int32_t updateValue,
                                    int32_t &updated, ZTObjArr *logKeys) {
    updated = 0;
    TableParams params;
    if (GetTableSlugOf(document, table, params) == 0)
        return 0;
    // A table page item's component is found through the frame's component slug.
    IxUIDRef anchorStory;
    // For a table frame the anchor stays -1 and the length is 0, so the build receives the range
    // -1 to -1, while the element lookup below uses position 0 instead.
    int32_t anchor = -1;
    const int32_t anchorLength = story.IsNull() ? 0 : IxTableUtils::GetTableAnchor(table, anchorStory, anchor);
    proKeyObj element;
    komKeyObj component;
    if (FindElementAt(document, pageItem, story, anchor < 0 ? 0 : anchor, element, component) == 0) {
        if (!update)
            return log ? WriteTableLogEntry(document, pageItem, 0, 1, LogKindTableError, TableErr::NODATA, element,
                                            component, logKeys)
                       : 0;
        // Writing an empty slug unlinks the table, as the empty mark does for a text table; like
        // there, this happens just in an update.
        TableSlug empty;
        return IxSlugUtils::SetTableSlug(table, empty);
    }
    int32_t matrixSwitch = 1;
    int32_t *switchOut = update && updateValue == 0 ? &matrixSwitch : nullptr;
    TableMatrix3 matrix;
    int32_t rc = BuildTableForParams(document, pageItem, story, anchor, anchor + anchorLength, element, params, 0, 1,
                                     nullptr, switchOut, nullptr, table, matrix);
    // This code from the build counts as success here, so the comparison with the document still
    // takes place. The text tables have no such exception.
    if (rc == ZTErr::SQL_BLSTRUCT)
        rc = 0;
    int32_t type = 0;
    int32_t finding = 0;
    bool replaced = false;
    if (rc != 0 || matrixSwitch != 1) {
        ZTDiscard(TakeBuildFinding(rc, type, finding), "an error that is no finding stays the result");
    } else if (!TableMatchesDocTable(*m_objectCreator, *m_documentTable, 0, 1)) {
        type = LogKindTableText;
        if (!update || params.formatKey == 0) {
            finding = TableErr::MATRIX_NOMATCH;
        } else if (MayChangeDocument(document)) {
            rc = PutObjectTable(document, pageItem, story, table, anchor, anchor + anchorLength, element, params,
                                nullptr);
            replaced = rc == 0;
        } else {
            finding = TableErr::UPDATE_RESTRICTED;
        }
    }
    ResetWorkingState();
    if (replaced)
        updated = 1;
    if (rc == 0 && log && (finding != 0 || replaced))
        rc = WriteTableLogEntry(document, pageItem, 0, 1, type, finding, element, component, logKeys);
    return rc;
}
