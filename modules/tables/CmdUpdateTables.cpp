/*
 * Runs the table module's update over an index range of one document, once the command has a
 * document with a key, the user may change its text and the module can be reached.
 */
#include "modules/tables/CmdUpdateTables.h"

#include "app/core/ModTablePtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/dokData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

CmdUpdateTables::CmdUpdateTables(IModuleApp *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdUpdateTables::Do() {
    if (!m_document || m_document->GetDokKeyValue() == 0 || !m_application)
        return 0;
    DataModelFactory *factory = m_application->GetDataModelFactory();
    if (!factory || !ComponentRightsMgr(factory).MayModifyTextContent(m_document->GetDokKey(), nullptr))
        return 0;
    ModTablePtr tables;
    if (!tables)
        return 0;
    // The call needs this out argument, but its value is dropped; callers see only what
    // UpdateTables returns.
    int32_t updated = 0;
    return tables->UpdateTables(GetTarget(), m_first, m_last, 1, 0, updated);
}
