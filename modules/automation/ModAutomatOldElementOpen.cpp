// The element of an element job (types 3, 4 and 9): its key, the opening mode of the temporary
// document, and for type 9 whether the element is placed already; and the job's output step,
// the element's PDF.
#include "modules/automation/AutomatSpreadsPdf.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModTempDoc.h"
#include "app/core/ModTempDocPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"

namespace {

// Each text starts with a space and two of them are joined by " - ", so a placed element logs "
// Element was already placed -  Place element in document".
constexpr const char *kTextPlaced = " Element was already placed";
constexpr const char *kTextNotPlaced = " Element was not yet placed";
constexpr const char *kTextPlace = " Place element in document";
constexpr const char *kTextApplyLayout = " Apply element layout";

// The temporary document's modes: all texts with boxes, the element layout, the element.
constexpr int32_t kModeTexts = 1, kModeElementLayout = 3, kModeElement = 4;
// Without a user the element opens for print and internet with every component type.
constexpr int32_t kPrintAndInternet = 2, kAllComponentTypes = 0x3F;

constexpr const char16_t *kElementPdfPreset = u"Element PDF Settings";

} // namespace

// Reads the job row by its type, because the same number fields hold different keys for types 3, 4
// and 9. Besides the two output parameters it sets _aJobProKeyObj, which OpenElementJobDocument
// passes on. The outputs count only when 0 is returned, since mode may be set before a later step
// fails.
int32_t ModAutomatOld::PrepareElementOpen(int32_t &mode, komKeyObj &component) {
    using namespace AutomatJobCodes;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return kErrNoDocument;
    const aquData &job = _aCurrJob;
    // An empty key stands for "no component"; only type 4 with a component replaces it, and the
    // caller tests komkeyi for it.
    component = komKeyObj();
    switch (job.aqujobs) {
    case 4:
        mode = kModeTexts;
        // Without a component the element key is in the fields themselves: 0, 2, 500 gives
        // proKeyObj(500, 2). With 70, 2, 1 the row of komKeyObj(70, 2) is loaded, and its
        // komprokeyi together with 1 forms the element key.
        if (job.aqulf1i == 0) {
            _aJobProKeyObj = proKeyObj(job.aqulf3i, job.aqulf2i);
        } else {
            komData row;
            const komKeyObj key(job.aqulf1i, job.aqulf2i);
            // A failed load returns before _aJobProKeyObj is written, so the member then still
            // holds its earlier value.
            if (const int32_t rc = ClientKomMgr(factory).LoadByKey(key, row, 0))
                return rc;
            _aJobProKeyObj = proKeyObj(row.komprokeyi, job.aqulf3i);
            component = key;
        }
        return 0;
    case 3:
        mode = kModeElement;
        _aJobProKeyObj = proKeyObj(job.aqulf1i, job.aqulf2i);
        return 0;
    case 9: {
        mode = kModeElement;
        _aJobProKeyObj = proKeyObj(job.aqulf1i, job.aqulf2i);
        proData element;
        int32_t rc = ClientProMgr(factory).LoadByKey(_aJobProKeyObj, element);
        int32_t placements = 0;
        // Placements are counted only for an element that loaded; the one check below covers both
        // calls.
        if (rc == 0)
            rc = ClientKomMgr(factory).CountPlacedByPro(_aJobProKeyObj, placements);
        if (rc != 0)
            return rc;
        const bool placed = placements > 0;
        // A placed element keeps kModeElement even if it has a layout key. Unplaced with
        // prorafkeyi 12 switches to the layout; unplaced with 0 ends in the error below.
        if (!placed && element.prorafkeyi != 0)
            mode = kModeElementLayout;
        ZTString line(placed ? kTextPlaced : kTextNotPlaced);
        line.Append(" - ");
        line.Append(placed || element.prorafkeyi == 0 ? kTextPlace : kTextApplyLayout);
        Log(line, 2, 1);
        // The log line is written first, so the placement state is in the log for the failing case
        // too.
        return !placed && element.prorafkeyi == 0 ? kErrElementNotPlaced : 0;
    }
    default:
        return kErrUnknownJobType;
    }
}

int32_t ModAutomatOld::OpenElementJobDocument() {
    using namespace AutomatJobCodes;
    int32_t mode = 0;
    komKeyObj component;
    // This has to come first: it fills the element key, mode and component that the open call
    // needs.
    if (const int32_t rc = PrepareElementOpen(mode, component); rc != 0)
        return rc;
    katData project;
    if (const int32_t rc = GetElementProject(project); rc != 0)
        return rc;
    ModTempDocPtr temporary;
    if (!temporary)
        return kErrNoDocument;
    // The component goes in as a pointer to a local variable, valid only during this call; null
    // means the job names no component.
    return temporary->OpenInTempDoc(_aJobProKeyObj, vgbKeyObj(project.katvgbkeyi), mode, _aCurrDoc,
                                    component.komkeyi != 0 ? &component : nullptr, kPrintAndInternet,
                                    kAllComponentTypes);
}

int32_t ModAutomatOld::RunElementJob() {
    IxUIDRef document;
    int32_t spreads = 0;
    if (HasDocument(document)) {
        IxUIDRefList list;
        if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, list); rc != 0)
            return rc;
        spreads = list.GetCount();
    }
    ZTWPath path;
    if (const int32_t rc = GetElementPdfPath(path); rc != 0)
        return rc;
    // The range is given as indexes from 0 with the last one included, so 8 spreads become 0 to 7.
    const IxPdfExportSettings params =
        AutomatSpreadsPdf(path, ZTWString(kElementPdfPreset), 0, spreads - 1, settings.SuppressPDFErrors_NoGUI);
    return ExportDocumentPdf(document, params, 1, nullptr);
}
