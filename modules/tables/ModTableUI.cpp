/*
 * Works out which database table or insertion point the selection of the front document shows, and
 * keeps the palette, the tab-line calculator and the settings of the user interface. LoadState has
 * to run before ReadConfiguration, because a value from the INI file decides whether the central
 * settings are read. ReadConfiguration then prepares the calculator, the settings and the
 * palette's right in that order, and stops at the first error. FindPlacedTable is the base of the
 * selection queries: SelectPlacedTable selects the range it finds, and GetTableContext asks
 * FindTextInsertPoint when it finds nothing.
 */
#include "modules/tables/ModTableUI.h"

#include "app/contracts/TableContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxTableUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSzfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/ModTableUIMsgEventReceiver.h"
#include "modules/tables/PalTable.h"
#include "modules/tables/TableParams.h"
#include "modules/tables/TableUIDialogs.h"
#include "tables/tabtext/TabHostCharSource.h"
#include "tables/tabtext/VeskIxTabLineCalc.h"

#include <new>

namespace mod_table_ui {

constexpr int16_t kTextTool = 2;

// The calculator reads its characters from the host's stories.
class HostTabLineCalc : public VeskIxTabLineCalc {
public:
    // The base constructor runs before m_source is constructed, so it may keep this pointer but
    // must not read through it yet.
    HostTabLineCalc() : VeskIxTabLineCalc(&m_source) {}

private:
    TabHostCharSource m_source;
};

bool StartsYes(const ZTString &text) {
    if (text.GetLength() == 0)
        return false;
    // The first character alone decides: "Yes", "ja" and "1" give true, while "no", "0" and "true"
    // give false.
    const char first = text.GetText()[0];
    return first == 'y' || first == 'Y' || first == 'j' || first == 'J' || first == '1';
}

// The document slug's key through the application's front-document routines.
int32_t ReadsDocumentKey(const IxUIDRef &document, dokKeyObj &key) {
    // The slot may hold no routine; that reads as 0, just like a routine that finds no key.
    const auto read = FrontDocumentRoutinesSlot.Get().readDocKeyFromDokSlug;
    return read && read(document, key) == 1 ? 1 : 0;
}

} // namespace mod_table_ui

// The table module is borrowed, not owned, and may be null, so methods that need it test m_table
// first.
ModTableUI::ModTableUI(ModTable *table)
    : ModVeskLayoutBase(kModuleId), m_table(table), m_dialogs(MakeTableUIDialogs()) {}

ModTableUI::~ModTableUI() = default;

int32_t ModTableUI::Init() {
    return CreateListedReceivers();
}

int32_t ModTableUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // None of these cases is an error. m_palette is not reset later, so a module makes its palette
    // at most once.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalTable(*app, *this);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without an implementation gets the module as its owner. For the others
    // m_ownPalette must stay empty, or the palette would be deleted a second time with the module.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalTable *ModTableUI::GetPalette() const {
    // A palette the module owns lives as long as the module, so it needs no look at the window
    // manager's list.
    if (!m_palette || m_ownPalette)
        return m_palette;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

void ModTableUI::LoadState(ConfigW &ini) {
    m_updateOnPlaceFromIni = 0;
    ini.m_section = "TableGenerator";
    ZTString text;
    ZTDiscard(ini.GetString("UpdateOnPlace", text, ""), "a missing key leaves the text empty");
    if (text.GetLength() == 0)
        return;
    // Every non-empty text counts as given, so a "no" in the INI file also keeps the central
    // configuration from being used and leaves the setting at 0.
    m_updateOnPlaceFromIni = 1;
    m_updateOnPlace = mod_table_ui::StartsYes(text) ? 1 : 0;
}

int32_t ModTableUI::ReadConfiguration() {
    m_alternativeFieldTranslations = 0;
    // Clears what an earlier login read; a value from the INI file survives every login.
    if (!m_updateOnPlaceFromIni)
        m_updateOnPlace = 0;
    int32_t rc = 0;
    // The calculator is made once and reused at later logins, which keeps pointers from
    // GetTabLineCalc valid.
    if (!m_tabLineCalc) {
        m_tabLineCalc.reset(new (std::nothrow) mod_table_ui::HostTabLineCalc);
        if (!m_tabLineCalc)
            rc = ZTErr::ALLOCERR;
    }
    IModuleApp *app = GetApp();
    // Without a login the factory stays null, the steps that need the database are skipped and the
    // settings keep their defaults.
    DataModelFactory *factory = app && app->IsLoggedIn() ? app->GetDataModelFactory() : nullptr;
    if (rc == 0 && factory) {
        ZTObjArr rows;
        rc = ClientSzfMgr(factory).LoadAll(rows);
        if (rc == 0)
            rc = m_tabLineCalc->SetRows(rows);
    }
    // When the INI file gave UpdateOnPlace, ReadSettings is skipped as a whole, so
    // m_alternativeFieldTranslations stays 0 too.
    if (rc == 0 && factory && !m_updateOnPlaceFromIni)
        rc = ReadSettings();
    if (PalTable *palette = GetPalette(); rc == 0 && palette)
        palette->FetchRight();
    // The error ends here: the user sees it and the caller gets 0.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

int32_t ModTableUI::ReadSettings() {
    ZTWConfig *central = nullptr;
    // The factory is not tested here; ReadConfiguration calls this method only when it has one.
    if (const int32_t rc = ClientCentralConfigMgr(GetApp()->GetDataModelFactory()).GetSection("VESK", central, 0);
        rc != 0)
        return rc;
    if (!central)
        return 0;
    int32_t value = 0;
    central->SetSectionA("TableGenerator", 0);
    ZTDiscard(central->GetLong("UpdateOnPlace", value, 0), "a missing key reads as 0");
    // Any value but 0 becomes 1, so a stored 5 reads as 1.
    m_updateOnPlace = value != 0 ? 1 : 0;
    // Reset so that the first setting cannot carry over into the second.
    value = 0;
    central->SetSectionA("Features", 0);
    ZTDiscard(central->GetLong("AlternativeFieldTranslations", value, 0), "a missing key reads as 0");
    m_alternativeFieldTranslations = value != 0 ? 1 : 0;
    return 0;
}

int32_t ModTableUI::MayMaintainTables() const {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app && app->IsLoggedIn() ? app->GetDataModelFactory() : nullptr;
    return factory && ClientRightsMgr(factory).MayUseRights1Bit7() ? 1 : 0;
}

int32_t ModTableUI::CheckMaintenanceRight() const {
    return MayMaintainTables() ? 0 : VESKNGERR_NO_PERMISSION;
}

int32_t ModTableUI::FindPlacedTable(const IxUIDRef &document, int32_t *start, int32_t *end, TableParams *params,
                                    IxUIDRef *frame, IxUIDRef *story, IxUIDRef *table) {
    // The outputs are reset before the first exit, so a caller that gets 0 sees the empty range 0
    // to -1, empty parameters and cleared handles.
    if (start)
        *start = 0;
    if (end)
        *end = -1;
    if (params)
        params->Reset();
    for (IxUIDRef *handle : {frame, story, table})
        if (handle)
            handle->Clear();
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!m_table || !factory)
        return 0;
    IxUIDRefList items;
    // Exactly one selected item is accepted; with several it would be open which table is meant.
    if (IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() != 1)
        return 0;
    const IxUIDRef item = *items.GetAt(0);

    // The selection must belong to a database component.
    IxUIDRef textFrame, textStory;
    int32_t selStart = 0, selEnd = 0, length = 0;
    const int32_t inText = IxTextUtils::GetTextSelection(textFrame, textStory, selStart, selEnd, length);
    proKeyObj element;
    komKeyObj component;
    // In text the selected range decides on the component, otherwise the page item as a whole.
    const int32_t inComponent =
        inText == 1 ? GetComponentOfSelection(factory, document, item, element, component, textStory, selStart, selEnd)
                    : GetComponentOfItem(factory, document, item, element, component);
    if (inComponent == 0)
        return 0;

    TableParams found;
    // A table object: the item itself, or the one table whose cells the text tool selected.
    IxUIDRef hostTable;
    // The item is tried first. Only when it is no table itself are the selected cells asked, and a
    // failed query clears hostTable again so that the text table branch below is reached.
    if (IxTableUtils::GetTableModel(item, hostTable, 0) != 0 || hostTable.IsNull()) {
        hostTable.Clear();
        IxUIDRefList tables;
        if (IxLayoutUtils::IsToolActive(mod_table_ui::kTextTool) && inText == 1 &&
            IxTextUtils::GetSelectedTableCells(&hostTable, nullptr, nullptr, nullptr, nullptr) != 1)
            hostTable.Clear();
    }
    if (hostTable.IsValid() && m_table->GetTableSlugOf(document, hostTable, found) == 1) {
        IxUIDRef anchorStory;
        int32_t position = -1;
        // The anchor takes one character, so a table anchored at 41 gives the range 41 to 42.
        // Without an anchor the table still counts as found, but start, end and story keep their
        // reset values.
        if (IxTableUtils::GetTableAnchor(hostTable, anchorStory, position) == 1 && anchorStory.IsValid()) {
            if (start)
                *start = position;
            if (end)
                *end = position + 1;
            if (story)
                *story = anchorStory;
            if (frame)
                *frame = inText == 1 && textFrame.IsValid() ? textFrame : item;
        } else if (frame) {
            *frame = item;
        }
        if (table)
            *table = hostTable;
        if (params)
            *params = found;
        return 1;
    }

    // A text table: the table mark at the selection's start.
    if (inText != 1 || textStory.IsNull())
        return 0;
    int32_t markStart = 0, markEnd = 0;
    if (m_table->GetTableMarkAt(document, textStory, selStart, found, &markStart, &markEnd) != 1)
        return 0;
    // The selection must overlap the mark and not run past its end. With a mark from 10 to 50, a
    // selection from 20 to 30 is accepted and one from 40 to 60 is not; exactly 10 to 50 also
    // gives 0.
    if (!(markStart < selEnd && markEnd > selStart && markEnd >= selEnd) ||
        (markStart == selStart && markEnd == selEnd))
        return 0;
    if (start)
        *start = markStart;
    if (end)
        *end = markEnd;
    if (params)
        *params = found;
    if (story)
        *story = textStory;
    if (frame)
        *frame = textFrame.IsValid() ? textFrame : item;
    return 1;
}

int32_t ModTableUI::SelectPlacedTable(const IxUIDRef &document, TableParams *params) {
    int32_t start = 0, end = -1;
    IxUIDRef story;
    if (FindPlacedTable(document, &start, &end, params, nullptr, &story, nullptr) == 0)
        return 0;
    // A table object without an anchor has no story and the range 0 to -1; it is reported as found
    // but the selection is left alone.
    if (story.IsValid() && end > start)
        ZTDiscard(IxTextUtils::SetTextSelection(story, start, end), "a selection the host refuses stays as it was");
    return 1;
}

int32_t ModTableUI::FindTextInsertPoint(const IxUIDRef &document, proKeyObj &product) {
    // Cleared first, so a refusal leaves no key of an earlier call behind.
    product.prokeyi = 0;
    product.prokavkeyi = 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!m_table || !factory || !IxLayoutUtils::IsToolActive(mod_table_ui::kTextTool))
        return 0;
    IxUIDRefList items;
    if (IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() < 1)
        return 0;
    dokKeyObj documentKey;
    // A document without a database key cannot take a table, so this is settled before the text is
    // looked at.
    if (mod_table_ui::ReadsDocumentKey(document, documentKey) == 0 || documentKey.dokkeyi == 0)
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetTextSelection(frame, story, start, end, length) != 1 || story.IsNull())
        return 0;
    // Insertion points inside host table cells are refused.
    if (IxTextUtils::GetSelectedTableCells(nullptr, nullptr, nullptr, nullptr, nullptr) == 1)
        return 0;
    const IxUIDRef item = *items.GetAt(0);
    return m_table->CanPlaceTableAt(document, frame.IsValid() ? frame : item, story, start, end, &product) == 1 ? 1 : 0;
}

int32_t ModTableUI::GetTableContext(const IxUIDRef &document, TableContext &context) {
    TableParams params;
    const int32_t placed = FindPlacedTable(document, nullptr, nullptr, &params, nullptr, nullptr, nullptr);
    proKeyObj product;
    ModContextPtr current;
    // The current product is the default; a product found at the text cursor below replaces it.
    if (current)
        current->GetSingleProduct(product);
    int32_t insertPoint = 0;
    if (!placed) {
        proKeyObj atCursor;
        insertPoint = FindTextInsertPoint(document, atCursor);
        if (insertPoint)
            product = atCursor;
    }
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!placed && product.prokeyi != 0) {
        const Element *element = factory ? ClientElementMgr(factory).FindElement(product, 0) : nullptr;
        // An element that is missing or of this kind takes no table, so the product and the
        // insertion point are withdrawn together.
        if (!element || element->IsKindTwo()) {
            product.prokeyi = 0;
            product.prokavkeyi = 0;
            insertPoint = 0;
        }
    }
    // Without a placed table these fields of the context are not written; IsPlacedTable tells the
    // caller whether they count.
    if (placed) {
        context.SelField = params.selField;
        context.SelValue = params.selValue;
        context.SelText = params.selText;
        context.MatrixKey = params.matrixKey;
        context.FormatKey = params.formatKey;
        context.IsObjectTable = int16_t(params.isObject);
    }
    context.IsPlacedTable = int16_t(placed ? 1 : 0);
    context.IsTextInsertPoint = int16_t(insertPoint ? 1 : 0);
    context.IsEmptyFrame = 0;
    context.ProductKey.prokeyi = product.prokeyi;
    context.ProductKey.prokavkeyi = product.prokavkeyi;
    return 0;
}

bool ModTable::MakeGivenModule(ModVeskLayoutBase *&made) {
    // True means that this was a table module, not that the allocation worked: made may be null.
    made = new (std::nothrow) ModTableUI(this);
    return true;
}

ModVeskLayoutBase *MakeModTableUI(ModVeskLayoutBase *table) {
    ModVeskLayoutBase *made = nullptr;
    // A null from a real table module is passed on as short memory and does not lead to the module
    // without a table below.
    if (table && table->MakeGivenModule(made))
        return made;
    // Handed no table module, the user interface works without one.
    return new (std::nothrow) ModTableUI(nullptr);
}
