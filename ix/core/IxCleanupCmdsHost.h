// What the framework's document clean-up commands ask of the host: the implementation objects
// that do their work on a document. The host library fills the slot; without it a command has
// no implementation and fails.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"

class IxRemoveLegacyObjectsCmd;
class IxRemoveLegacyObjectsCmdImpl;
class IxRemoveObjectsCmd;
class IxRemoveObjectsCmdImpl;
class IxRepareObjectsCmd;
class IxRepareObjectsCmdImpl;
class ZTKeyArr;

struct IxCleanupCmdsHost {
    IxRemoveObjectsCmdImpl *(*createRemoveObjects)(IxRemoveObjectsCmd *command) = nullptr;
    void (*deleteRemoveObjects)(IxRemoveObjectsCmdImpl *impl) = nullptr;
    int32_t (*doRemoveObjects)(IxRemoveObjectsCmdImpl *impl) = nullptr;
    int32_t (*setKeptMarkTypes)(IxRemoveObjectsCmdImpl *impl, const ZTKeyArr &types) = nullptr;
    int32_t (*setKeptRecordTypes)(IxRemoveObjectsCmdImpl *impl, const ZTKeyArr &types) = nullptr;

    IxRepareObjectsCmdImpl *(*createRepareObjects)(IxRepareObjectsCmd *command) = nullptr;
    void (*deleteRepareObjects)(IxRepareObjectsCmdImpl *impl) = nullptr;
    int32_t (*doRepareObjects)(IxRepareObjectsCmdImpl *impl) = nullptr;

    IxRemoveLegacyObjectsCmdImpl *(*createRemoveLegacyObjects)(IxRemoveLegacyObjectsCmd *command) = nullptr;
    void (*deleteRemoveLegacyObjects)(IxRemoveLegacyObjectsCmdImpl *impl) = nullptr;
    int32_t (*doRemoveLegacyObjects)(IxRemoveLegacyObjectsCmdImpl *impl) = nullptr;
    // which: 0 the creator code, 1 to 5 the options.
    void (*setLegacyValue)(IxRemoveLegacyObjectsCmdImpl *impl, int32_t which, int32_t value) = nullptr;
};

extern ZTHookSlot<IxCleanupCmdsHost> IxCleanupCmdsHostSlot;
