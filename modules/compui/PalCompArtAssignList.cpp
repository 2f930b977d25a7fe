/*
 * Shows the article assignments of the context's current component in a list and passes the list's
 * selection back to the context. Update carries data from the context into the list model, and
 * OnControlEvent carries the selected articles the other way. The list box only displays
 * m_listData, which is a member of the palette and gets its columns before it is attached to the
 * box.
 */
#include "modules/compui/PalCompArtAssignList.h"

#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxListBox.h"
#include "modules/compui/ModCompUI.h"

#include <new>

PalCompArtAssignList::PalCompArtAssignList(IModuleApp &app, ModCompUI &module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, -1), m_listData(module) {}

// The host may have taken the panel down already (at its stop): only the model lets go of the list.
PalCompArtAssignList::~PalCompArtAssignList() {
    m_listData.SetListControl(nullptr);
}

void PalCompArtAssignList::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_comp_art_assign_list::kListBoxId);
    if (!m_listBox) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_listBox->SetDisplayParams(kCountSingular, kCountPlural);
    if (const int32_t rc = m_listBox->Attach(); rc != 0)
        IxErrorAlert(rc);
}

void PalCompArtAssignList::InitControls() {
    // Columns are added only to a model that has none, so a repeated call does not double them.
    if (m_listData.GetColumnCount() == 0)
        if (const int32_t rc = m_listData.AddColumns(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
    Update();
}

void PalCompArtAssignList::OnResize(int32_t width, int32_t height) {
    PalBasePalette::OnResize(width, height);
    if (!m_listBox)
        return;
    // The list keeps its top left corner and takes the rest of the panel: at position 10, 30 in a
    // panel of 300 by 200 it becomes 290 by 170.
    int32_t x = 0, y = 0;
    m_listBox->GetPosition(x, y);
    m_listBox->SetSize(width - x, height - y);
}

void PalCompArtAssignList::Update() {
    if (!IsShown())
        return;
    ModContextPtr context;
    if (!context)
        return;
    proKeyObj element;
    context->GetSingleProduct(element);
    ZTObjArr components;
    context->GetComponents(components);
    // With no component, with several, or with an entry of another type, one is null and zero keys
    // are set, which replaces the rows of the component listed before.
    const auto *one = components.GetCount() == 1 ? dynamic_cast<const komKeyObj *>(components.GetAt(0)) : nullptr;
    const int32_t rc = one ? m_listData.SetComponent(*one, element) : m_listData.SetComponent(komKeyObj(0, 0), proKeyObj(0, 0));
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalCompArtAssignList::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId != view_pal_comp_art_assign_list::kListBoxId || event != kSelectionChanged)
        return;
    ZTObjArr articles;
    m_listData.GetSelectedArticles(&articles);
    ModContextPtr context;
    if (context)
        context->SetArticles(articles, 0);
    // Field titles follow an article only when exactly one is selected. The cast relies on
    // GetSelectedArticles delivering nothing but article keys.
    if (articles.GetCount() == 1)
        m_listData.SetFieldTitles(static_cast<const artKeyObj &>(*articles.GetAt(0)).artkeyi);
}
