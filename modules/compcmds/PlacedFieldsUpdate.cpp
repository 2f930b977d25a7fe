/*
 * Filters the given items down to their text frames and hands those to the fields module in one
 * call. With nothing to update it returns 0, so the place command calling it goes on as after a
 * successful update.
 */
#include "modules/compcmds/PlacedFieldsUpdate.h"

#include "app/core/ModFieldPtr.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"

int32_t PlacedFieldsUpdate::Run(const IxUIDRef &target, Document *document, const IxUIDRefList &items) {
    DocTemplate *docTemplate = document ? document->GetTemplate() : nullptr;
    if (!docTemplate || items.GetCount() == 0)
        return 0;
    ModFieldPtr fields;
    if (!fields)
        return 0;
    // The scan writes into this list through a pointer, so the list is declared first and outlives
    // it.
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    if (const int32_t rc = IxBoxScaner::ScanList(scan, items, 0, 1))
        return rc;
    if (frames.GetCount() == 0)
        return 0;
    return fields->StartUpdateFields(target, document, docTemplate, frames, 0, 0);
}
