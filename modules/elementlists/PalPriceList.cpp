/*
 * Feeds the current articles to the price list model, reports the selected rows to the module
 * context and opens a single selected price for editing. SetArticles keeps its own copy of the
 * keys, from which Refresh reads the list again. RuleButtons decides whether the edit button is
 * enabled; the button and the double click both end in EditPrice, which tests for itself that one
 * row and a database document are there.
 */
#include "modules/elementlists/PalPriceList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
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

// RuleButtons answers for this one entry through enabled[0]; a further button here needs its own
// answer there.
constexpr PalPriceList::Button kButtons[] = {
    {{PalPriceList::kEditButton, kEditTip, kEditAction, kEditPicture}, &PalPriceList::EditPrice},
};

} // namespace pal_price_list

namespace ppl = pal_price_list;

PalPriceList::PalPriceList(IModuleApp &app)
    : InfoListPalette(app, {ppl::kOnePriceText, ppl::kPricesText}, ppl::kButtons) {}

PalPriceList::~PalPriceList() = default;

int32_t PalPriceList::OnListDoubleClick() {
    const IxImageButton *button = GetEditButton();
    // An existing button must be enabled, so a double click does no more than the button would.
    // Without a button the call goes through, and EditPrice applies its own conditions.
    if (!info_list_palette::OutsideEditing(Factory()) && (!button || button->IsEnabled()))
        return EditPrice();
    return 0;
}

void PalPriceList::OnListSelection() {
    // Stays empty without a model or a selection; the context then receives an empty list, which
    // takes back the prices set earlier.
    ZTObjArr prices;
    if (m_model)
        ZTDiscard(m_model->GetSelectedRowKeys(&prices), "no selection makes no price current");
    if (ModContextPtr context; context)
        context->SetPrices(prices, 1);
    UpdateButtons();
}

void PalPriceList::SetArticles(const ZTObjArr &articles) {
    // The keys are stored before the model reads them, so Refresh can try again even if reading
    // fails. If they cannot be stored, the list keeps its old content. The empty element key means
    // that no element narrows the prices.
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
    // Unlike SetArticles, this also rules the button again and reports the error, after the list
    // has been updated.
    const int32_t rc = m_model->SetArticles(articles, proKeyObj());
    UpdateButtons();
    if (rc != 0)
        IxErrorAlert(rc);
}

bool PalPriceList::RuleButtons(std::span<int32_t> enabled) {
    if (!m_model)
        return false;
    DataModelFactory *factory = Factory();
    ZTObjArr selected;
    IxUIDRef front;
    dokKeyObj document;
    // The order matters: GetFrontDocument fills front, ReadDocKeyFromDokSlug turns it into the
    // document key, and only then can the right be asked for. The first failing test ends the
    // chain. No selected row or two of them both give 0.
    enabled[0] = factory && m_model->GetSelectedRowKeys(&selected) && selected.GetCount() == 1 &&
                         !info_list_palette::OutsideEditing(factory) && IxDocUtils::GetFrontDocument(front) &&
                         ReadDocKeyFromDokSlug(front, document) == 1 &&
                         PriceRightsMgr(factory).MayEditPrice(document, 0, nullptr) != 0
                     ? 1
                     : 0;
    return true;
}

int32_t PalPriceList::EditPrice() {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    ModEleArtDataPtr module;
    ZTObjArr selected;
    if (!m_model || !factory || !module || !IxDocUtils::GetFrontDocument(front) ||
        !GetFrontDocDbContextByDokSlug(factory) || !m_model->GetSelectedRowKeys(&selected) || selected.GetCount() != 1)
        return 0;
    // The cast is unchecked and relies on the model handing out price keys as its row keys. The
    // test for exactly one row above makes index 0 valid.
    return module->EditPrice(front, static_cast<const prsKeyObj &>(*selected.GetAt(0)));
}
