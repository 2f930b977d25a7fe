#include "modules/compcmds/CmdDeleteCompFromDoc.h"

#include "app/core/ModCompPtr.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/Document.h"

namespace cmd_delete_comp_from_doc {

constexpr int32_t kTextId = 6;
constexpr int32_t kNumber = 14;

} // namespace cmd_delete_comp_from_doc

CmdDeleteCompFromDoc::CmdDeleteCompFromDoc(VeskLayoutApp *app)
    : CompCommand(app, cmd_delete_comp_from_doc::kTextId, cmd_delete_comp_from_doc::kNumber) {}

int32_t CmdDeleteCompFromDoc::Do() {
    const int32_t rc = RemoveFromDoc();
    if (rc == 0 && m_document)
        return PostComponentsChanged();
    return rc;
}

int32_t CmdDeleteCompFromDoc::RecordPlaced(int32_t placed) {
    return m_document->SetComponentPlaced(m_databaseKey, m_document->GetVariantKavKey(), placed, m_placementFlags, 0,
                                          -1);
}

int32_t CmdDeleteCompFromDoc::RemoveFromDoc() {
    ModCompPtr components;
    if (!components || !m_document)
        return 0;
    const IxUIDRef target = GetTarget();
    const int32_t variant = m_document->GetVariantKavKeyValue();
    const komKeyObj tries[] = {m_placedKey, komKeyObj(m_databaseKey.komkeyi, variant),
                               komKeyObj(m_databaseKey.komkeyi, 0)};
    DocComponent placed;
    bool found = false;
    for (const komKeyObj &key : tries) {
        if (components->FindDocComponent(target, key, placed, 1) == 1) {
            found = true;
            break;
        }
    }
    int32_t rc = 0;
    if (found && placed.PageItems.GetCount() > 0)
        rc = IxLayObjUtils::RemoveItems(placed.PageItems);
    // Only once the items are gone does the database hear of it: a failed deletion leaves both
    // the document and the placement as they were.
    if (found && rc == 0)
        rc = RecordPlaced(0);
    if (!found || rc != 0) {
        m_document = nullptr;
        m_placedKey.komkeyi = 0;
        m_databaseKey.komkeyi = 0;
    }
    return rc;
}

int32_t CmdDeleteCompFromDoc::Undo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(1))
        return rc;
    return PostComponentsChanged();
}

int32_t CmdDeleteCompFromDoc::Redo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(0))
        return rc;
    return PostComponentsChanged();
}
