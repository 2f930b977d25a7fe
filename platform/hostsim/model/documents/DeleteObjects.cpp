/*
 * Provides the command that deletes the objects named in its item list, working in the database
 * the list itself carries. The run has two passes: the first only checks every entry, and the
 * second deletes, so a refusal reports through the global error code before anything has changed.
 */
#include "platform/hostsim/model/documents/DeleteObjects.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace delete_objects {

// All or nothing: a list naming an object that is gone deletes none of them.
class DeleteObjectsCommand final : public Command {
public:
    explicit DeleteObjectsCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        // A list without a database counts as unknown, which also keeps the loop from touching a
        // null pointer; an empty list that has one passes and deletes nothing.
        bool known = db != nullptr;
        for (int32_t i = 0; known && i < items.Length(); ++i)
            known = db->IsValidUID(items.At(i));
        if (!known) {
            PMString message("the objects to delete are not all in the database");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i)
            db->DeleteUID(items.At(i));
    }
};

} // namespace delete_objects

void RegisterDeleteObjectImplementations(ImplementationTable &table) {
    table.Add(
        MakeFactoryRecord<delete_objects::DeleteObjectsCommand, ICommand>(hostid::kImpl_7F1D00, "DeleteObjectsCmd"), 0);
}

} // namespace hostsim
