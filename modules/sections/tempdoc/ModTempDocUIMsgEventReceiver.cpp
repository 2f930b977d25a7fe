#include "modules/sections/tempdoc/ModTempDocUIMsgEventReceiver.h"

#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/sections/tempdoc/ModTempDocUI.h"

int32_t ModTempDocUIMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id != MessageIds::kCurrentElementOfSelection)
        return 0;
    KeyMessage message(id);
    ModTempDocUI *module = &m_module;
    if (reader.Read(message) != 0)
        return 0;
    if (const int32_t rc = module->ShowElementInList(proKeyObj(message.m_key, message.m_secondKey)); rc != 0)
        IxErrorAlert(rc);
    return 0;
}
