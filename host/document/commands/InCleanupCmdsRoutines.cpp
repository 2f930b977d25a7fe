/*
 * Builds the table of functions through which the framework creates, runs and deletes the host's
 * implementations of three clean-up commands. For each command, the pointer its create entry
 * returns is what its other entries take, and its delete entry ends that pointer's life. The
 * lambdas capture nothing, so the returned table does not depend on any local of this function.
 */
#include "host/document/commands/InCleanupCmdsRoutines.h"

#include <new>

#include "host/document/commands/IxRemoveLegacyObjectsCmdImpl.h"
#include "host/document/commands/IxRemoveObjectsCmdImpl.h"
#include "host/document/commands/IxRepareObjectsCmdImpl.h"

IxCleanupCmdsHost InCleanupCmdsRoutines() {
    IxCleanupCmdsHost host;
    host.createRemoveObjects = [](IxRemoveObjectsCmd *command) {
        // The nothrow form answers null when memory runs out instead of throwing into the
        // framework. The entries that run or configure an implementation dereference the pointer,
        // so a null must not reach them; the delete entry accepts one.
        return new (std::nothrow) IxRemoveObjectsCmdImpl(command);
    };
    host.deleteRemoveObjects = [](IxRemoveObjectsCmdImpl *impl) { delete impl; };
    host.doRemoveObjects = [](IxRemoveObjectsCmdImpl *impl) { return impl->Do(); };
    host.setKeptMarkTypes = [](IxRemoveObjectsCmdImpl *impl, const ZTKeyArr &types) {
        return impl->SetKeptMarkTypes(types);
    };
    host.setKeptRecordTypes = [](IxRemoveObjectsCmdImpl *impl, const ZTKeyArr &types) {
        return impl->SetKeptRecordTypes(types);
    };
    host.createRepareObjects = [](IxRepareObjectsCmd *command) {
        return new (std::nothrow) IxRepareObjectsCmdImpl(command);
    };
    host.deleteRepareObjects = [](IxRepareObjectsCmdImpl *impl) { delete impl; };
    host.doRepareObjects = [](IxRepareObjectsCmdImpl *impl) { return impl->Do(); };
    host.createRemoveLegacyObjects = [](IxRemoveLegacyObjectsCmd *command) {
        return new (std::nothrow) IxRemoveLegacyObjectsCmdImpl(command);
    };
    host.deleteRemoveLegacyObjects = [](IxRemoveLegacyObjectsCmdImpl *impl) { delete impl; };
    host.doRemoveLegacyObjects = [](IxRemoveLegacyObjectsCmdImpl *impl) { return impl->Do(); };
    host.setLegacyValue = [](IxRemoveLegacyObjectsCmdImpl *impl, int32_t which, int32_t value) {
        // One entry serves two setters: 0 selects the creator code and any other number is passed
        // on as the option to set. So (0, 5) calls SetCreatorCode(5), while (2, 1) calls
        // SetOption(2, 1).
        if (which == 0)
            impl->SetCreatorCode(value);
        else
            impl->SetOption(which, value);
    };
    return host;
}
