#include "modules/elementlists/PalPriceList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/PriceListBoxData.h"

#include <new>

namespace pal_price_list {

// "Edit price" (block 6), its palette-set action and picture; "%lu price", "%lu prices".
constexpr int32_t kEditTip = (6 << 16) | 936, kEditAction = 10033, kEditPicture = 20000;
constexpr int32_t kOnePriceText = (6 << 16) | 681, kPricesText = (6 << 16) | 682;

} // namespace pal_price_list

namespace ppl = pal_price_list;

PalPriceList::PalPriceList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_appImpl(app) {}

PalPriceList::~PalPriceList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalPriceList::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, kList);
    m_button = m_list ? new (std::nothrow) IxImageButton(this, kEditButton, ppl::kEditTip, ppl::kEditAction) : nullptr;
    const int32_t rc = m_button ? AttachControls({m_list, m_button}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_list = nullptr;
        m_button = nullptr;
        IxErrorAlert(rc);
        return;
    }
    m_list->SetDisplayParams(ppl::kOnePriceText, ppl::kPricesText);
}

void PalPriceList::InitControls() {
    m_model.reset(new (std::nothrow) PriceListBoxData(m_appImpl));
    if (!m_model) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = m_model->DefineColumns()) {
        IxErrorAlert(rc);
        return;
    }
    if (m_list)
        m_list->SetListData(m_model.get());
    if (m_button)
        m_button->SetValue(ppl::kEditPicture);
}

void PalPriceList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == kEditButton) {
        rc = EditPrice();
    } else if (widgetId == kList && event == kListDoubleClick) {
        if (!info_list_palette::OutsideEditing(m_appImpl.GetDataModelFactory()) && (!m_button || m_button->IsEnabled()))
            rc = EditPrice();
    } else if (widgetId == kList) {
        ZTObjArr prices;
        if (m_model)
            ZTDiscard(m_model->GetSelectedRowKeys(&prices), "no selection makes no price current");
        if (ModContextPtr context; context)
            context->SetPrices(prices, 1);
        UpdateButtons();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalPriceList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    if (buttons.Add(kEditButton) != 0)
        return;
    info_list_palette::LayOutButtonsAndList(this, buttons, config, width, height, m_list);
}

void PalPriceList::LoadSettings(ZTWConfig &config) {
    info_list_palette::LoadListLayout(m_model.get(), config);
}

void PalPriceList::SaveSettings(ZTWConfig &config) {
    info_list_palette::SaveListLayout(m_model.get(), config);
}

void PalPriceList::SetArticles(const ZTObjArr &articles) {
    if (!m_model || m_articles.CopyFrom(articles) != 0)
        return;
    ZTDiscard(m_model->SetArticles(articles, proKeyObj()), "the list shows what it could read");
}

void PalPriceList::SelectPrices(const ZTObjArr &prices) {
    if (!m_model)
        return;
    m_model->SelectPrices(prices);
    if (IsShown())
        UpdateButtons();
}

void PalPriceList::Refresh() {
    if (!m_model)
        return;
    ZTObjArr articles;
    if (articles.CopyFrom(m_articles) != 0)
        return;
    const int32_t rc = m_model->SetArticles(articles, proKeyObj());
    UpdateButtons();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalPriceList::UpdateButtons() {
    if (!m_button || !m_model || !IsShown())
        return;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    ZTObjArr selected;
    IxUIDRef front;
    dokKeyObj document;
    const int32_t enable = factory && m_model->GetSelectedRowKeys(&selected) && selected.GetCount() == 1 &&
                                   !info_list_palette::OutsideEditing(factory) && IxDocUtils::GetFrontDocument(front) &&
                                   ReadDocKeyFromDokSlug(front, document) == 1 &&
                                   PriceRightsMgr(factory).MayEditPrice(document, 0, nullptr) != 0
                               ? 1
                               : 0;
    m_button->Enable(enable);
}

int32_t PalPriceList::EditPrice() {
    IxUIDRef front;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    ModEleArtDataPtr module;
    ZTObjArr selected;
    if (!m_model || !factory || !module || !IxDocUtils::GetFrontDocument(front) ||
        !GetFrontDocDbContextByDokSlug(factory) || !m_model->GetSelectedRowKeys(&selected) ||
        selected.GetCount() != 1)
        return 0;
    return module->EditPrice(front, static_cast<const prsKeyObj &>(*selected.GetAt(0)));
}

void PalPriceList::SetDisplayMode(int32_t mode) {
    if (m_model)
        m_model->SetDisplayMode(mode);
}

void PalPriceList::SetLanguageContext(const LanguageContext &context) {
    if (m_model)
        m_model->SetLanguageContext(context);
}

bool PalPriceList::FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message) {
    const int32_t row = info_list_palette::PlaceholderDragRow(m_appImpl.GetDataModelFactory(), listRow, column);
    return m_model && row >= 0 && m_model->FillPlaceholderMessage(row, column, message);
}

int32_t PalPriceList::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != kList)
        return 0;
    return info_list_palette::WriteCurrentCellDrag(
        m_list, kPlaceholderDrag, data,
        [this](int32_t row, int32_t column, PlhMessage &message) { return FillDragMessage(row, column, message); });
}
