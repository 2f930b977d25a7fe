/*
 * Lists the page items behind the layout selection in a three-column list, and renames an item or
 * selects it in the document from the chosen row. ShowItems reduces a selection to distinct items
 * in m_shown, FillRows turns these into rows, and SelectedIndex leads from the selected row back
 * to the item. That way back rests on row key = index in m_shown + 1, so whoever changes m_shown
 * must refill the rows. CreateControls has to succeed before InitControls does anything, since the
 * latter gives up without the list data.
 */
#include "app/modules/PalBoxName.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/ListLayoutConfig.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/storage/IxBoxNameUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

PalBoxName::PalBoxName(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

// The list box lets go of the data before the data is deleted, so it is not left with a dangling
// pointer. The palette owns m_listData; the list box merely shows it.
PalBoxName::~PalBoxName() {
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    delete m_listData;
}

void PalBoxName::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_box_name::kListBoxId);
    m_edit = m_listBox ? new (std::nothrow) IxImageButton(this, view_pal_box_name::kEditButtonId, kEditText, kEditValue)
                       : nullptr;
    // Creation is chained: a control is made when the one before it exists, so the single test of
    // m_select below covers all three allocations.
    m_select = m_edit ? new (std::nothrow)
                            IxImageButton(this, view_pal_box_name::kSelectButtonId, kSelectText, kSelectValue)
                      : nullptr;
    if (!m_select) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    for (IxControl *control : {static_cast<IxControl *>(m_listBox), static_cast<IxControl *>(m_edit),
                               static_cast<IxControl *>(m_select)})
        if (const int32_t rc = control->Attach(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    // Created last, after the three controls are made and attached. A non-null m_listData
    // therefore tells the other methods that the controls are there too.
    m_listData = new (std::nothrow) MCVarData2("PalBoxName", 20002, nullptr);
    if (!m_listData) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    ZTDiscard(GetApp().GetText(kTextBoxText, m_textBox), "a missing text leaves the cell empty");
    ZTDiscard(GetApp().GetText(kPictureBoxText, m_pictureBox), "a missing text leaves the cell empty");
    ZTDiscard(GetApp().GetText(kEmptyBoxText, m_emptyBox), "a missing text leaves the cell empty");
    ZTDiscard(GetApp().GetText(kLinkedBoxesText, m_linkedBoxes), "a missing text leaves the cell empty");
}

void PalBoxName::InitControls() {
    // m_edit and m_select need no test of their own here, because m_listData exists only after
    // both were created.
    if (!m_listData || !m_listBox)
        return;
    m_edit->SetValue(kEditIcon);
    m_select->SetValue(kSelectIcon);
    const struct {
        int32_t id, title;
        int16_t width;
        int32_t value;
    } columns[] = {{kTypeColumn, 0x60023, 50, 20033}, {kNameColumn, 0x60021, 150, 20034},
                   {kComponentColumn, 0x6004F, 150, 20035}};
    for (const auto &column : columns)
        if (const int32_t rc = m_listData->AddColumnWithTextId(column.id, 1, column.title, column.width, column.value, -1);
            rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    // Reached once the three columns are defined; a column that fails returns earlier and the list
    // box gets no data.
    m_listBox->SetListData(m_listData);
}

void PalBoxName::OnActivate() {
    // Once its panel is up the palette shows the selection as it is.
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 0), "nothing selected shows nothing");
    // Forced, so the rows are read anew even when the same items are still selected; names changed
    // on the items meanwhile then show up.
    ShowItems(selection, 1);

}

void PalBoxName::LoadSettings(ZTWConfig &config) {
    if (!m_listData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalBoxName::SaveSettings(ZTWConfig &config) {
    if (!m_listData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData->SaveLayout(layout), "a layout not saved is defined again next time");
}

// Gives the index in m_shown of the one selected row, or -1 when no row or several rows are
// selected or the key fits no shown item. The buttons and the event handler both rely on it, so an
// action works on exactly one item.
int32_t PalBoxName::SelectedIndex() const {
    MCListBas2 *control = m_listData ? m_listData->GetListControl() : nullptr;
    if (!control || control->GetSelectedCount() != 1)
        return -1;
    const int32_t row = control->GetSingleSelection();
    if (row < 0 || row >= m_listData->GetRowCount())
        return -1;
    // Row keys start at 1: key 3 means m_shown entry 2. Going through the key, not the row number,
    // keeps the result right wherever the row stands in the list.
    const int32_t index = m_listData->GetRowKey(row) - 1;
    return index >= 0 && index < m_shown.GetCount() ? index : -1;
}

void PalBoxName::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_pal_box_name::kListBoxId) {
        UpdateButtons();
        return;
    }
    if (widgetId != view_pal_box_name::kEditButtonId && widgetId != view_pal_box_name::kSelectButtonId)
        return;
    const int32_t index = SelectedIndex();
    if (index < 0)
        return;
    // Taken as a copy, so the item stays valid even if m_shown is refilled while the dialog is
    // open or the selection changes.
    const IxUIDRef item = *m_shown.GetAt(index);
    if (widgetId == view_pal_box_name::kEditButtonId)
        EditBoxName(item);
    else
        SelectInDocument(item);
}

void PalBoxName::UpdateControls() {
    UpdateButtons();
}

// Both buttons need one selected row and a front document. Editing also needs the right to modify
// the component layout when the document comes from the database; a template document asks for no
// right. Selecting is possible without that right.
void PalBoxName::UpdateButtons() {
    if (!m_edit || !m_select)
        return;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const bool loggedIn = factory != nullptr;
    const bool oneRow = SelectedIndex() >= 0;
    Document *document = loggedIn ? GetFrontDocDbContext(factory) : nullptr;
    const bool templateDocument = loggedIn && LoadFrontVgb(factory) != nullptr;
    bool mayEdit = false;
    if (document && oneRow) {
        int32_t granted = 0;
        mayEdit = DocumentRightsMgr(factory).MayModifyCompLayout(
                      dokKeyObj(document->GetDokKeyValue(), document->GetKavKeyValue()), &granted) != 0;
    } else if (!document && templateDocument && oneRow) {
        mayEdit = true;
    }
    m_edit->Enable(mayEdit ? 1 : 0);
    m_select->Enable(loggedIn && oneRow && (document || templateDocument) ? 1 : 0);
}

// Builds the new list aside and replaces m_shown only after it is complete, so an error while
// collecting leaves the rows and their items as they were.
void PalBoxName::ShowItems(const IxUIDRefList &items, int32_t force) {
    IxUIDRefList outermost, expanded, shown;
    IxLayObjUtils::GetOutermostItems(items, outermost);
    IxLayObjUtils::ExpandItems(outermost, expanded, 1);
    // Holds the handled items, with the whole thread of a text frame, while shown gets just its
    // first frame. With frames A, B and C linked and B and C selected, B puts A into shown and the
    // thread into seen, and C is then skipped.
    IxUIDRefList seen;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < expanded.GetCount(); ++i) {
        const IxUIDRef &item = *expanded.GetAt(i);
        if (seen.Find(item) >= 0)
            continue;
        if (IxLayObjUtils::IsTextFrame(item)) {
            rc = shown.Add(IxBoxNameUtils::FirstOfThread(item));
            if (rc == 0)
                rc = IxBoxNameUtils::AddThreadFrames(item, seen);
        } else {
            rc = shown.Add(item);
            if (rc == 0)
                rc = seen.Add(item);
        }
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Neither list holds an item twice, so equal counts and every new item found mean the same
    // set. The order is not compared: the same items selected in another order keep the rows.
    if (!force && shown.GetCount() == m_shown.GetCount()) {
        bool same = true;
        for (int32_t i = 0; same && i < shown.GetCount(); ++i)
            same = m_shown.Find(*shown.GetAt(i)) >= 0;
        if (same)
            return;
    }
    m_shown.SetSize(0);
    if (const int32_t copied = m_shown.Append(shown); copied != 0) {
        IxErrorAlert(copied);
        return;
    }
    FillRows();
}

// Threads are told apart by their frame count: one frame is a plain text box, two or more are
// linked boxes. What is neither text nor graphic frame counts as empty.
ZTWString PalBoxName::TypeText(const IxUIDRef &item) const {
    if (IxLayObjUtils::IsTextFrame(item)) {
        IxUIDRefList thread;
        ZTDiscard(IxBoxNameUtils::AddThreadFrames(item, thread), "a shorter thread reads as unlinked");
        return thread.GetCount() > 1 ? m_linkedBoxes : m_textBox;
    }
    return IxLayObjUtils::IsGraphicFrame(item) ? m_pictureBox : m_emptyBox;
}

// Looks the name up through the slug on the item: the component's in a database document,
// otherwise the template's in a template document. The database document wins if both flags are
// set. Without a slug, or with key 0, the cell stays empty.
ZTWString PalBoxName::ComponentText(const IxUIDRef &item, int32_t databaseDocument, int32_t templateDocument,
                                    NameCache &components, NameCache &templates) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return ZTWString();
    if (databaseDocument) {
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(item, slug) || slug.komkey == 0)
            return ZTWString();
        if (const auto known = components.find(slug.komkey); known != components.end())
            return known->second;
        komData row;
        // The entry is made before the record is read, so a key that cannot be loaded is
        // remembered with an empty name and not asked for again during this fill.
        ZTWString &name = components[slug.komkey];
        if (ClientKomMgr(factory).LoadByKey(komKeyObj(slug.komkey, slug.kavkey), row, 0) == 0)
            name = row.kombezc;
        return name;
    }
    if (templateDocument) {
        KypSlug slug;
        if (!IxSlugUtils::GetSlug(item, slug) || slug.kypkey == 0)
            return ZTWString();
        if (const auto known = templates.find(slug.kypkey); known != templates.end())
            return known->second;
        ZTWString &name = templates[slug.kypkey];
        kypData row;
        if (ClientKypMgr(factory).LoadByKey(kypKeyObj(slug.kypkey, 0), row) == 0) {
            name = row.kypbezc;
        } else {
            // Not found without a variant type: once more with the front template's.
            const DocTemplate *front = LoadFrontVgb(factory);
            if (front && ClientKypMgr(factory).LoadByKey(kypKeyObj(slug.kypkey, front->GetKvtKey().kvtkeyi), row) == 0)
                name = row.kypbezc;
        }
        return name;
    }
    return ZTWString();
}

void PalBoxName::FillRows() {
    if (!m_listData)
        return;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // Determined once for the whole fill, as neither answer depends on the item.
    const int32_t databaseDocument = factory && GetFrontDocDbContext(factory) ? 1 : 0;
    const int32_t templateDocument = factory && LoadFrontVgb(factory) ? 1 : 0;
    m_listData->ClearRows();
    NameCache components, templates;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_shown.GetCount(); ++i) {
        const IxUIDRef &item = *m_shown.GetAt(i);
        LBArray2 cells;
        rc = cells.Add(TypeText(item), kTypeColumn);
        if (rc == 0)
            rc = cells.Add(IxBoxNameUtils::GetBoxName(item, nullptr), kNameColumn);
        if (rc == 0)
            rc = cells.Add(ComponentText(item, databaseDocument, templateDocument, components, templates),
                           kComponentColumn);
        // Key i + 1 is what SelectedIndex and EditBoxName turn back into the index in m_shown. An
        // error ends the loop and keeps the rows added so far.
        if (rc == 0)
            rc = m_listData->AddRowWithCells(i + 1, cells, 0);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

void PalBoxName::EditBoxName(const IxUIDRef &item) {
    const int32_t index = m_shown.Find(item);
    if (index < 0 || !m_listData)
        return;
    const int32_t rowKey = index + 1;
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kEditTitle;
    dialog.text = m_listData->GetCellText(kNameColumn, rowKey);
    dialog.maxLength = kMaxNameLength;
    int32_t rc = 0;
    for (int32_t key = 1; rc == 0 && key <= m_shown.GetCount(); ++key) {
        // The item's own name is not forbidden, so confirming it unchanged is possible. Empty
        // names are left out below, as several items may have none.
        if (key == rowKey)
            continue;
        const ZTWString name = m_listData->GetCellText(kNameColumn, key);
        if (name.GetLength() > 0)
            rc = dialog.forbidden.Add(name, key);
    }
    if (rc == 0 && dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
        // The item is written first and the cell after it, so a rename that fails leaves the old
        // name in the list.
        rc = IxBoxNameUtils::SetBoxName(item, dialog.text, 0);
        if (rc == 0)
            rc = m_listData->StoreCellText(kNameColumn, rowKey, dialog.text);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalBoxName::SelectInDocument(const IxUIDRef &item) {
    IxUIDRefList selection;
    int32_t rc =
        IxLayObjUtils::IsTextFrame(item) ? IxBoxNameUtils::AddThreadFrames(item, selection) : selection.Add(item);
    // If the thread cannot be collected, the document keeps its present selection instead of
    // getting part of the thread.
    if (rc == 0)
        rc = IxLayoutUtils::SetSelection(selection);
    if (rc != 0)
        IxErrorAlert(rc);
}
