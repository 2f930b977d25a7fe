/*
 * Sets one placement flag on a list of components in the document's variant, then turns the flag
 * round for the next run.
 */
#include "modules/compcmds/CmdPlaceComp.h"

#include "datamodel/komData.h"
#include "managers/objects/Document.h"

namespace cmd_place_comp {

constexpr int32_t kTextId = 61;
constexpr int32_t kNumber = 26;

} // namespace cmd_place_comp

CmdPlaceComp::CmdPlaceComp(Document *document)
    : CompCommand(nullptr, cmd_place_comp::kTextId, cmd_place_comp::kNumber), m_document(document) {}

int32_t CmdPlaceComp::AddComponent(const komKeyObj &key) {
    return m_components.Add(key);
}

int32_t CmdPlaceComp::Do() {
    int32_t rc = 0;
    // Without a document nothing is recorded, but the flag still turns.
    if (m_document) {
        const kavKeyObj variant = m_document->GetVariantKavKey();
        for (int32_t i = 0; i < m_components.GetCount() && rc == 0; ++i) {
            const auto &key = *static_cast<const komKeyObj *>(m_components.GetAt(i));
            rc = m_document->SetComponentPlaced(key, variant, m_placed, m_keepGlobalRows, m_keepAssignments, -1);
        }
    }
    // Started with 1, Do records 1, Undo 0 and Redo 1 again.
    m_placed = m_placed ? 0 : 1;
    if (rc)
        return rc;
    return PostComponentsChanged();
}
