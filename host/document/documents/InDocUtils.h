// The host's documents as the framework sees them. So far the front document and the recovered
// state, which message delivery asks through the framework's host routines.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/core/IxEventHostRoutines.h"

class IDataBase;
class IxUIDRef;

class InDocUtils {
public:
    // 1 and the front document's handle (its database and root), or 0 and an empty handle.
    static int32_t GetFrontDocument(IxUIDRef &doc);
    // The document's recovered flag (document interface 0xE02); 0 without document.
    static int32_t IsDocRecovered(const IxUIDRef &doc);
    // 1 when the database is the session's own (session interface 0x7514), else 0.
    static int32_t IsSessionDatabase(const IDataBase *db);

    // A document argument that is null means the front document; without either, the getters
    // answer 0 or empty and the others do nothing.
    // The document's active layer's name; empty without document data or active layer.
    static void GetActiveLayerName(ZTWString &name, const IxUIDRef &doc);
    // Closes the document by command 0xE0A; the command's result.
    [[nodiscard]] static int32_t CloseDocument(const IxUIDRef &doc);
    // 1 and the spread, or the page, the front layout view shows; 0 and an empty handle without.
    static int32_t GetCurrentSpread(IxUIDRef &spread);
    static int32_t GetCurrentPage(IxUIDRef &page);
    // Brings the page into the front view (command 0x53A); 1 when the command succeeded, else 0.
    static int32_t ShowPage(const IxUIDRef &page);
    static int32_t IsFrontDocDirty(const IxUIDRef &doc);
    // Marks the document modified (flag non-zero) or clears its modified state, in one undo sequence.
    static void SetFrontDocDirty(const IxUIDRef &doc, int16_t flag);
    // Hands the document to the host's document utility (0x832 operation 26).
    static void ApplyDocUtility(const IxUIDRef &doc);
    static int32_t GetSpreadCount(const IxUIDRef &doc);
    // The first non-zero answer of the document utility's item test for the front view's items; 0.
    static int32_t TestFrontItems(const IxUIDRef &ignored);
};

// The routines the framework's message delivery asks of the host (the start-up table fills
// IxEventHostRoutinesSlot with it); those whose host utilities do not exist yet stay empty.
IxEventHostRoutines InDocEventHostRoutines();
