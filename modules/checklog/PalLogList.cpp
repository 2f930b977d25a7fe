/*
 * Shows the check log entries in a list with a category popup and three buttons. Load is the
 * centre: it picks the scope from the front document, collects the categories, loads the rows into
 * m_listData and then refreshes the popup and the buttons. OnControlEvent turns clicks into the
 * actions and shows the error codes they return. CreateControls has to run before the controls can
 * be used, but most methods test their control pointers, so a palette whose controls could not be
 * made still works on its data.
 */
#include "modules/checklog/PalLogList.h"

#include "app/contracts/IModLog.h"
#include "app/core/AppTxtHand.h"
#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "app/core/ModLogPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/MCData2Printer.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/checklog/DlgConfigureDocCheck.h"
#include "app/ui/ListLayoutConfig.h"

#include <initializer_list>
#include <new>

namespace pal_log_list {

constexpr int32_t kCaptionText = 0xDA0002;
constexpr int32_t kCategoryTag = 3;
// The text ids combine an upper part shifted by 16 bits with a lower part: 6 * 65536 + 5 gives
// 393221 for this one.
constexpr int32_t kAllText = (6 << 16) | 5;
constexpr int32_t kOneMessage = (6 << 16) | 677, kMessages = (6 << 16) | 678;
constexpr int32_t kConfigureTip = (6 << 16) | 789, kRefreshTip = (6 << 16) | 790, kPrintTip = (6 << 16) | 28;
constexpr int32_t kPrintTitle = (6 << 16) | 31;
// The palette set shows or hides the buttons by these items.
constexpr int32_t kConfigureItem = 10176, kRefreshItem = 10177, kPrintItem = 10178;
constexpr int32_t kConfigureIcon = 20000, kRefreshIcon = 23230, kPrintIcon = 23445;
constexpr int32_t kOnDemand = 0;
// Serves both as the length asked of GetDisplayTexts and as the limit at which Load cuts the
// title.
constexpr int32_t kStatusLength = 255;
constexpr int32_t kDefaultConfiguration = (5 << 16) | 286;

} // namespace pal_log_list

using namespace pal_log_list;

PalLogList::PalLogList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_listData(app) {}

PalLogList::~PalLogList() {
    // The host's list may outlive the palette; it must not keep the list data.
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    // The list data is a member and is destroyed after this body, so both directions of the link
    // are cut here.
    m_listData.SetListControl(nullptr);
}

void PalLogList::CreateControls() {
    // Each control is made only if the one before it was. A non-null m_print at the end therefore
    // proves that all seven exist, and one test is enough.
    m_caption = new (std::nothrow) IxStaticText(this, view_pal_log_list::kCaptionId, kCaptionText);
    m_category = m_caption ? new (std::nothrow) IxPopup(this, view_pal_log_list::kCategoryId) : nullptr;
    m_listBox = m_category ? new (std::nothrow) IxListBox(this, view_pal_log_list::kListBoxId) : nullptr;
    m_status = m_listBox ? new (std::nothrow) IxStaticText(this, view_pal_log_list::kStatusId, 0) : nullptr;
    m_configure = m_status ? new (std::nothrow)
                                 IxImageButton(this, view_pal_log_list::kConfigureId, kConfigureTip, kConfigureItem)
                           : nullptr;
    m_refresh = m_configure ? new (std::nothrow)
                                  IxImageButton(this, view_pal_log_list::kRefreshId, kRefreshTip, kRefreshItem)
                            : nullptr;
    m_print = m_refresh ? new (std::nothrow) IxImageButton(this, view_pal_log_list::kPrintId, kPrintTip, kPrintItem)
                        : nullptr;
    if (!m_print) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_listBox->SetDisplayParams(kOneMessage, kMessages);
    m_category->SetTag(kCategoryTag);
    int32_t rc = 0;
    // After the first failure the remaining controls are left unattached, and that first code is
    // the one shown.
    for (IxControl *control : std::initializer_list<IxControl *>{m_caption, m_category, m_listBox, m_status,
                                                                 m_configure, m_refresh, m_print})
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalLogList::InitControls() {
    // The columns are added only while there are none, so a repeated call does not double them.
    // They have to exist before the list gets the data; on failure the list stays without it.
    if (m_listData.GetColumnCount() == 0)
        if (const int32_t rc = m_listData.AddColumns()) {
            IxErrorAlert(rc);
            return;
        }
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
    FillCategoryPopup();
    if (m_configure)
        m_configure->SetValue(kConfigureIcon);
    if (m_refresh)
        m_refresh->SetValue(kRefreshIcon);
    if (m_print)
        m_print->SetValue(kPrintIcon);
    UpdateControls();
}

// Both the popup entry and the comparison in SelectCategory take the text from here; if they
// differed, choosing the entry would filter by its wording.
ZTWString PalLogList::AllText() const {
    const ZTWString text = TextOf(kAllText);
    return text.IsEmpty() ? ZTWString(u"<all>") : text;
}

void PalLogList::Reload(int32_t flag) {
    if (flag && IsShown())
        Load(flag);
}

void PalLogList::Load(int32_t flag) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    IxUIDRef front;
    const int32_t hasFront = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
    Document *document = factory && hasFront ? GetDocDbContext(factory, front) : nullptr;
    // A template is looked for only when the front object is no database document, so the document
    // wins. Without a factory or a front document both stay null and the session branch runs.
    DocTemplate *templ = factory && hasFront && !document ? LoadVgbOfObject(factory, front) : nullptr;
    int32_t rc = 0;
    if (document) {
        const dvfKeyObj file = document->GetDvfKey();
        rc = CollectCategories(LogSelector(file, ZTWString()));
        // The rows are loaded even when collecting the categories failed; the condition only keeps
        // the first error from being overwritten. The other two branches work the same way.
        if (const int32_t loaded = m_listData.LoadDocumentFile(file, flag); rc == 0)
            rc = loaded;
        ZTWString title, variant;
        ZTDiscard(document->GetDisplayTexts(title, variant, 0, kStatusLength), "always 0");
        m_statusText = title.GetLength() > kStatusLength ? title.Mid(0, kStatusLength) : title;
    } else if (templ) {
        const vgbKeyObj key(templ->GetData().vgbkeyi);
        rc = CollectCategories(LogSelector(key, ZTWString()));
        if (const int32_t loaded = m_listData.LoadTemplate(key, flag); rc == 0)
            rc = loaded;
        m_statusText = templ->GetData().vgbbezc;
    } else {
        const dvfKeyObj every(-1);
        rc = CollectCategories(LogSelector(every, ZTWString()));
        if (const int32_t loaded = m_listData.LoadDocumentFile(every, flag); rc == 0)
            rc = loaded;
    }
    // The controls are brought up to date before the alert, so they match the loaded rows even
    // after an error.
    if (m_status)
        m_status->SetText(m_statusText);
    FillCategoryPopup();
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalLogList::CollectCategories(const ZTSelector2 &selector) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return 0;
    // The current category filter is not passed to the selection. The popup thus offers the other
    // categories too while the list shows only one.
    LogMgr logs(factory);
    ZTObjArr keys;
    if (const int32_t rc = logs.SelectLogEntries(selector, keys))
        return rc;
    // Collected apart from m_categoryList, so that a failure while reading leaves the popup's old
    // categories in place. Entries with the categories A, B, A give A with index 0 and B with
    // index 1.
    LBArray2 found;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // An entry that has vanished since the selection, or is of another type, ends the
        // collecting with an error.
        const auto *entry = dynamic_cast<const Log *>(logs.FindLogEntry(*keys.GetAt(i)));
        if (!entry)
            return VESKNGERR_LOG_NOT_IN_DB;
        const ZTWString category = entry->GetCategory();
        bool known = false;
        for (int32_t j = 0; !known && j < found.GetCount(); ++j)
            known = found.GetTextAt(j)->Compare(category) == 0;
        if (!known)
            if (const int32_t rc = found.Add(category, i))
                return rc;
    }
    // This also removes the entry for all categories, which FillCategoryPopup adds again.
    m_categoryList.Clear();
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const int32_t rc = m_categoryList.Add(*found.GetTextAt(i), found.GetKeyAt(i)))
            return rc;
    return 0;
}

void PalLogList::FillCategoryPopup() {
    const ZTWString all = AllText();
    bool hasAll = false;
    // The list may still hold the entry from an earlier call, for example after a failed
    // collection, so it is added only when missing. Its key -1 cannot be mistaken for an entry
    // index.
    for (int32_t i = 0; !hasAll && i < m_categoryList.GetCount(); ++i)
        hasAll = m_categoryList.GetTextAt(i)->Compare(all) == 0;
    if (!hasAll)
        ZTDiscard(m_categoryList.Add(all, -1), "without the entry the popup offers the categories alone");
    ZTDiscard(m_categoryList.SortByText(1), "an unsorted popup still offers every category");
    // The search must follow the sorting, which moves the indices.
    const ZTWString filter = m_listData.GetCategoryFilter();
    int32_t selected = -1;
    for (int32_t i = 0; !filter.IsEmpty() && selected < 0 && i < m_categoryList.GetCount(); ++i)
        if (m_categoryList.GetTextAt(i)->Compare(filter) == 0)
            selected = i;
    if (m_category) {
        // Without a filter the first item is selected. A filter whose category is not in the list,
        // say C among A and B, first gets item 0 and then -1, so the popup does not claim a
        // category that is not in force.
        m_category->SetItems(m_categoryList, selected < 0 ? 0 : selected);
        if (selected < 0 && !filter.IsEmpty())
            m_category->SetSelectedIndex(-1);
    }
}

void PalLogList::SelectCategory(const ZTWString &category) {
    // The argument can refer to a text inside m_categoryList, which Load clears, so it is used up
    // before that call and must not be read after it.
    m_listData.SetCategoryFilter(category.Compare(AllText()) == 0 ? ZTWString() : category);
    Load(1);
}

void PalLogList::UpdateControls() {
    // A data model factory stands for being logged in. The three flags record what the state
    // allows; the palette set only narrows the buttons, so CanRefresh can be 1 while its button is
    // off.
    const int32_t loggedIn = GetApp().GetDataModelFactory() ? 1 : 0;
    IxUIDRef front;
    m_canRefresh = loggedIn && IxDocUtils::GetFrontDocument(front) ? 1 : 0;
    m_canPrint = loggedIn && m_listData.GetRowCount() > 0 ? 1 : 0;
    m_canConfigure = loggedIn;
    // A button the perspective leaves out stays off, whatever the state would allow.
    const IxPaletteConfig *entry = GetPaletteConfig();
    // Without a palette entry nothing is left out.
    const auto allowed = [entry](int32_t item) { return !entry || entry->IsControlVisible(item) != 0; };
    if (m_configure)
        m_configure->Enable(m_canConfigure && allowed(kConfigureItem) ? 1 : 0);
    if (m_refresh)
        m_refresh->Enable(m_canRefresh && allowed(kRefreshItem) ? 1 : 0);
    if (m_print)
        m_print->Enable(m_canPrint && allowed(kPrintItem) ? 1 : 0);
}

int32_t PalLogList::RunCheck() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    // The list is not reloaded here; that happens through the receiver when the message to show
    // the log arrives.
    return GetApp().CheckDocument(front, kOnDemand);
}

int32_t PalLogList::SelectEntry() {
    const LongKeyObj key = m_listData.GetSelectedKey();
    IxUIDRef front;
    ModLogPtr module;
    // Key 0 means there is no single entry to go to, which is no error.
    if (key.keyi == 0 || !module || !IxDocUtils::GetFrontDocument(front))
        return 0;
    return module->SelectLogEntry(front, key);
}

int32_t PalLogList::Configure() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return 0;
    DlgConfigureDocCheck dialog;
    if (const int32_t rc = dialog.Init(&GetApp(), TextOf(kDefaultConfiguration)))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Closing the dialog with anything but OK stores nothing and returns 0.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    return DocumentCheckConfigMgr(factory).SaveConfiguration(dialog.GetConfigurationName(), dialog.GetSelectedEntries(),
                                                             GetApp().GetConfig());
}

int32_t PalLogList::Print() {
    ZTWString title = TextOf(kPrintTitle);
    title += u" ";
    title += m_statusText;
    // The printer works on the palette's own list data, with no fresh load, and takes the user
    // name that login and logout set.
    MCData2Printer printer(m_listData, m_userName, title);
    // When Setup returns 0 nothing is printed, and that is not reported as an error.
    if (printer.Setup(0))
        printer.Print();
    return 0;
}

void PalLogList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_log_list::kCategoryId && m_category) {
        const int32_t index = m_category->GetSelectedIndex();
        // An index of -1, or one beyond the list, is ignored and the current filter stays.
        if (index >= 0 && index < m_categoryList.GetCount())
            SelectCategory(*m_categoryList.GetTextAt(index));
    } else if (widgetId == view_pal_log_list::kConfigureId) {
        rc = Configure();
    } else if (widgetId == view_pal_log_list::kRefreshId) {
        rc = RunCheck();
    } else if (widgetId == view_pal_log_list::kPrintId) {
        rc = Print();
    } else if (widgetId == view_pal_log_list::kListBoxId && event == kListDoubleClick) {
        // The double click is tested before the general list branch, which would otherwise swallow
        // it; any other list event only refreshes the buttons.
        rc = SelectEntry();
    } else if (widgetId == view_pal_log_list::kListBoxId) {
        UpdateControls();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalLogList::OnResize(int32_t width, int32_t height) {
    if (GetPaletteConfig()) {
        PalBasePalette::OnResize(width, height);
        return;
    }
    int32_t w = 0, h = 0;
    // The print button stands for the height of the whole button row; without it the row counts as
    // 0 high.
    if (m_print)
        m_print->GetSize(w, h);
    LayoutBelowButtons(width, height, h);
}

void PalLogList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    for (const int32_t id :
         {view_pal_log_list::kConfigureId, view_pal_log_list::kRefreshId, view_pal_log_list::kPrintId})
        if (buttons.Add(id) != 0)
            return;
    int32_t y = 0;
    // On return y is the lower edge of the button rows, where the category row starts. After an
    // error the controls below are not moved.
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, y)) {
        IxErrorAlert(rc);
        return;
    }
    LayoutBelowButtons(width, height, y);
    // The layout turns the allowed buttons on; their state decides again.
    UpdateControls();
}

// With a palette of 400 by 300, y 22 and a popup at x 72 that is 18 high, the row starts at 27 and
// the popup is 400 - 72 - 5 = 323 wide. The list starts at 22 + 18 + 10 = 50 and is 300 - 50 - 14
// = 236 high, so it ends at 286, where the status line begins.
void PalLogList::LayoutBelowButtons(int32_t width, int32_t height, int32_t y) {
    if (!m_listBox || !m_category || !m_caption || !m_status)
        return;
    int32_t x = 0, cy = 0, w = 0, h = 0;
    m_caption->GetPosition(x, cy);
    m_caption->MoveTo(x, y + 5);
    m_category->GetPosition(x, cy);
    m_category->GetSize(w, h);
    m_category->MoveTo(x, y + 5);
    m_category->SetSize(width - x - 5, h);
    y += h + 10;
    // From here x is the list's left edge, no longer the popup's; the width below depends on it.
    m_listBox->GetPosition(x, cy);
    if (cy != y)
        m_listBox->MoveTo(x, y);
    m_listBox->SetSize(width - x, height - y - 14);
    m_status->MoveTo(1, height - 14);
    m_status->SetSize(width - 15, 14);
    m_status->Show(1);
}

void PalLogList::LoadSettings(ZTWConfig &config) {
    // SaveSettings writes through the same ListLayoutConfig, so a change to the layout's form has
    // to be made on both sides.
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalLogList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
}
