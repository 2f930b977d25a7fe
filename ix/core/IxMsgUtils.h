// Sending and posting module messages. Each call works on the session's message manager and
// answers 0 when there is none.
#pragma once

#include <cstdint>

class IxStorageData;
class IxUIDRef;
class ZTNotify;
class ZTWString;

class IxMsgUtils {
public:
    // Delivers at once with an empty payload.
    [[nodiscard]] static int32_t SendMessage(int32_t id, ZTNotify *progress, const ZTWString &text);
    // Serialises the data (its error is returned and nothing delivered) and delivers a copy of
    // its bytes at once.
    [[nodiscard]] static int32_t SendDataMessage(int32_t id, IxStorageData &data, ZTNotify *progress,
                                                 const ZTWString &text);
    // Queues the id with an empty payload and no target; with dropFlag 1 every message of the
    // same id still queued is removed first.
    [[nodiscard]] static int32_t PostMessage(int32_t id, int32_t dropFlag, const ZTWString &text);
    // Serialises the data and queues a copy of its bytes, without a target.
    [[nodiscard]] static int32_t PostDataMessage(int32_t id, IxStorageData &data, const ZTWString &text);
    // As PostDataMessage, for a target document.
    [[nodiscard]] static int32_t PostTargetMessage(int32_t id, IxStorageData &data, const IxUIDRef &target,
                                                   const ZTWString &text);
};
