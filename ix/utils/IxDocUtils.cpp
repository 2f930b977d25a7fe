/*
 * Passes document, spread, page and layer requests to the routines in IxDocHostRoutinesSlot. Each
 * call fetches the table afresh and tests its own pointer, so a table filled in part still serves
 * the routines it has. Without a routine the status results are 0 and the output parameters are
 * emptied.
 */
#include "ix/utils/IxDocUtils.h"

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocHostRoutines.h"

int32_t IxDocUtils::CloseDocument(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.closeDocument ? host.closeDocument(doc) : 0;
}

int32_t IxDocUtils::GetFrontDocState(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.getFrontDocState ? host.getFrontDocState(doc) : 0;
}

void IxDocUtils::GetActiveLayerName(ZTWString &name, const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    // The name is emptied without a host, so a caller's earlier text is not taken for the active
    // layer.
    if (host.getActiveLayerName)
        host.getActiveLayerName(name, doc);
    else
        name = ZTWString();
}

int32_t IxDocUtils::GetCurrentSpread(IxUIDRef &spread) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    if (host.getCurrentSpread)
        return host.getCurrentSpread(spread);
    // Returning 0 alone would leave the caller's old handle in spread, so it is cleared.
    spread.Clear();
    return 0;
}

int32_t IxDocUtils::GetCurrentPage(IxUIDRef &page) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    if (host.getCurrentPage)
        return host.getCurrentPage(page);
    page.Clear();
    return 0;
}

int32_t IxDocUtils::ShowPage(const IxUIDRef &page) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.showPage ? host.showPage(page) : 0;
}

// The argument is handed to the host despite its name.
int32_t IxDocUtils::TestFrontItems(const IxUIDRef &ignored) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.testFrontItems ? host.testFrontItems(ignored) : 0;
}
