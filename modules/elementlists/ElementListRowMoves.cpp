// Rows dragged to another place of the element list in position order: the elements moved and
// renumbered in the database in one transaction, then the document's component order and
// placeholders brought in line with them.
#include "modules/elementlists/ElementListBoxData.h"

#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/PageGeometry.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"
#include "modules/elementlists/ElementListPageRanges.h"

#include <new>
#include <utility>
#include <vector>

namespace element_list_row_moves {

bool Contains(const ZTKeyArr &keys, int32_t key) {
    return keys.Find(key) >= 0;
}

} // namespace element_list_row_moves

int32_t ElementListBoxData::MoveRows(int32_t target, const ZTKeyArr &moved) {
    const int32_t rc = MoveAndRenumber(target, moved);
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t ElementListBoxData::MoveAndRenumber(int32_t target, const ZTKeyArr &moved) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = DocumentMgr(factory).FindDocument(m_file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    if (target == 0)
        target = 1;
    // The manager sorts the leading keys first and the rest after them in their order, so the
    // moved elements follow the ones before the target.
    ZTKeyArr before, movedKeys;
    for (int32_t row = 0; row < target && row < m_elements.GetCount(); ++row) {
        const int32_t key = GetRowElementKey(row).prokeyi;
        if (!element_list_row_moves::Contains(moved, row) && !element_list_row_moves::Contains(before, key))
            if (const int32_t rc = before.Add(key))
                return rc;
    }
    for (int32_t i = 0; i < moved.GetCount(); ++i)
        if (const int32_t rc = movedKeys.Add(GetRowElementKey(moved.GetAt(i)).prokeyi))
            return rc;
    ZTKeyArr leading;
    if (const int32_t rc = leading.CopyFrom(before))
        return rc;
    for (int32_t i = 0; i < movedKeys.GetCount(); ++i)
        if (const int32_t rc = leading.Add(movedKeys.GetAt(i)))
            return rc;
    ZTDynArr pages(static_cast<int32_t>(sizeof(PageRange)), 4);
    if (const int32_t rc = PageGeometry::BuildPageRanges(factory, front, false, m_file, pages))
        return rc;
    ZTObjArr ranges;
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
        const auto *range = static_cast<const PageRange *>(pages.GetAt(i));
        if (const int32_t rc = elementlists::AddNumberingPageRange(ranges, range->first, range->last))
            return rc;
    }
    // Moving and renumbering stand or fall together: the numbers the elements held come back
    // after an error, and what the managers wrote is rolled back with them.
    ClientElementMgr elements(factory);
    std::vector<std::pair<Element *, std::pair<int16_t, int16_t>>> held;
    for (int32_t row = 0; row < m_elements.GetCount(); ++row)
        if (Element *element = elements.FindElement(GetRowElementKey(row), 0))
            held.push_back({element, {element->GetData().pronums, element->GetData().propnrs}});
    DataBaseMgr session(factory);
    DBTransaction *guard = session.BeginTransaction();
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->GetBeginResult();
    if (rc == 0)
        rc = elements.SortDocumentElements(document->GetDokKey(), leading, ZTKeyArr());
    if (rc == 0)
        rc = elements.AssignDocumentPositionNumbers(document->GetDokKey(), ranges);
    const int32_t ended = session.EndTransaction(guard, rc != 0 ? 1 : 0);
    if (rc == 0)
        rc = ended;
    if (rc != 0)
        for (const auto &[element, numbers] : held) {
            element->SetNum(numbers.first);
            element->SetPnr(numbers.second);
        }
    // The list shows the database order, the earlier one after a failure.
    const int32_t loaded = Load(m_file, m_variant, 1);
    if (rc != 0)
        return rc;
    if (loaded != 0)
        return loaded;
    // The database order is consistent from here; a failing document step can be run again.
    auto *order = new (std::nothrow) CmdUpdateAllCompsOrder(&m_app);
    if (!order)
        return ZTErr::ALLOCERR;
    order->SetNotifier(m_app.GetProgressNotifier());
    if (const int32_t step = IxCmdUtils::ProcessCommand(front, order))
        return step;
    if (const int32_t step = UpdateFrontDocument(front))
        return step;
    if (ModFieldPtr fields; fields) {
        if (const int32_t step = fields->UpdateAllFields(front, *document, document->GetTemplate(), 0, 0x7FFFFFFF,
                                                         m_app.GetProgressNotifier()))
            return step;
        if (const int32_t step = UpdateFrontDocument(front))
            return step;
    }
    IxDocUtils::SetModified(front, 1);
    return 0;
}

int32_t ElementListBoxData::UpdateFrontDocument(const IxUIDRef &front) {
    if (const int32_t rc = IxDocUtils::UpdateDocument(front))
        return rc;
    // A command run by the host's command path belongs to it afterwards: its page items all lie
    // in the front document, which is redrawn whole.
    IxDocUtils::RefreshDocument(front);
    return 0;
}
