#include "modules/tables/ModTableMsgEventReceiver.h"

#include "app/core/ModTablePtr.h"
#include "ix/core/IxAlert.h"

int32_t ModTableMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    bool wanted = false;
    for (int32_t resetId : kResetIds)
        wanted = wanted || resetId == id;
    if (!wanted)
        return 0;
    ModTablePtr table;
    if (!table)
        return 0;
    const int32_t rc = table->ResetTableData();
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
