#include "modules/raster/ModRaster.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/ModRasterDocDragReceiver.h"
#include "modules/raster/ModRasterLayoutEventReceiverUI.h"
#include "modules/raster/ModRasterMsgEventReceiver.h"
#include "modules/raster/RasterBounds.h"
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"
#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"
#include "modules/raster/commands/CmdDeleteGrid.h"
#include "modules/raster/commands/CmdDeleteRasterElement.h"
#include "modules/raster/commands/CmdPutGridIntoDoc.h"
#include "modules/raster/commands/CmdReadGridFromDoc.h"
#include "modules/raster/commands/CmdDeleteRasterPage.h"
#include "modules/raster/commands/CmdPutRasterElementIntoDoc.h"
#include "modules/raster/commands/CmdPutRasterPageIntoDoc.h"
#include "modules/raster/commands/CmdSelectRasterPage.h"

#include <new>

namespace mod_raster {

// A working object the saver will remove (4) or that was made and dropped again (0).
bool IsGone(int32_t state) {
    return state == 4 || state == 0;
}

// 16.16 fixed point to points.
double FromFixed(int32_t value) {
    return static_cast<double>(value) / 65536.0;
}

} // namespace mod_raster

using namespace mod_raster;

ModRaster::ModRaster() : ModVeskLayoutBase(kModuleId) {}

ModRaster::~ModRaster() = default;

DataModelFactory *ModRaster::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModRaster::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModRaster::Init() {
    // Outside automation mode only.
    return CreateListedReceivers();
}

int32_t ModRaster::ReadConfiguration() {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (central) {
        ReadSettings(*central);
        ReadFieldSettings(*central);
    }
    return 0;
}

void ModRaster::ReadSettings(ZTWConfig &central) {
    central.SetSectionA("Elements", 0);
    // The reader keeps the value it is given for anything it cannot read as a flag.
    ZTDiscard(central.GetBool("GroupElementLayoutsOnReadOut", m_group, 1), "a missing key is on");
}

int32_t ModRaster::GetNextInstanceNumber(const vgbKeyObj &docTemplate) const {
    const auto found = m_instances.find(docTemplate.vgbkeyi);
    return found == m_instances.end() ? 0 : found->second;
}

int32_t ModRaster::SetNextInstanceNumber(const vgbKeyObj &docTemplate, int32_t number) {
    try {
        m_instances[docTemplate.vgbkeyi] = number;
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t ModRaster::TakeInstanceNumber(const vgbKeyObj &docTemplate, int32_t &rc) {
    const int32_t number = GetNextInstanceNumber(docTemplate);
    rc = SetNextInstanceNumber(docTemplate, number + 1);
    return number;
}

int32_t ModRaster::GetElementLayoutBounds(const rafKeyObj &key, int32_t edit, ZTRealRect &bounds) {
    return MeasureElementLayout(key, edit, -1.0, bounds, nullptr);
}

int32_t ModRaster::GetElementLayoutBoundsForHeight(const rafKeyObj &key, double height, ZTRealRect &bounds,
                                                   ZTObjArr &excluded) {
    return MeasureElementLayout(key, 0, height, bounds, &excluded);
}

int32_t ModRaster::MeasureElementLayout(const rafKeyObj &key, int32_t edit, double height, ZTRealRect &bounds,
                                        ZTObjArr *excluded) {
    bounds.SetZero();
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    RasterMgr raster(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = raster.SelectComponentsOfElement(key, keys, edit))
        return rc;
    RasterBoundsUnion measured(IxPageUtils::GetPageWidth(front));
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *componentKey = dynamic_cast<const rkpKeyObj *>(keys.GetAt(i));
        RasterComponent *component = componentKey ? raster.GetRasterComponent(*componentKey, edit) : nullptr;
        if (!component || IsGone(component->GetState()))
            continue;
        IxLayObj layout;
        if (!layout.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = component->ReadBlobObject(*layout.GetData()))
            return rc;
        ZTRealRect placed;
        layout.GetBounds(placed);
        ZTRealPoint origin;
        int32_t page = 0;
        layout.GetOrigin(origin, &page);
        if (excluded && (component->GetData().rkpflgi & kDistributeAcrossPages) != 0 &&
            placed.bottom - placed.top > height) {
            if (const int32_t rc = excluded->Add(rkpKeyObj(component->GetData().rkpkeyi)))
                return rc;
            continue;
        }
        measured.Add(placed, page);
    }
    bounds = measured.Result();
    return 0;
}

int32_t ModRaster::GetRasterPageBounds(const rasKeyObj &key, ZTRealRect &bounds, int16_t side) {
    bounds.SetZero();
    RasterMgr raster(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = raster.SelectFieldsOfPage(key, keys, 1, 0))
        return rc;
    bool started = false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *fieldKey = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
        LRasterPageField *field = fieldKey ? raster.GetRasterPageField(*fieldKey, 1) : nullptr;
        if (!field || field->GetData().rfpsnrs != side)
            continue;
        RasterElement *layout = raster.GetRasterElement(rafKeyObj(field->GetData().rfprafkeyi), 1);
        if (!layout)
            continue;
        const double x = FromFixed(field->GetData().rfppoxi), y = FromFixed(field->GetData().rfppoyi);
        const ZTRealRect rect(x, y, x + FromFixed(layout->GetData().rafbrei), y + FromFixed(layout->GetData().rafhoei));
        if (started)
            bounds.Union(rect);
        else
            bounds = rect;
        started = true;
    }
    return 0;
}

int32_t ModRaster::SetElementLayoutData(const rafKeyObj &key, const rafData &layout, const ZTObjArr &components) {
    RasterMgr raster(GetFactory());
    if (!raster.GetRasterElement(key, 1))
        return VESKNGERR_RAF_NOTFOUND;
    // Every row is checked first, so that a missing one leaves the layout as it was.
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rkpData *>(components.GetAt(i));
        if (!row || !raster.GetRasterComponent(rkpKeyObj(row->rkpkeyi), 1))
            return VESKNGERR_RKP_NOTFOUND;
    }
    return raster.UpdateRasterElement(key, layout, components);
}

int32_t ModRaster::PageNumberAt(const IxUIDRef &document, const ZTRealPoint &point, int32_t &rc) {
    IxLayObjInfo place;
    rc = IxLayObjUtils::PlaceAtPoint(document, point, place);
    return rc == 0 ? place.GetPageNum() : 0;
}

int32_t ModRaster::PutElementLayout(const IxUIDRef &document, const vgbKeyObj &docTemplate, const rafKeyObj &layout,
                                    const rfpKeyObj *field, int32_t pageNumber, const ZTRealPoint &point) {
    auto *command = new (std::nothrow) CmdPutRasterElementIntoDoc(*this, GetFactory(), m_group);
    if (!command)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    const int32_t instance = TakeInstanceNumber(docTemplate, rc);
    if (rc != 0) {
        delete command;
        return rc;
    }
    command->SetKeys(docTemplate, layout);
    command->SetInstance(instance);
    if (pageNumber > 0) {
        command->SetTarget(pageNumber, point);
        command->SetSelect(1);
    }
    if (field)
        command->SetField(*field);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::PutElementLayoutIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                           const rafKeyObj &layout) {
    return PutElementLayout(document, docTemplate, layout, nullptr, 0, ZTRealPoint());
}

int32_t ModRaster::PutElementLayoutAt(const IxUIDRef &document, const vgbKeyObj &docTemplate, const rafKeyObj &layout,
                                      const IxUIDRef &spread, const ZTRealPoint &point) {
    (void)spread;
    int32_t rc = 0;
    const int32_t pageNumber = PageNumberAt(document, point, rc);
    return rc != 0 ? rc : PutElementLayout(document, docTemplate, layout, nullptr, pageNumber, point);
}

int32_t ModRaster::PutElementLayoutIntoRasterField(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                   const rafKeyObj &layout, const rfpKeyObj &field,
                                                   const IxUIDRef &spread, const ZTRealPoint &point) {
    (void)spread;
    int32_t rc = 0;
    const int32_t pageNumber = PageNumberAt(document, point, rc);
    return rc != 0 ? rc : PutElementLayout(document, docTemplate, layout, &field, pageNumber, point);
}

int32_t ModRaster::PutElementLayoutOnPage(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                          const rafKeyObj &layout, const rfpKeyObj &field, int32_t pageNumber,
                                          const ZTRealPoint &point) {
    return PutElementLayout(document, docTemplate, layout, &field, pageNumber < 1 ? 1 : pageNumber, point);
}

int32_t ModRaster::PutRasterPageIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                        const rasKeyObj &layout) {
    auto *command = new (std::nothrow) CmdPutRasterPageIntoDoc(*this, GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetKeys(docTemplate, layout);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::PutRasterPageAt(const IxUIDRef &document, const vgbKeyObj &docTemplate, const rasKeyObj &layout,
                                   const IxUIDRef &spread, const ZTRealPoint &point) {
    (void)spread;
    int32_t rc = 0;
    const int32_t pageNumber = PageNumberAt(document, point, rc);
    if (rc != 0)
        return rc;
    auto *command = new (std::nothrow) CmdPutRasterPageIntoDoc(*this, GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetKeys(docTemplate, layout);
    command->SetTarget(pageNumber, point);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::DocumentTemplate(const IxUIDRef &document, vgbKeyObj &key) const {
    key = vgbKeyObj();
    VgbSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1 && slug.vgbkey != 0)
        key = vgbKeyObj(slug.vgbkey);
    else if (const Document *database = GetDocDbContext(GetFactory(), document))
        key = database->GetVgbKey();
    return key.vgbkeyi != 0 ? 1 : 0;
}

int32_t ModRaster::DeleteRasterPages(const IxUIDRef &document, const ZTObjArr &layouts) {
    vgbKeyObj docTemplate;
    if (!DocumentTemplate(document, docTemplate))
        return VESKNGERR_VGB_NOTFOUND;
    ClientDpgMgr pages(GetFactory());
    int32_t used = 0;
    for (int32_t i = 0; i < layouts.GetCount() && used == 0; ++i) {
        const auto *key = dynamic_cast<const rasKeyObj *>(layouts.GetAt(i));
        if (key)
            if (const int32_t rc = pages.CountByRaster(*key, used))
                return rc;
    }
    const int32_t question = used > 0 ? kTextDeleteUsedQuestion : kTextDeleteQuestion;
    if (IxModalAlert(GetTextById(question), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
        return 0;
    auto *command = new (std::nothrow) CmdDeleteRasterPage(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocTemplate(docTemplate);
    if (const int32_t rc = command->SetPageLayouts(layouts)) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::SelectRasterPage(const IxUIDRef &document, const ZTObjArr &fields) {
    auto *command = new (std::nothrow) CmdSelectRasterPage;
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = command->SetFields(fields)) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::DeleteElementLayout(const IxUIDRef &document, const hirKeyObj &folder, const rafKeyObj &layout) {
    auto *command = new (std::nothrow) CmdDeleteRasterElement(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetKeys(folder, layout);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::PutGridIntoDoc(const IxUIDRef &document, const grdKeyObj &grid, int16_t range) {
    // Without a grid the pages are cleared; that removal's failure is the caller's to see.
    if (grid.grdkeyi == 0)
        return RemoveGridFromDoc(document, grid, range, 1, 1);
    auto *command = new (std::nothrow) CmdPutGridIntoDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetGridKey(grid);
    command->SetRange(range);
    if (range == CmdDeleteGrid::kCurrentPage) {
        IxUIDRef page;
        ZTDiscard(IxDocUtils::GetCurrentPage(page), "without a current page nothing is taken");
        command->SetPage(page);
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::DeleteAllGridsFromDoc(const IxUIDRef &document) {
    auto *command = new (std::nothrow) CmdDeleteAllGridsFromDoc;
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::PutAllGridsIntoDoc(const IxUIDRef &document, const dvfKeyObj &file) {
    auto *command = new (std::nothrow) CmdPutAllGridsIntoDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocumentFile(file);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::RemoveGridFromDoc(const IxUIDRef &document, const grdKeyObj &grid, int16_t range,
                                     int32_t spreadGuides, int32_t clearAssignment) {
    auto *command = new (std::nothrow) CmdDeleteGrid;
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetFactory(GetFactory());
    command->SetGridKey(grid);
    command->SetRange(range);
    if (range == CmdDeleteGrid::kCurrentPage) {
        IxUIDRef page;
        ZTDiscard(IxDocUtils::GetCurrentPage(page), "without a current page nothing is taken");
        command->SetPage(page);
    }
    command->SetSpreadGuides(spreadGuides);
    command->SetClearAssignment(clearAssignment);
    command->SetOwnOnly(0);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::ReadGridFromDoc(const IxUIDRef &document, const grdData &row, int32_t readGuideLines,
                                   grdKeyObj &created) {
    auto *command = new (std::nothrow) CmdReadGridFromDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    grdData copy;
    ZTDiscard(copy = row, "a row copy cannot fail");
    copy.grdkeyi = 0;
    command->SetGrid(copy);
    command->SetReadGuideLines(readGuideLines);
    command->SetResult(&created);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::UpdateGridFromDoc(const IxUIDRef &document, const grdKeyObj &grid, const grdData &row,
                                     int32_t readGuideLines) {
    auto *command = new (std::nothrow) CmdReadGridFromDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetGridKey(grid);
    command->SetGrid(row);
    command->SetReadGuideLines(readGuideLines);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModRaster::DeleteGridFromDatabase(const grdKeyObj &grid) {
    return RasterMgr(GetFactory()).DeleteGrid(grid);
}

ModVeskLayoutBase *MakeModRaster() {
    return new (std::nothrow) ModRaster;
}
