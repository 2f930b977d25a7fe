// What the page-layout editor is opened with for editing or duplicating a stored page layout, and
// the update its OK runs. The titles the editor refuses are every other page layout's of the
// template, deleted ones included; only editing leaves the edited layout's own title free.
#include "modules/raster/ModRaster.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/commands/CmdUpdRasterPage.h"
#include "modules/raster/editing/RasterPageEdit.h"

#include <new>

int32_t ModRaster::OtherPageLayoutTitles(const vgbKeyObj &docTemplate, const rasKeyObj &edited, LBArray2 &titles) {
    if (const int32_t rc = titles.Reset(0))
        return rc;
    if (const int32_t rc = RasterMgr(GetFactory()).FillRasterPageList(docTemplate, titles, 1, 1))
        return rc;
    if (edited.raskeyi != 0)
        for (int32_t i = titles.GetCount() - 1; i >= 0; --i)
            if (titles.GetKeyAt(i) == edited.raskeyi)
                if (const int32_t rc = LBArrayRemoveAt(titles, i))
                    return rc;
    return 0;
}

int32_t ModRaster::GetCurrentPageNumbers(int32_t &position, int32_t &pageNumber) {
    position = pageNumber = -1;
    IxUIDRef page;
    ZTDiscard(IxDocUtils::GetCurrentPage(page), "without a current page both stay -1");
    IxLayObjInfo info;
    // While page items are selected the current page does not say which page is meant.
    if (page.IsValid() && IxDocUtils::GetSelectedItems() == 0 && IxLayObjUtils::GetPageInfo(page, info) == 0) {
        // The editor shows "any page" layouts by this against the fields' sides, which count the
        // pages read from 0: the page's place in its spread. The host's side value is 1 on a
        // spread's only page, so it would show none of the fields there.
        position = info.GetPageIndex();
        pageNumber = info.GetPageNum();
    }
    return 0;
}

int32_t ModRaster::PrepareRasterPageEdit(const IxUIDRef &document, const rasKeyObj &key, int32_t duplicate,
                                         RasterPageEdit &edit) {
    vgbKeyObj docTemplate;
    if (!DocumentTemplate(document, docTemplate))
        return VESKNGERR_VGB_NOTFOUND;
    RasterMgr raster(GetFactory());
    LRasterPage *layout = raster.GetRasterPage(key, 1);
    if (!layout)
        return VESKNGERR_RAS_NOTFOUND;
    rasData row;
    ZTDiscard(row = layout->GetData(), "a row copy cannot fail");
    // A copy is a new page layout: every title in use is taken, its source's too.
    LBArray2 titles;
    if (const int32_t rc = OtherPageLayoutTitles(docTemplate, duplicate ? rasKeyObj(0) : key, titles))
        return rc;
    ZTObjArr keys, fields;
    if (const int32_t rc = raster.SelectFieldsOfPage(key, keys, 1, 1))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *fieldKey = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
        LRasterPageField *field = fieldKey ? raster.GetRasterPageField(*fieldKey, 1) : nullptr;
        if (!field)
            return VESKNGERR_RFP_NOTFOUND;
        if (const int32_t rc = fields.Add(field->GetData()))
            return rc;
    }
    ZTKeyArr types;
    switch (row.rastyps) {
    case 0:
    case 1:
        if (const int32_t rc = types.Add(row.rastyps))
            return rc;
        if (const int32_t rc = types.Add(3))
            return rc;
        break;
    case 2:
        if (const int32_t rc = types.Add(2))
            return rc;
        break;
    default:
        if (const int32_t rc = types.Add(3))
            return rc;
    }
    if (duplicate) {
        row.raskeyi = 0;
        row.rasbezc = ZTWString();
        edit.SetDialogTitle(kTextDuplicateTitle);
    }
    int32_t position = -1, pageNumber = -1;
    ZTDiscard(GetCurrentPageNumbers(position, pageNumber), "always 0");
    ZTDiscard(edit.GetPageLayout() = row, "a row copy cannot fail");
    edit.SetEditMode(1);
    edit.SetPageNumbers(position, pageNumber);
    edit.SetTitle(row.rasbezc);
    if (const int32_t rc = edit.SetOtherTitles(titles))
        return rc;
    if (const int32_t rc = edit.SetOfferedTypes(types))
        return rc;
    if (const int32_t rc = edit.SetFields(fields))
        return rc;
    return edit.SetPageType(row.rastyps);
}

int32_t ModRaster::UpdateRasterPageFromDialog(RasterPageEdit &edit, const IxUIDRef &document, const rasKeyObj &key) {
    auto *command = new (std::nothrow) CmdUpdRasterPage(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    ZTObjArr rows;
    ZTKeyArr positions;
    int32_t rc = edit.TakeRows(rows, positions);
    if (rc == 0)
        rc = command->SetFields(rows, positions);
    if (rc != 0) {
        delete command;
        return rc;
    }
    command->SetPageLayout(key);
    command->SetRow(edit.GetPageLayout());
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
