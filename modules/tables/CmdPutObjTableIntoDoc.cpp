/*
 * Puts a table object into a document in one of two ways, chosen in Do by whether a story was
 * given. With a story, the old table is removed, the marks in the range are cleared and the new
 * table goes in as a small story through the helpers of CmdPutTxtTableIntoDoc. Without one,
 * PutAsPageItem builds a layout with a table frame, places it where the old page item stood and
 * then removes that item. SetTarget must come before Do, and the first error ends the run.
 */
#include "modules/tables/CmdPutObjTableIntoDoc.h"

#include "app/core/ModFieldPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/InErrors.h"
#include "datamodel/komData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "modules/tables/CmdPutTxtTableIntoDoc.h"

CmdPutObjTableIntoDoc::CmdPutObjTableIntoDoc(IModuleApp *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application), m_table(1) {}

void CmdPutObjTableIntoDoc::SetTarget(const IxUIDRef &pageItem, const IxUIDRef &story, const IxUIDRef &tableItem,
                                      int32_t start, int32_t end, const IxTabObj &table) {
    // The document is not among these values; both ways of placing the table take it from
    // GetTarget().
    m_pageItem = pageItem;
    m_story = story;
    m_tableItem = tableItem;
    m_start = start;
    m_end = end;
    m_table = table;
}

int32_t CmdPutObjTableIntoDoc::PutAsPageItem() {
    if (m_pageItem.IsNull())
        return InErr::UNKNOWN_ERROR;
    const IxUIDRef document = GetTarget();
    IxLayObjReplaceHandler *sectionColours = nullptr;
    KomSlug component;
    // A komkey of 0 means the old item has no component: the new table then gets no slug and no
    // section colours are looked up.
    if (IxSlugUtils::GetSlug(m_pageItem, component) == 1 && component.komkey != 0) {
        if (const int32_t rc = m_table.SetSlug(component); rc != 0)
            return rc;
        ModSectionColorPtr colours;
        if (colours)
            sectionColours = colours->GetReplaceHandler(document, komKeyObj(component.komkey, component.kavkey), 1);
    }
    ZTRealPoint topLeft;
    // The position has to be read while the old item still exists, since the new frame is placed
    // at this point.
    if (const int32_t rc = IxLayObjUtils::GetPasteboardOrigin(m_pageItem, topLeft); rc != 0)
        return rc;
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(document, topLeft, place); rc != 0)
        return rc;
    IxLayObj layout(1);
    if (const int32_t rc = layout.AddTableFrame(m_table); rc != 0)
        return rc;
    // The frame is the table's page item here: the component is found through its slug.
    if (component.komkey != 0)
        if (const int32_t rc = layout.SetSlugOnAll(component); rc != 0)
            return rc;
    // While unattended work runs nobody is there to read layout warnings.
    IxLayObjErrHandler *errors = NoBatchWorkRunning(0) ? GetLayObjErrHandler(document) : nullptr;
    const IxUIDRefList old(m_pageItem);
    IxUIDRefList created;
    if (const int32_t rc = IxLayObjUtils::PutLayObj(document, layout, 0, place.GetPageNum(), topLeft, &old, errors,
                                                    sectionColours, created);
        rc != 0)
        return rc;
    // The old item goes only after the new one is in place, so an error in an earlier step returns
    // before anything is removed.
    if (const int32_t rc = IxLayObjUtils::RemoveItems(old); rc != 0)
        return rc;
    ModFieldPtr fields;
    // Without a field module, or with nothing created, the table stands as placed and the command
    // still succeeds.
    if (!fields || created.GetCount() == 0)
        return 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    // Only the first created item is passed on for the field update.
    const IxUIDRefList first(*created.GetAt(0));
    return fields->StartUpdateFields(document, GetDocDbContext(factory, document), LoadVgbOfObject(factory, document),
                                     first, 0, 0);
}

int32_t CmdPutObjTableIntoDoc::Do() {
    if (m_story.IsNull())
        return PutAsPageItem();
    if (m_start < 0)
        return ZTErr::ALLOCERR;
    // An end before the start makes the range empty: start 10 with end -1 inserts at 10 and
    // replaces nothing.
    int32_t end = m_end < m_start ? m_start : m_end;
    if (!m_tableItem.IsNull()) {
        // The old table leaves with its anchor, so the range loses that character.
        IxUIDRef anchorStory;
        int32_t anchor = -1;
        // The anchor must be asked for before the table is removed, as it is found through the
        // table.
        const int32_t anchorLength = IxTableUtils::GetTableAnchor(m_tableItem, anchorStory, anchor);
        if (const int32_t rc = IxTableUtils::ProcessTable(m_tableItem); rc != 0)
            return rc;
        // With a range of 10 to 15 and an anchor of length 1 at 12, the end becomes 14; without
        // this the later deletion would take one character of the text behind the range. An anchor
        // in another story or outside the range leaves the end alone, and a length of 0 or less
        // counts as 1.
        if (anchorStory == m_story && anchor >= m_start && anchor < end)
            end -= anchorLength > 0 ? anchorLength : 1;
    }
    IxStory content(1);
    if (const int32_t rc = content.AppendTable(m_table); rc != 0)
        return rc;
    int32_t start = m_start;
    // Start and end are passed by reference and may come back moved, so PutStory must get these
    // values and not the members.
    if (const int32_t rc = CmdPutTxtTableIntoDoc::ClearRangeMarks(m_story, start, end); rc != 0)
        return rc;
    return CmdPutTxtTableIntoDoc::PutStory(m_application, GetTarget(), m_pageItem, m_story, start, end, content);
}
