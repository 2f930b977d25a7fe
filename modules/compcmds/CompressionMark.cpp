/*
 * Decides whether a document receives the change kind that has it compressed: SetForCreated
 * reduces a list of created rows to one flag and passes it to Set, which checks configuration
 * first and rights second.
 */
#include "modules/compcmds/CompressionMark.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocumentRightsMgr.h"

void CompressionMark::Set(Document &document, int32_t local) {
    if (!local)
        return;
    ZTUnknown *factory = document.GetFactory();
    if (CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(document.GetDvfKey()))
        document.SetMarked(kChangeKind, 1);
}

void CompressionMark::SetForCreated(Document &document, const ZTObjArr &created) {
    // An empty list or a first entry of another type gives null, and the document then stays
    // unmarked.
    const auto *first = created.GetCount() > 0 ? dynamic_cast<const komKeyObj *>(created.GetAt(0)) : nullptr;
    if (first)
        Set(document, first->komkavkeyi != 0 ? 1 : 0);
}
