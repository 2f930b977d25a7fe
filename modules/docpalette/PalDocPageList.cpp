/*
 * Shows the pages of the front document in one list and turns list selections, double clicks and
 * drags into page actions. The list control draws from the data member, which is connected once
 * the control is attached and its columns exist, and disconnected before the palette goes. Refresh
 * passes the front document's key to that data. Clicks and drops first resolve a row to a loaded
 * document page, then act through the module context or the services object. Drag feedback and
 * drop both use the same hit test.
 */
#include "modules/docpalette/PalDocPageList.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/rasData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/docpalette/PalDocPageListServices.h"

#include <new>

namespace pal_doc_page_list {

// The simple list palettes share these limits.
constexpr int32_t kMinWidth = 207, kMinHeight = 112, kMaxWidth = 2500, kMaxHeight = 1000;

} // namespace pal_doc_page_list

// The services pointer may be null and is tested at each use: a double click then shows nothing,
// and a drop reports an error.
PalDocPageList::PalDocPageList(IModuleApp &app, PalDocPageListServices *services)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_services(services),
      m_data(&app) {}

// m_data is a member and dies right after this body, so the list must stop pointing at it first.
PalDocPageList::~PalDocPageList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

PalDocPageList *MakePalDocPageList(IModuleApp &app, PalDocPageListServices *services) {
    return new (std::nothrow) PalDocPageList(app, services);
}

// m_list is set only after the control is attached. A failure leaves it null, and the other
// methods take that as having no list.
void PalDocPageList::CreateControls() {
    auto *list = new (std::nothrow) IxListBox(this, kList);
    if (!list) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = list->Attach()) {
        IxErrorAlert(rc);
        return;
    }
    m_list = list;
}

void PalDocPageList::InitControls() {
    if (!m_list)
        return;
    // The columns are defined only while there are none, so a second call does not add them twice.
    if (m_data.GetColumnCount() == 0)
        if (const int32_t rc = m_data.DefineColumns()) {
            IxErrorAlert(rc);
            return;
        }
    m_list->SetListData(&m_data);
}

void PalDocPageList::GetSizeLimits() {
    using namespace pal_doc_page_list;
    m_minWidth = kMinWidth;
    m_minHeight = kMinHeight;
    m_maxWidth = kMaxWidth;
    m_maxHeight = kMaxHeight;
}

void PalDocPageList::UpdateControls() {
    // Nothing to enable: the list is always usable; the call only asks for the shown state.
    ZTDiscard(IsShown(), "the state changes nothing here");
}

void PalDocPageList::OnShow() {
    // Shown now, whatever the host's panel state says while it shows the panel.
    m_showing = true;
    ZTDiscard(Refresh(1), "always 0");
    m_showing = false;
}

// Without force the pages are not read again; a call only updates the controls. Nothing at all
// happens while the palette is hidden, and OnShow forces a load to make up for it.
int32_t PalDocPageList::Refresh(int32_t force) {
    dokKeyObj document;
    ZTDiscard(ReadFrontDocKey(document), "no front document leaves the key empty");
    if (m_showing || IsShown()) {
        // The list data keeps what it could load; its errors are not shown here.
        if (force)
            ZTDiscard(m_data.LoadPages(document, force), "the list keeps what was loaded");
        UpdateControls();
    }
    return 0;
}

// Anything other than exactly one selected page is ignored. Each event with one page makes it the
// current page of the context; only event 5 goes on to show it in the layout.
void PalDocPageList::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId != kList || !m_list)
        return;
    ZTObjArr selected;
    if (!m_data.GetSelectedPages(&selected) || selected.GetCount() != 1)
        return;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const auto *key = factory ? dynamic_cast<const dpgKeyObj *>(selected.GetAt(0)) : nullptr;
    // The page must be loaded in this host. A key whose page is not found changes neither the
    // context nor the layout.
    DocumentPage *page = key ? DocumentMgr(factory).FindDocumentPage(*key) : nullptr;
    if (!page)
        return;
    if (ModContextPtr context; context)
        context->SetDocumentPage(*key);
    if (event != 5)
        return;
    IxUIDRef document;
    if (!IxDocUtils::GetFrontDocument(document))
        return;
    IxUIDRef shown;
    IxUIDRefUtils::GetRelatedOne(shown, document, page->GetData().dpgsnrs);
    if (!shown.IsNull() && m_services)
        m_services->ShowPage(shown);
}

// Left and right kinds depend on the page's side, the spread kind on its spread. A right page on a
// two-page spread takes kinds 1, 2 and 3 but not 0; an unknown kind fits nowhere.
bool PalDocPageList::KindFits(int16_t kind, bool leftPage, bool rightPage, bool onMultiPageSpread) {
    switch (kind) {
    case kLeftPage:
        return leftPage;
    case kRightPage:
        return rightPage;
    case kSpreadPage:
        return onMultiPageSpread;
    case kAnyPage:
        return true;
    default:
        return false;
    }
}

int32_t PalDocPageList::CanAcceptDrag(const ZTRealPoint &point, IxStorageReader &data) {
    (void)point;
    return data.GetType() == kPageLayoutPayload && GetFrontDocDbContext(GetApp().GetDataModelFactory()) ? 1 : 0;
}

// The row parameter is meaningful only when this returns true. It starts as -1, but may already
// hold a list row when the page behind that row turns out not to be loaded.
bool PalDocPageList::PageAt(const ZTRealPoint &point, dpgData &page, int32_t &row) {
    row = -1;
    if (!m_list)
        return false;
    int32_t left = 0, top = 0, width = 0, height = 0;
    m_list->GetPosition(left, top);
    m_list->GetSize(width, height);
    // The point is made relative to the list. With the list at (10, 30), a point (25, 50) becomes
    // (15, 20).
    const double x = point.x - left, y = point.y - top;
    // Outside the list no row is under the point, whatever the nearest row is.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    row = m_list->GetRowAtPoint(x, y, 0);
    if (row < 0 || row >= m_data.GetRowCount())
        return false;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // The row's key is an index into the data's page keys, not the row number itself, so a key is
    // fetched in two steps.
    const int32_t index = m_data.GetRowKey(row);
    const auto *key = factory && index >= 0 ? dynamic_cast<const dpgKeyObj *>(m_data.GetPageKey(index)) : nullptr;
    const DocumentPage *found = key ? DocumentMgr(factory).FindDocumentPage(*key) : nullptr;
    if (!found)
        return false;
    page = found->GetData();
    return true;
}

bool PalDocPageList::OnMultiPageSpread(const IxUIDRef &document, int32_t pageIndex) const {
    IxUIDRef page, spread;
    IxUIDRefUtils::GetRelatedOne(page, document, pageIndex);
    if (page.IsNull())
        return false;
    // The page index leads to the page and the page to its spread; a null result at either step
    // counts as no multi-page spread.
    IxUIDRefUtils::GetSpreadOf(spread, page);
    return !spread.IsNull() && IxUIDRefUtils::GetGeometryValue(spread) > 1;
}

// The checks run from cheap to costly: payload type, row under the point, loaded page, then the
// layout's kind. The row is marked before the kind is tested, so a 0 can still leave a marked row,
// which DragLeave clears.
int32_t PalDocPageList::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (!CanAcceptDrag(point, data))
        return 0;
    dpgData row;
    int32_t listRow = -1;
    if (!PageAt(point, row, listRow))
        return 0;
    // The list's rows count its header row.
    m_list->SetDropRow(listRow + 1, 1);
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const dpgKeyObj key(row.dpgdokkeyi, row.dpgkavkeyi, row.dpgsnrs);
    const DocumentPage *page = DocumentMgr(factory).FindDocumentPage(key);
    KeyMessage message(kPageLayoutPayload);
    if (!page || data.Read(message) != 0)
        return 0;
    const LRasterPage *layout = RasterMgr(factory).GetRasterPage(rasKeyObj(message.m_key), 0);
    if (!layout)
        return 0;
    IxUIDRef document;
    const bool spread = IxDocUtils::GetFrontDocument(document) && OnMultiPageSpread(document, row.dpgsnrs);
    if (!KindFits(layout->GetData().rastyps, page->IsLeftPage() != 0, page->IsRightPage() != 0, spread))
        return 0;
    cursor = kDropFeedback;
    return 1;
}

void PalDocPageList::DragLeave(IxStorageReader &data) {
    (void)data;
    if (m_list && m_list->GetDropRow() != -1)
        m_list->SetDropRow(-1, 0);
}

// The payload is read again here, since nothing from DragOver is kept between the calls.
void PalDocPageList::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    KeyMessage message(kPageLayoutPayload);
    if (data.GetType() != kPageLayoutPayload || data.Read(message) != 0)
        return;
    IxUIDRef document;
    if (!IxDocUtils::GetFrontDocument(document))
        return;
    dpgData row;
    int32_t listRow = -1;
    if (!PageAt(point, row, listRow))
        return;
    m_list->SetDropRow(listRow + 1, 1);
    // Without services the drop ends in an error alert instead of passing silently.
    const int32_t rc = m_services ? m_services->ApplyPageLayout(document, message.m_key, row) : ZTErr::FUNCTION_NOT_IMPLEMENTED;
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalDocPageList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_data.LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalDocPageList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_data.SaveLayout(layout), "a layout not saved is defined again next time");
}

void PalDocPageList::OnResize(int32_t width, int32_t height) {
    PalBasePalette::OnResize(width, height);
    if (!m_list)
        return;
    // Only the list's top-left corner is used from its frame. For a palette of 400 by 300 and a
    // list at (8, 40) the new size is 392 by 260.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_list->GetFrame(left, top, right, bottom);
    m_list->SetSize(width - left, height - top);
}
