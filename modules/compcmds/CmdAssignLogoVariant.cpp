/*
 * Do looks up the component and the logo variant through the document's factory, reads the
 * variant's layout and thumbnail, lets a nested CmdUpdateComp bring them into the component and
 * writes the changed row last. The lookups and reads stand ahead of the first change, so a missing
 * object or an unreadable layout ends the command with the component untouched. Undo swaps the
 * component's row with m_saved, which is what lets Redo be the same call.
 */
#include "modules/compcmds/CmdAssignLogoVariant.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdUpdateComp.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <new>

namespace cmd_assign_logo_variant {

constexpr int32_t kTextId = 40;
constexpr int32_t kNumber = 9;

} // namespace cmd_assign_logo_variant

CmdAssignLogoVariant::CmdAssignLogoVariant(IModuleApp *app)
    : CompCommand(app, cmd_assign_logo_variant::kTextId, cmd_assign_logo_variant::kNumber) {}

int32_t CmdAssignLogoVariant::Do() {
    if (!m_document)
        return VESKNGERR_DVF_NOTFOUND;
    ZTUnknown *context = m_document->GetFactory();
    LComponent *component = ClientComponentMgr(context).FindComponent(m_component, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    LLogoVariant *variant = ClientLogoMgr(context).GetLogoVariant(m_variant);
    if (!variant)
        return VESKNGERR_LVA_NOTFOUND;

    IxLayObj layout;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    // data belongs to layout, so reading the blob into it fills the layout that SetLayout gets
    // below.
    if (const int32_t rc = variant->ReadBlobObject(*data))
        return rc;
    // A variant without a thumbnail leaves the component's as it is.
    ZTBitMapRef thumbnail;
    ZTBinary thumbnailData;
    const int32_t thumbnailRead = variant->GetThumbnailWithInfo(thumbnail, thumbnailData);
    // Declared ahead of the error check so that it covers each return from here on.
    const ReleasedBitmap releaseThumbnail{thumbnail};
    if (thumbnailRead != 0 && thumbnailRead != VESKNGERR_THN_NOTFOUND)
        return thumbnailRead;

    m_saved = component->GetData();
    komData row = component->GetData();
    const lvaData &logo = variant->GetData();
    // The question comes up only when the names differ; any answer but Yes keeps the component's
    // own name.
    if (ZTWStringNotEqual(logo.lvabezc, row.kombezc) &&
        IxModalAlert(GetTextById(kTextUseVariantName), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes)
        row.kombezc = logo.lvabezc;
    row.komlf1i = logo.lvakeyi;
    row.komlf2i = logo.lvalgokeyi;
    row.komlf3i = logo.lvavnrs;

    auto *update = new (std::nothrow) CmdUpdateComp(GetApp());
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetComponent(m_component);
    // Until RunNested takes the update command it belongs to this method, so each early return
    // before that has to delete it.
    if (const int32_t rc = update->SetLayout(layout)) {
        delete update;
        return rc;
    }
    if (thumbnailRead == 0)
        if (const int32_t rc = update->SetThumbnail(thumbnail, thumbnailData)) {
            delete update;
            return rc;
        }
    if (const int32_t rc = RunNested(GetTarget(), update))
        return rc;
    if (const int32_t rc = component->SetData(row, 0))
        return rc;
    return PostComponentsChanged();
}

int32_t CmdAssignLogoVariant::Undo() {
    LComponent *component =
        m_document ? ClientComponentMgr(m_document->GetFactory()).FindComponent(m_component, 0) : nullptr;
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    // The current row is read before SetData replaces it, and m_saved changes only after SetData
    // succeeded. With A kept and B in the component, one call writes A and keeps B, the next
    // writes B and keeps A.
    komData current = component->GetData();
    if (const int32_t rc = component->SetData(m_saved, 0))
        return rc;
    if (const int32_t rc = (m_saved = current))
        return rc;
    return PostComponentsChanged();
}
