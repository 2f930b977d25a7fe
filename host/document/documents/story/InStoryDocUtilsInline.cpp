// The last two steps of a story put: the thread's text marks made over the inserted text, and the
// placeholders of its inline runs replaced by the frames, tables, text variables and footnotes
// they stand for.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/values/AsInImpl.h"
#include "host/values/InPlugInIds.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "host/values/text/IxTextVariableImpl.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/storage/IxStorageData.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_story_utils_inline {

constexpr int32_t kBufferKind = 10;
constexpr ClassID kDeleteTextCmd = hostid::kClass_217;
constexpr ClassID kInsertFootnoteCmd = hostid::kClass_2E9;
constexpr ClassID kInsertTextCmd = hostid::kClass_21A;
constexpr ClassID kCharacterPositionClass = hostid::kClass_1B3C;
constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kOwnedItemStrand = hostid::kClass_208;
constexpr int16_t kFrame = 1, kTable = 2, kVariable = 4, kFootnote = 5;

using HostCommand = HostInterfacePtr<ICommand>;

void Log(const char *line) {
    if (SubErrHand *log = SubErrHand::GetInstance())
        ZTDiscard(log->WriteLogA(ZTString(line)), "a log line that cannot be written changes no layout");
}

// The mark type a buffer's record begins with; the read's code.
int32_t ReadMarkType(const IxAttribute &attribute, int32_t &type) {
    IxStorageData data;
    data.GetBuffer().Assign(static_cast<const IxAttributeBuffer &>(attribute).GetBuffer());
    const int32_t rc = data.Read();
    type = data.GetType();
    return rc;
}

// The length of the story thread that holds the position: what an inline object changed in the
// text it stands in, whatever threads of its own it made elsewhere in the story.
int32_t ThreadLength(IStoryTextStore *model, int32_t position) {
    int32_t start = 0, length = 0;
    if (model)
        model->GetThreadRange(position, start, length);
    return length;
}

// Deletes the placeholder; true when it went. A delete command that cannot be made or lacks its
// range leaves the placeholder; a failing one gives its code.
bool DeletePlaceholder(const UIDRef &story, int32_t position, int32_t &rc) {
    rc = 0;
    HostCommand cmd(CmdUtils::CreateCommand(kDeleteTextCmd));
    HostInterfacePtr<ITextSpanValue> range(cmd ? QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID) : nullptr);
    if (!range)
        return false;
    cmd->SetItemList(UIDList(story));
    range->Set(position, position + 1, 0);
    rc = InCmdRunner::Process(cmd.Get(), 0);
    return rc == 0;
}

struct MarkItem {
    UID uid;
    ClassID cls;
};

// The mark items on the placeholder (marks that begin there and marks that end right before it),
// which deleting it would take with it, and those that end right after it.
void CollectMarkItems(IOwnedItemRuns *strand, int32_t position, std::vector<MarkItem> &onIt,
                      std::vector<MarkItem> &ends) {
    if (!strand)
        return;
    OwnedItemList items;
    strand->GetOwnedItems(position, 2, items);
    for (const OwnedItemInfo &o : items) {
        const bool start = o.cls >= inid::kClassMarkStartBase && o.cls <= inid::kClassMarkStartLast;
        const bool end = o.cls >= inid::kClassMarkEndFirst && o.cls <= inid::kClassMarkEndLast;
        if (o.position == position && (start || end))
            onIt.push_back({o.uid, o.cls});
        else if (o.position == position + 1 && end)
            ends.push_back({o.uid, o.cls});
    }
}

// The item taken away where it is now and put at the position; the commands' results are not
// looked at.
void MoveMarkItem(const UIDRef &story, const MarkItem &item, int32_t position) {
    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IOwnedItem> owned(QueryInterfaceIntoPtr(db, item.uid, IOwnedItem::kDefaultIID));
    if (!owned)
        return;
    const int32_t now = owned->GetTextIndex();
    ZTDiscard(InMarkTextCmdUtils::InsertItem(story, now, item.cls, UIDRef(db, kInvalidUID), false),
              "a mark not moved stays where it was");
    ZTDiscard(InMarkTextCmdUtils::InsertItem(story, position, item.cls, UIDRef(db, item.uid), false),
              "a mark not moved stays where it was");
}

// The footnote's marker text written before its own character at the position and given the
// document's reference position and character style over its characters; a marker that could not
// be written formats nothing. The change of length is measured by the caller. Every failure of a
// command that ran becomes rc.
void PutFootnoteMarker(const UIDRef &story, int32_t position, const UIDRef &footnote, int32_t &rc) {
    rc = 0;
    HostInterfacePtr<IFootnoteMarkerData> marker(
        footnote.GetUID() != kInvalidUID ? InstantiateInterface(footnote, IFootnoteMarkerData::kDefaultIID) : nullptr);
    if (!marker)
        return;
    const PMString text = marker->GetMarkerText(0);
    const std::u16string &units = text.GetUTF16();
    // A numbered footnote has no marker: its own character is all of the reference.
    if (units.empty())
        return;
    HostCommand insert(CmdUtils::CreateCommand(kInsertTextCmd));
    if (!insert)
        return;
    HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(insert.Get(), ITextSpanValue::kDefaultIID));
    HostInterfacePtr<ITextInsertCmdData> data(QueryHostInterface(insert.Get(), ITextInsertCmdData::kDefaultIID));
    if (!range || !data)
        return;
    insert->SetItemList(UIDList(story));
    range->Set(position, position, 0);
    data->SetText(WideStringConstPtr(new WideString(units.data(), static_cast<int32_t>(units.size()), -1)));
    rc = InCmdRunner::Process(insert.Get(), 0);
    if (rc != 0)
        return;
    const int32_t k = static_cast<int32_t>(units.size());

    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    HostInterfacePtr<IFootnoteNumberingOptions> options(
        document ? InstantiateInterface(document->GetDocumentRef(), IFootnoteNumberingOptions::kDefaultIID) : nullptr);
    HostInterfacePtr<ITextCommandMaker> commands(InstantiateInterface(story, ITextCommandMaker::kDefaultIID));
    if (!options || !commands)
        return;
    // The options' third 16-bit value is where the reference stands (its character position).
    {
        AttributeBossList list;
        HostInterfacePtr<IAttrBaselinePosValue> place(
            CreateHostObject(kCharacterPositionClass, IAttrBaselinePosValue::kDefaultIID));
        if (place) {
            place->SetLongValue(options->GetShowPrefixSuffix());
            list.ApplyAttribute(place.Get(), kInvalidClass);
        }
        HostCommand apply(
            commands->CreateApplyAttributesCommand(RangeData(position, position + k), list, kCharacterStrand));
        if (apply && (rc = InCmdRunner::Process(apply.Get(), 0)) != 0)
            return;
    }
    const UID style = options->GetCharStyleUID();
    if (style != kInvalidUID) {
        HostCommand apply(commands->CreateApplyStyleCommand(position, k, style, kCharacterStrand, 0, 0, 1));
        if (apply)
            rc = InCmdRunner::Process(apply.Get(), 0);
    }
}

} // namespace in_story_utils_inline

int32_t InStoryDocUtils::PutMarkRuns(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                     int32_t insertedLength, const ZTKeyArr &dropped, IxLayObjErrHandler *errors) {
    using namespace in_story_utils_inline;
    const IxUIDRef storyHandle = UIDRefToIxUIDRef(story);
    int32_t rc = 0;
    char line[160];
    for (int32_t r = 0; rc == 0 && r < thread.GetMarkRunCount(); ++r) {
        const IxTextRunMark &run = *thread.GetMarkRunAt(r);
        const int32_t s = SkipDroppedChars(dropped, run.start);
        const int32_t e = SkipDroppedChars(dropped, run.end);
        if (s < 0 || e >= insertedLength) {
            for (int32_t a = 0; a < run.GetAttributeCount(); ++a) {
                int32_t type = 0;
                if (run.GetAttribute(a)->GetType() == kBufferKind && ReadMarkType(*run.GetAttribute(a), type) == 0) {
                    std::snprintf(line, sizeof line,
                                  "Error: InStoryUtils::PutIntoDoc(%d,%d) mark %d is out of range(%d,%d)\n", position,
                                  insertedLength, type, s, e);
                    Log(line);
                }
            }
            continue;
        }
        for (int32_t a = 0; rc == 0 && a < run.GetAttributeCount(); ++a) {
            const IxAttribute &attribute = *run.GetAttribute(a);
            if (attribute.GetType() != kBufferKind)
                continue;
            int32_t type = 0;
            rc = ReadMarkType(attribute, type);
            if (rc != 0)
                break;
            rc = InMarkTextUtils::CreateMark(storyHandle, position + s, e - s + 1, type,
                                             static_cast<const IxAttributeBuffer &>(attribute).GetBuffer());
            if (rc == IxErr::MARKOVERLAP) {
                std::snprintf(line, sizeof line,
                              "Error %d: InStoryUtils::PutIntoDoc(%d,%d) mark %d is overlaping(%d,%d)\n", rc, position,
                              insertedLength, type, s, e);
                Log(line);
            }
            if (rc != 0 && errors)
                rc = errors->AskContinue(rc);
        }
    }
    return rc;
}

int32_t InStoryDocUtils::PutInlineRuns(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                       int32_t &insertedLength, const ZTKeyArr &dropped, IxLayObjErrHandler *errors) {
    using namespace in_story_utils_inline;
    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(InstantiateInterface(story, IStoryTextStore::kDefaultIID));
    HostInterfacePtr<IOwnedItemRuns> strand(model ? model->QueryStrand(kOwnedItemStrand, IOwnedItemRuns::kDefaultIID)
                                                  : nullptr);
    const IxUIDRef storyHandle = UIDRefToIxUIDRef(story);
    int32_t shift = 0;
    int32_t rc = 0;
    for (int32_t r = 0; rc == 0 && r < thread.GetInlineRunCount(); ++r) {
        const IxTextRunInline &run = *thread.GetInlineRunAt(r);
        IIxInlineObj *object = run.GetInlineObj();
        if (!object || (run.type != kFrame && run.type != kTable && run.type != kVariable && run.type != kFootnote))
            continue;
        const int32_t s = SkipDroppedChars(dropped, run.start);
        const int32_t p = position + s + shift;
        // Every kind measures what it changed in its thread's length, so the runs after it land
        // on their own placeholders whatever number of characters the host object takes.
        const int32_t before = ThreadLength(model.Get(), p);
        std::vector<MarkItem> onIt, ends;
        CollectMarkItems(strand.Get(), p, onIt, ends);

        // The object goes in right after its placeholder, which then goes: the mark items on the
        // placeholder are not taken with it.
        switch (run.type) {
        // An object of another model's kind has no host form and places nothing.
        case kFrame:
            if (IxLayObjInImpl *frame = AsInImpl<IxLayObjInImpl>(object))
                rc = PutIntoDocImpl(*frame, storyHandle, p + 1, nullptr, nullptr);
            break;
        case kTable: {
            UIDRef table;
            if (const IxTabObjInImpl *inlineTable = AsInImpl<const IxTabObjInImpl>(object))
                rc = InTableDocUtils::PutTableIntoStory(*inlineTable, story, p + 1, errors, table);
            break;
        }
        case kVariable: {
            HostInterfacePtr<IDocumentState> document(
                QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
            HostInterfacePtr<IDocTextVariableTable> variables(
                document ? InstantiateInterface(document->GetDocumentRef(), IDocTextVariableTable::kDefaultIID)
                         : nullptr);
            if (!variables)
                break;
            HostInterfacePtr<ITextVariableRoutines> utility(UtilsBoss::QueryUtils(ITextVariableRoutines::kDefaultIID));
            const ZTWString &name = static_cast<IxTextVariableImpl *>(object)->variableName;
            const WideStringConstPtr units(new WideString(name.GetText(), name.GetLength(), -1));
            if (!utility ||
                utility->InsertTextVariable(variables.Get(), units, story, RangeData(p + 1, p + 1), 0, 0) != 0)
                rc = InErr::UNKNOWN_ERROR;
            break;
        }
        default: {
            UIDRef footnote;
            rc = InsertFootnote(story, p + 1, *static_cast<InFootnote *>(object), errors, footnote);
            if (rc == 0)
                PutFootnoteMarker(story, p + 1, footnote, rc);
            break;
        }
        }
        if (rc != 0)
            break;

        // Marks that began on the placeholder begin on the object and marks that ended before it
        // still end there; marks that ended right after it end after the object's characters.
        const int32_t taken = ThreadLength(model.Get(), p) - before;
        for (const MarkItem &item : ends)
            MoveMarkItem(story, item, p + 1 + taken);
        for (const MarkItem &item : onIt)
            MoveMarkItem(story, item, p + 1);
        if (DeletePlaceholder(story, p, rc))
            shift += ThreadLength(model.Get(), p) - before;
    }
    insertedLength += shift;
    return rc;
}

int32_t InStoryDocUtils::InsertFootnote(const UIDRef &story, int32_t position, const InFootnote &footnote,
                                        IxLayObjErrHandler *errors, UIDRef &footnoteRef) {
    using namespace in_story_utils_inline;
    IDataBase *db = story.GetDataBase();
    footnoteRef = UIDRef(db, kInvalidUID);
    HostCommand cmd(CmdUtils::CreateCommand(kInsertFootnoteCmd));
    if (!cmd)
        return 0;
    cmd->SetItemList(UIDList(story));
    HostInterfacePtr<ITextSpanValue> range(QueryHostInterface(cmd.Get(), ITextSpanValue::kDefaultIID));
    if (!range)
        return InErr::UNKNOWN_ERROR;
    range->Set(position, position, 0);
    const int32_t rc = InCmdRunner::Process(cmd.Get(), 0);
    if (rc != 0)
        return rc;
    HostInterfacePtr<ICmdItemRefData> made(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    const UIDList &items = cmd->GetItemListReference(0);
    if (made && items.Length() > 0)
        footnoteRef = UIDRef(items.GetDataBase(), items.At(0));
    HostInterfacePtr<ITableCellTextSpan> text(footnoteRef.GetUID() != kInvalidUID
                                                  ? InstantiateInterface(footnoteRef, ITableCellTextSpan::kDefaultIID)
                                                  : nullptr);
    if (text && footnote.thread.GetText().GetLength() > 0)
        return PutIntoDoc(footnote.thread, story, text->GetTextStart(nullptr) + 1, errors, nullptr, nullptr);
    return 0;
}
