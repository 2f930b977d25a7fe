/*
 * Turns a choice in the three lists or a button press into an action, and works out afterwards
 * which buttons make sense. OnControlEvent hands the chosen key to ChooseCategory, ChooseOption or
 * ChooseItem, or the button to Press; these run RunListChange, RunButton or
 * ExecuteUtilityFunction, then UpdateControls, then Report. The keys m_category, m_option and
 * m_item are the shared state that decides what runs, while the popups only display them. The
 * lists must be settled from left to right, because the options depend on the category and the
 * items on both. The choosing and output code tolerates missing controls, so the state can be set
 * before the window has them.
 */
#include "modules/debug/PalDebug.h"

#include "ix/objects/IxStyle.h"
#include "platform/sys/Memory.h"
#include "modules/debug/ZTUnitTest.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxTableUtils.h"

#include "app/core/ModVeskLayoutAppVersion.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/settings/PalCentralConfig.h"
#include "platform/sys/Clipboard.h"

#include <initializer_list>
#include <new>

namespace pal_debug {

// These texts serve twice: the constructor starts the members with them, and LoadSettings falls
// back to them when a setting is absent.
constexpr const char16_t *kDefaultFileName = u"testfile.xml";
// A sample of the key list the blob actions read from the output field: dataset elements that
// carry their keys as attributes.
constexpr const char16_t *kDefaultBloSample =
    u"<DataModel><dataset classid=\"bloKeyObj\" tabname=\"blo\" bloobjkeyi=\"12708040\" blotyps=\"2\" "
    u"blokavkeyi=\"51881\"/></DataModel>";
constexpr const char16_t *kDefaultStlSample =
    u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"12708040\" stlkvtkeyi=\"51881\"/></DataModel>";
// A starting text for the output field when category 18 is chosen. Unlike the two samples above it
// is not kept in a member, so edits to it are not saved with the settings.
constexpr const char16_t *kBloSelect = u"SELECT * FROM blo WHERE blotyps = 1";
// The status line: 14 points high, 14 above the bottom.
constexpr int32_t kStatusHeight = 14;
// Four more than kStatusHeight: the output field ends at height - 18 and the status line starts at
// height - 14, which leaves a gap of 4 between them.
constexpr int32_t kOutputBottomGap = 18;

// Keys of list entries that only divide the category list; ButtonsFor turns all three buttons off
// for them.
bool IsSeparator(int32_t category) {
    return category == 7 || category == 21 || category == 31;
}

// A text frame whose text range is a selection (start < end) or a caret (start = end).
int32_t TextRange(const DebugPaletteState &s) {
    // The comparison yields 1 only for a real selection: offsets 5 to 9 give 1, while 5 to 5 give
    // 0 here and 1 in TextCaret.
    return s.textFrame && s.textStart < s.textEnd ? 1 : 0;
}
int32_t TextCaret(const DebugPaletteState &s) {
    // The frame test matters: without a text frame both offsets are 0, and 0 == 0 would otherwise
    // pass for a caret.
    return s.textFrame && s.textStart == s.textEnd ? 1 : 0;
}

// The button rules of the utility category, by option and then by item. The result starts with all
// three buttons off, so a case names only what it turns on, and an unknown option or item enables
// nothing.
DebugButtons Utility(int32_t option, int32_t item, const DebugPaletteState &s) {
    DebugButtons b;
    const int32_t any = s.selectedItems > 0 ? 1 : 0;
    const int32_t doc = s.frontDocument;
    switch (option) {
    case 5:
        // Get and put are decided by two separate chains. Here their items do not overlap, so an
        // item has one or the other; in option 6 items 13, 14, 16 and 17 stand in both chains and
        // get both buttons.
        if (item == 19)
            b.get = s.selectedItems == 1 ? 1 : 0;
        else if (item == 20)
            b.get = s.itemWithHostClass;
        else if (item == 28 || item == 29)
            b.get = any;
        if (item == 21 || item == 22)
            b.put = s.itemWithHostClass;
        else if (item >= 23 && item <= 26)
            b.put = any;
        break;
    case 6:
        if (item == 13 || item == 14)
            b.get = doc;
        else if (item == 16 || item == 17)
            b.get = s.currentPage;
        if (item == 13 || item == 14 || item == 15 || item == 18)
            b.put = doc;
        else if (item == 16 || item == 17)
            b.put = s.currentPage;
        break;
    case 7:
        // The braces fill get, put and del in that order. Get and delete need selected text and
        // put needs a caret, so put is never on together with the other two.
        b = {TextRange(s), TextCaret(s), TextRange(s)};
        break;
    case 8:
        // Selected table cells are enough by themselves; without them at least one selected page
        // item is needed. Both buttons always get the same state.
        b.put = b.del = s.selectedTables ? 1 : any;
        break;
    case 9:
        b.put = TextRange(s);
        // Delete asks only for the text frame, so it is on for a bare caret too, while put needs
        // selected text.
        b.del = s.textFrame;
        break;
    case 10:
        if (item == 8) {
            b.get = doc;
            // Put waits until the palette holds defaults of its own. With a document in front but
            // m_defaults still empty, only get is on.
            b.put = doc && s.documentDefaults ? 1 : 0;
        } else if (item == 9) {
            b.get = 1;
        } else if (item == 10 || item == 11) {
            b.put = doc;
        }
        break;
    case 11:
        b.put = item == 12 ? doc : 0;
        break;
    case 12:
        b = {s.selectionTool, s.selectionTool, s.selectionTool};
        break;
    case 13:
        b.get = b.put = doc;
        break;
    case 14:
        b = {TextRange(s), TextCaret(s), TextRange(s)};
        break;
    case 15:
        b.get = s.textFrame;
        b.put = TextCaret(s);
        break;
    case 16:
        b = {any, 1, any};
        break;
    case 17:
        // Get and del take the table count itself, so two selected tables give 2. Read these
        // fields as zero or non-zero, not as exactly 1.
        b = {s.selectedTables, s.tableSelectable, s.selectedTables};
        break;
    case 18:
        // The snapshot asks for a file: its button only, never a control update.
        b.get = doc;
        break;
    default:
        break;
    }
    return b;
}

} // namespace pal_debug

using namespace pal_debug;

// The sample texts and the category entries are set here, before a control exists, so
// ChooseCategory can already find its keys. The options and items stay empty until their lists are
// filled; until then ChooseOption and ChooseItem answer DAT_INVAL.
PalDebug::PalDebug(IModuleApp &app, DebugUiSwitches &switches)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_app(app),
      m_switches(switches), m_fileName(kDefaultFileName), m_script(kDefaultScript), m_bloSample(kDefaultBloSample),
      m_stlSample(kDefaultStlSample) {
    ZTDiscard(m_featureIds.Add(kFeatureDebug), "without it the palette is offered to everyone");
    ZTDiscard(CategoryEntries(m_categories), "the fixed entries");
}

// The two arrays own the style objects but hold them as untyped pointers, so each is cast back to
// IxStyle before it is deleted. Emptying the array afterwards leaves no pointer to a deleted
// object behind.
PalDebug::~PalDebug() {
    for (ZTPtrArr *styles : {&m_paragraphStyles, &m_characterStyles}) {
        for (int32_t i = 0; i < styles->GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(styles->GetAt(i)));
        styles->SetSize(0);
    }
}

void PalDebug::CreateControls() {
    // Each control is created only if the one before it was, so a failure leaves the rest null and
    // the test of m_status, the last in the chain, covers them all. A new control belongs inside
    // this chain, and in the attach list below.
    m_get = new (std::nothrow) IxImageButton(this, view_pal_debug::kImagebutton, 0, -1);
    m_put = m_get ? new (std::nothrow) IxImageButton(this, view_pal_debug::kPutButton, 0, -1) : nullptr;
    m_delete = m_put ? new (std::nothrow) IxImageButton(this, view_pal_debug::kDeleteButton, 0, -1) : nullptr;
    m_copy = m_delete ? new (std::nothrow) IxImageButton(this, view_pal_debug::kCopyButton, 0, -1) : nullptr;
    m_categoryList = m_copy ? new (std::nothrow) IxPopup(this, view_pal_debug::kPopup) : nullptr;
    m_optionList = m_categoryList ? new (std::nothrow) IxPopup(this, view_pal_debug::kOptionList) : nullptr;
    m_itemList = m_optionList ? new (std::nothrow) IxPopup(this, view_pal_debug::kItemList) : nullptr;
    m_outputField = m_itemList ? new (std::nothrow) IxEdit(this, view_pal_debug::kEdit, 0) : nullptr;
    m_status = m_outputField ? new (std::nothrow) IxStaticText(this, view_pal_debug::kStatusLine, 0) : nullptr;
    if (!m_status) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    int32_t rc = 0;
    // Attaching stops at the first failure, and that code is the one shown.
    for (IxControl *control : std::initializer_list<IxControl *>{m_get, m_put, m_delete, m_copy, m_categoryList,
                                                                 m_optionList, m_itemList, m_outputField, m_status})
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Fills the lists without running any category's action, since the refills only set entries and
// keys. A failure is reported last, so the output, status line and buttons are set up even when a
// list could not be filled.
void PalDebug::InitControls() {
    const struct {
        IxImageButton *button;
        int32_t icon;
    } icons[] = {{m_get, kGetIcon}, {m_put, kPutIcon}, {m_delete, kDeleteIcon}, {m_copy, kCopyIcon}};
    for (const auto &icon : icons)
        if (icon.button)
            icon.button->SetValue(icon.icon);
    // The order is fixed: this call may change m_category, which the option entries are built
    // from, and the same holds for m_option and the items.
    int32_t rc = FillCategoryList();
    if (rc == 0)
        rc = FillOptionList();
    if (rc == 0)
        rc = FillItemList();
    if (m_outputField)
        m_outputField->SetText(m_output);
    UpdateStatusLine();
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Brings m_output up to date with the field as a side effect. Without a field it answers the text
// last given to SetOutput, so the actions that read their input here work without a window as
// well.
ZTWString PalDebug::ReadOutput() {
    // What the user typed: the field gives its line breaks as single CRs.
    if (m_outputField) {
        // With the line breaks widened, "a", CR, "b" grows from three characters to four. The
        // replacement counts on the field giving single CRs; text that already had CR LF would end
        // up with a doubled LF.
        m_outputField->GetText(m_output);
        m_output.Replace(u"\r", u"\r\n", 1);
    }
    return m_output;
}

// The member is always set, with or without a field; InitControls puts it into the field once
// there is one.
void PalDebug::SetOutput(const ZTWString &text) {
    m_output = text;
    if (m_outputField)
        m_outputField->SetText(text);
}

// Puts new entries into a popup and settles the key that goes with them. With key 59 remembered,
// the entries 58, 59 select index 1 and keep 59; the entries 65, 66 select index 0 and change the
// key to 65; no entries give index -1 and key 0. Of equal keys the first wins.
int32_t PalDebug::Refill(IxPopup *popup, LBArray2 &entries, int32_t &key) {
    const int32_t remembered = key;
    int32_t index = entries.GetCount() > 0 ? 0 : -1;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries.GetKeyAt(i) == remembered) {
            index = i;
            break;
        }
    // The key is written even without a popup, because the next list is built from it.
    key = index >= 0 ? entries.GetKeyAt(index) : 0;
    if (popup)
        popup->SetItems(entries, index);
    return 0;
}

// If the entries cannot be built, Refill is skipped and m_category keeps its value.
int32_t PalDebug::FillCategoryList() {
    const int32_t rc = CategoryEntries(m_categories);
    return rc != 0 ? rc : Refill(m_categoryList, m_categories, m_category);
}

// Reads m_category, so the category must be settled first; a stale category would offer options
// that do not belong to it.
int32_t PalDebug::FillOptionList() {
    const int32_t rc = OptionEntries(m_category, m_options);
    return rc != 0 ? rc : Refill(m_optionList, m_options, m_option);
}

int32_t PalDebug::FillItemList() {
    const int32_t rc = ItemEntries(m_category, m_option, m_items);
    return rc != 0 ? rc : Refill(m_itemList, m_items, m_item);
}

namespace pal_debug {

// The key of the popup's chosen entry, 0 without one.
int32_t SelectedKey(const IxPopup *popup, const LBArray2 &entries) {
    // Without a selection the answer is 0, which Choose treats like any other key: it is accepted
    // only if the list has an entry with key 0.
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    return index >= 0 && index < entries.GetCount() ? entries.GetKeyAt(index) : 0;
}

// Selects an entry by key and makes it current, without running the action tied to it. An unknown
// key changes neither the popup nor current and answers DAT_INVAL.
int32_t Choose(IxPopup *popup, const LBArray2 &entries, int32_t key, int32_t &current) {
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries.GetKeyAt(i) == key) {
            if (popup)
                popup->SetSelectedIndex(i);
            current = key;
            return 0;
        }
    return ZTErr::DAT_INVAL;
}

} // namespace pal_debug

// Each step runs only if the one before it answered 0, so an unknown key starts no action. The
// refills come before the action because the action reads the new option and item.
int32_t PalDebug::ChooseCategory(int32_t key) {
    int32_t rc = Choose(m_categoryList, m_categories, key, m_category);
    if (rc == 0)
        rc = FillOptionList();
    if (rc == 0)
        rc = FillItemList();
    if (rc == 0)
        rc = RunListChange(1);
    // Done after the action and also after a failure, since the action may have changed the
    // document, the selection or the buffers that the button states depend on.
    UpdateControls();
    return Report(rc);
}

int32_t PalDebug::ChooseOption(int32_t key) {
    int32_t rc = Choose(m_optionList, m_options, key, m_option);
    if (rc == 0)
        rc = FillItemList();
    if (rc == 0)
        rc = RunListChange(0);
    UpdateControls();
    return Report(rc);
}

int32_t PalDebug::ChooseItem(int32_t key) {
    int32_t rc = Choose(m_itemList, m_items, key, m_item);
    // Only the utility category reacts to the third list at once; elsewhere the item is just
    // remembered for the next button press.
    if (rc == 0 && m_category == kCatUtility)
        rc = ExecuteUtilityFunction(view_pal_debug::kItemList);
    UpdateControls();
    return Report(rc);
}

// The copy button does not depend on the category, so it leaves before RunButton and before the
// button states are worked out again.
int32_t PalDebug::Press(int32_t widgetId) {
    if (widgetId == view_pal_debug::kCopyButton) {
        CopyStatusLine();
        return 0;
    }
    const int32_t rc = RunButton(widgetId);
    UpdateControls();
    return Report(rc);
}

// Shows a failure once and passes the code on. The choosing methods and Press end here, which is
// why OnControlEvent can discard their results.
int32_t PalDebug::Report(int32_t rc) {
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

// The lists act only on kChosen and ignore their other events. The buttons do not look at the
// event, so whatever event arrives for one counts as a press.
void PalDebug::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case view_pal_debug::kPopup:
        if (event == kChosen)
            ZTDiscard(ChooseCategory(SelectedKey(m_categoryList, m_categories)), "shown");
        break;
    case view_pal_debug::kOptionList:
        if (event == kChosen)
            ZTDiscard(ChooseOption(SelectedKey(m_optionList, m_options)), "shown");
        break;
    case view_pal_debug::kItemList:
        if (event == kChosen)
            ZTDiscard(ChooseItem(SelectedKey(m_itemList, m_items)), "shown");
        break;
    case view_pal_debug::kImagebutton:
    case view_pal_debug::kPutButton:
    case view_pal_debug::kDeleteButton:
    case view_pal_debug::kCopyButton:
        ZTDiscard(Press(widgetId), "shown");
        break;
    default:
        break;
    }
}

// Runs what a category does as soon as it or its option is chosen. Cases that test first act only
// when the category changed; the others, such as the slug dump, run again for each new option
// because the option chooses what they show.
int32_t PalDebug::RunListChange(int32_t first) {
    // The utility function is told which list changed by that list's widget id, in the same
    // parameter that otherwise carries the pressed button.
    if (m_category == kCatUtility)
        return ExecuteUtilityFunction(first ? view_pal_debug::kPopup : view_pal_debug::kOptionList);
    switch (m_category) {
    case kCatCommand:
        // Tested without first, so the sample appears both when option 24 is picked and when a
        // category change leaves the option list standing on it.
        if (m_option == 24)
            SetOutput(m_bloSample);
        return 0;
    case kCatScript:
        // Returning to the input option puts the script back, since the run replaced it in the
        // field with its output.
        if (m_option == kOptScriptInput)
            SetOutput(m_script);
        return 0;
    case kCatSql:
        return first ? ShowSqlStatements() : 0;
    case kCatBlobs:
        if (first)
            SetOutput(m_bloSample);
        return 0;
    case 18:
        if (first)
            SetOutput(ZTWString(kBloSelect));
        return 0;
    case 19:
        if (first)
            SetOutput(m_stlSample);
        return 0;
    // Choosing the category already switches the language; the put button switches it again.
    case kCatLanguage:
        return first ? ChangeLanguage() : 0;
    case kCatModules:
        return first ? ShowHandlers() : 0;
    case kCatSwitches:
        return first ? ShowUiSwitches() : 0;
    case 25:
    case 27:
        return ShowFactoryStatistics();
    case kCatSlugs:
        return DumpSlugs();
    case kCatGuides:
        return first ? DumpGuides() : 0;
    case kCatComponentOrder:
        return first ? ShowComponentOrder() : 0;
    case kCatTableGeometry:
        return first ? DumpTableGeometry() : 0;
    case kCatGeometry:
        return DumpGeometry();
    case kCatRights:
        return DumpRights();
    case kCatMarks:
        return DumpMarks();
    default:
        // The other categories act on their buttons only.
        return 0;
    }
}

// Narrows down in three steps: the utility category takes any button, then come pairs of category
// and button, then the actions that belong to put alone. A combination without an action answers
// 0, so it raises no alert.
int32_t PalDebug::RunButton(int32_t widgetId) {
    if (m_category == kCatUtility)
        return ExecuteUtilityFunction(widgetId);
    if (m_category == kCatSetFont && widgetId == view_pal_debug::kPutButton)
        return SetFontToStory();
    if (m_category == kCatTableDelete && widgetId == view_pal_debug::kImagebutton)
        return ShowTableDeleteDialog();
    if (m_category == kCatGeometry && widgetId == view_pal_debug::kImagebutton)
        return DumpGeometry();
    if (m_category == kCatExport && widgetId == view_pal_debug::kImagebutton)
        return ExportFrontDocument();
    if (m_category == kCatConvertPlaceholders && widgetId == view_pal_debug::kDeleteButton)
        return ConvertDocPlaceholders();
    if (m_category == kCatOpenDocument && widgetId == view_pal_debug::kImagebutton)
        return OpenDocumentByKeys();
    if (m_category == kCatWebServices && widgetId == view_pal_debug::kImagebutton) {
        int32_t answer = 0;
        return CallTestService(answer);
    }
    if (m_category == kCatBlobs && widgetId == view_pal_debug::kImagebutton)
        return ExportLayoutObjectBlobs();
    if (m_category == kCatBlobs && widgetId == view_pal_debug::kPutButton)
        return ImportLayoutObjectBlobs();
    if (m_category == kCatObjectInformation && widgetId == view_pal_debug::kImagebutton)
        return ExportObjectInformation();
    if (m_category == kCatObjectInformation && widgetId == view_pal_debug::kPutButton)
        return ImportObjectInformation();
    // Get and put do the same here; the option passed on, not the button, decides between counting
    // and changing.
    if (m_category == 18 && (widgetId == view_pal_debug::kImagebutton || widgetId == view_pal_debug::kPutButton))
        return ConvertLayoutObjectBlobsSql(m_option);
    // Below this point only put is left. An action for get or delete has to be placed above it, or
    // it will never be reached.
    if (widgetId != view_pal_debug::kPutButton)
        return 0;
    switch (m_category) {
    case kCatScript: {
        // The script is kept before it runs, because RunScript overwrites the field it came from.
        // This copy is what SaveSettings stores and what the input option shows again.
        m_script = ReadOutput();
        // An error shows only in the field.
        ZTDiscard(RunScript(), "the script's error is in the output");
        // Choose moves the list to the output option without running a list change. Press then
        // updates the buttons, and as put is on only for option 58, the script's output cannot be
        // run as a script by a second press.
        return Choose(m_optionList, m_options, kOptScriptOutput, m_option);
    }
    case kCatSql:
        return ExecuteSql();
    case kCatCommand:
        return ExecuteCommand();
    case kCatLimitLayout:
        return LimitLayout();
    case kCatLanguage:
        return ChangeLanguage();
    case kCatMail:
        return SendTestMail();
    case 19:
        return SetStyleSizes();
    case kCatUnitTests:
        return RunUnitTests();
    case kCatModules:
        return ToggleHandler();
    case kCatSwitches:
        return ToggleUiSwitch();
    default:
        return 0;
    }
}

// Depends on its arguments alone: ReadState collects the facts and this function only judges them.
// That allows the rules to be tried with made-up states, without a document or a login.
DebugButtons PalDebug::ButtonsFor(int32_t category, int32_t option, int32_t item, const DebugPaletteState &s) {
    DebugButtons b;
    if (category == kCatNone || IsSeparator(category))
        return b;
    // Categories without a case, such as 22 or 24, keep all buttons off; they fill the output when
    // they are chosen.
    switch (category) {
    case 1:
        b.put = TextRange(s);
        break;
    case 2:
        b.del = s.databaseContext;
        break;
    case 3:
    case 5:
    case 15:
    case 32:
    case 33:
        b.get = 1;
        break;
    case 6:
        b.get = s.loggedIn;
        break;
    case 9:
    case 12:
    case 13:
    case 14:
    case 20:
    case 28:
    case 29:
        b.put = 1;
        break;
    case 10:
        b.put = option == kOptScriptInput ? 1 : 0;
        break;
    case 16:
        // Needs both conditions: exactly one selected item and option 72. Two selected items turn
        // put off.
        b.put = s.selectedItems == 1 && option == kOptSuppressFormatting ? 1 : 0;
        break;
    case 17:
        b.get = b.put = 1;
        break;
    case 18:
    case 27:
        b.get = b.put = s.loggedIn;
        break;
    case 19:
        b.put = s.loggedIn;
        break;
    case kCatUtility:
        b = Utility(option, item, s);
        break;
    default:
        break;
    }
    return b;
}

// Takes a fresh picture on each call. Without a front document only the login and the palette's
// own defaults can be non-zero, and the rest keeps its zeros.
DebugPaletteState PalDebug::ReadState() const {
    DebugPaletteState s;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    // The factory is tested before a DataBaseMgr is built on it; without one the session counts as
    // logged out.
    s.loggedIn = factory && DataBaseMgr(factory).IsLoggedIn() ? 1 : 0;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) && !front.IsNull()) {
        s.frontDocument = 1;
        s.databaseContext = factory && GetDocDbContext(factory, front) ? 1 : 0;
        IxUIDRefList items;
        ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
        s.selectedItems = items.GetCount();
        IxUIDRef page;
        s.currentPage = IxDocUtils::GetCurrentPage(page) == 1 && !page.IsNull() ? 1 : 0;
        // Host class and text range are read for a single item only. With two items selected they
        // stay 0, so the buttons that depend on them are off.
        if (s.selectedItems == 1 && items.GetAt(0)) {
            const IxUIDRef &item = *items.GetAt(0);
            s.itemWithHostClass = IxLayObjUtils::GetHostClass(item) ? 1 : 0;
            IxUIDRef story;
            int32_t length = 0;
            if (IxTextUtils::GetStoryOfFrame(item, story, s.textStart, s.textEnd, length) == 0 && !story.IsNull()) {
                s.textFrame = 1;
                // A text selection is where a table can go.
                s.tableSelectable = 1;
            } else {
                // The failed call was handed these two fields as outputs, so they are cleared:
                // offsets without a text frame would mean nothing.
                s.textStart = s.textEnd = 0;
            }
        }
        // Tests the lowest bit only, so tool kinds 3 give 1 and tool kinds 2 give 0.
        s.selectionTool = IxLayoutUtils::GetActiveToolKinds() & 1 ? 1 : 0;
        // The tables whose cells the user chose, as the table actions take them.
        IxUIDRefList tables;
        ZTDiscard(IxTableUtils::GetSelectedTables(tables), "1 only says the list is not empty");
        s.selectedTables = tables.GetCount();
    }
    // Looks at the palette's buffer, not at the document, so it stays 1 when another document
    // comes to the front or none is open.
    s.documentDefaults = m_defaults.IsEmpty() ? 0 : 1;
    return s;
}

// The copy button and the output field are always enabled. Whether the copy button can be seen is
// decided separately in UpdateStatusLine.
void PalDebug::UpdateControls() {
    m_buttons = ButtonsFor(m_category, m_option, m_item, ReadState());
    if (m_get)
        m_get->Enable(m_buttons.get);
    if (m_put)
        m_put->Enable(m_buttons.put);
    if (m_delete)
        m_delete->Enable(m_buttons.del);
    if (m_copy)
        m_copy->Enable(1);
    if (m_outputField)
        m_outputField->Enable(1);
}

// Lays the controls out for a new size: the buttons first, because their row gives x and y, then
// the lists beside them, the output field below and the status line last.
void PalDebug::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_categoryList || !m_optionList || !m_itemList || !m_outputField) {
        UpdateStatusLine();
        return;
    }
    ZTKeyArr buttons;
    if (buttons.Add(view_pal_debug::kImagebutton) != 0 || buttons.Add(view_pal_debug::kPutButton) != 0 ||
        buttons.Add(view_pal_debug::kDeleteButton) != 0)
        return;
    // The button row's right end sizes the lists beside it; the output field starts below the row.
    int32_t x = 0, y = 0;
    ZTDiscard(IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, x, y), "the buttons stay where they are");
    int32_t listTop = 0, listBottom = 0, listLeft = 0, unused = 0;
    m_categoryList->GetFrame(listLeft, listTop, unused, listBottom);
    // The 20 covers four gaps of 5. With width 500, x 180 and the first list starting at 185, w is
    // 100 and the lists run from 185 to 285, 290 to 390 and 395 to 495.
    const int32_t w = (width - x - 20) / 3;
    m_categoryList->SetFrame(listLeft, listTop, listLeft + w, listBottom);
    m_optionList->SetFrame(listLeft + w + 5, listTop, listLeft + 2 * w + 5, listBottom);
    // The right edge is tied to the palette's width instead of w, so this list takes up what the
    // division by 3 leaves over.
    m_itemList->SetFrame(listLeft + 2 * w + 10, listTop, width - 5, listBottom);
    int32_t outLeft = 0, outTop = 0, outRight = 0, outBottom = 0;
    m_outputField->GetFrame(outLeft, outTop, outRight, outBottom);
    if (outTop != y)
        m_outputField->MoveTo(outLeft, y);
    m_outputField->SetSize(width - outLeft, height - y - kOutputBottomGap);
    UpdateStatusLine();
}

void PalDebug::GetSizeLimits() {
    m_minWidth = 300;
    m_minHeight = 160;
    m_maxWidth = 2500;
    m_maxHeight = 2000;
}

// Blanks and hides everything first and fills in the text afterwards. An early return, for
// instance after a logout, therefore leaves no old connection on show and nothing for the copy
// button to take.
void PalDebug::UpdateStatusLine() {
    m_statusText.Empty();
    m_statusShown = 0;
    if (m_status) {
        m_status->SetText(m_statusText);
        m_status->Show(0);
    }
    if (m_copy)
        m_copy->Show(0);
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || !DataBaseMgr(factory).IsLoggedIn() || !PalCentralConfig::MayEditCentralConfig(&m_app))
        return;
    DataBaseMgr database(factory);
    ZTWString configuration, user, url, server;
    database.GetConfigurationName(configuration);
    database.GetUserName(user);
    database.GetDbUrl(url);
    ZTDiscard(GetServerVersion(&m_app, server), "without the server's version the line shows the client's alone");
    ZTWString serverPart;
    if (!server.IsEmpty())
        serverPart.Format(u" (%ls)", server.GetText());
    m_statusText.Format(u"%ls %ls%ls - %ls - %ls", configuration.GetText(), kProgramVersion, serverPart.GetText(),
                        user.GetText(), url.GetText());
    // Set before the controls are tested, so the text and this flag are right even when there is
    // no control to show them.
    m_statusShown = 1;
    if (!m_status || !m_copy)
        return;
    int32_t winWidth = 0, winHeight = 0;
    GetSize(winWidth, winHeight);
    int32_t copyWidth = 0, copyHeight = 0;
    m_copy->GetSize(copyWidth, copyHeight);
    m_status->SetText(m_statusText);
    m_status->MoveTo(4, winHeight - kStatusHeight);
    // The text ends where the copy button begins: in a window 400 wide with a button 16 wide it
    // runs from 4 to 364, and the button is placed at 400 - 16 - 20 = 364.
    m_status->SetSize(winWidth - copyWidth - 24, kStatusHeight);
    if (copyWidth > 0 && copyHeight > 0)
        m_copy->MoveTo(winWidth - copyWidth - 20, winHeight - copyHeight - 2);
    m_status->Show(1);
    m_copy->Show(1);
}

void PalDebug::CopyStatusLine() {
    const ZTString text = ZTWideToString(m_statusText, ZTCodePageWestern);
    // A null text becomes an empty string here, because a std::string must not be built from a
    // null pointer. The conversion is finished before the clipboard is opened, so the clipboard is
    // held only briefly.
    const std::string bytes(text.GetText() ? text.GetText() : "");
    if (!psys::OpenClipboard())
        return;
    // Emptied only once the text is taken: a refused text leaves what was there.
    if (psys::EmptyClipboard())
        ZTDiscard(psys::SetClipboardText(bytes), "the copy button reports nothing");
    // Reached whether or not emptying and setting worked: once opened, the clipboard must be
    // closed, or other programs cannot use it.
    psys::CloseClipboard();
}

// Turns the yes or no of the right into an error code, so a writing action can start its chain of
// rc checks with it.
int32_t PalDebug::CheckWriteRight() const {
    return PalCentralConfig::MayEditCentralConfig(&m_app) ? 0 : VESKNGERR_NO_PERMISSION;
}

// Restores the texts and then the three choices. It uses Choose rather than ChooseCategory so that
// no action runs: a stored category 20 would otherwise switch the language each time the settings
// are loaded.
void PalDebug::LoadSettings(ZTWConfig &config) {
    ZTDiscard(config.GetString("FileName", m_fileName, kDefaultFileName), "the default stays");
    ZTDiscard(config.GetString("Script", m_script, kDefaultScript), "the default stays");
    ZTDiscard(config.GetString("BloObjectArray", m_bloSample, kDefaultBloSample), "the default stays");
    ZTDiscard(config.GetString("StlObjectArray", m_stlSample, kDefaultStlSample), "the default stays");
    // A missing key ends the restore where the refill left the lists.
    const auto stored = [&config](const char *key, int32_t &out) {
        // Read as text first, because GetLong with its default 0 could not tell a missing key from
        // a stored 0, and 0 is a real key (kCatNone).
        ZTWString value;
        ZTDiscard(config.GetString(key, value, u""), "an absent key reads empty");
        if (value.IsEmpty())
            return false;
        ZTDiscard(config.GetLong(key, out, 0), "read above");
        return true;
    };
    int32_t key = 0;
    // Each list is filled before its key is looked up, and the next is filled only after that
    // choice. For stored keys 10 and 59, category 10 must be current before the option list can
    // offer 59.
    if (FillCategoryList() != 0 || !stored("Category", key))
        return;
    ZTDiscard(Choose(m_categoryList, m_categories, key, m_category), "a key not offered keeps the first entry");
    if (FillOptionList() != 0 || !stored("Option", key))
        return;
    ZTDiscard(Choose(m_optionList, m_options, key, m_option), "a key not offered keeps the first entry");
    if (FillItemList() != 0 || !stored("Item", key))
        return;
    ZTDiscard(Choose(m_itemList, m_items, key, m_item), "a key not offered keeps the first entry");
}

// The key names must stay the same as in LoadSettings. Each value is written on its own, so one
// failed write does not hold back the rest.
void PalDebug::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetString(ZTWString(u"FileName"), m_fileName), "settings are written as far as they go");
    ZTDiscard(config.SetString(ZTWString(u"Script"), m_script), "settings are written as far as they go");
    ZTDiscard(config.SetLong(ZTWString(u"Category"), m_category), "settings are written as far as they go");
    ZTDiscard(config.SetLong(ZTWString(u"Option"), m_option), "settings are written as far as they go");
    ZTDiscard(config.SetLong(ZTWString(u"Item"), m_item), "settings are written as far as they go");
    ZTDiscard(config.SetString(ZTWString(u"BloObjectArray"), m_bloSample), "settings are written as far as they go");
    ZTDiscard(config.SetString(ZTWString(u"StlObjectArray"), m_stlSample), "settings are written as far as they go");
}

// Answers 0 whatever the report says, so failed tests raise no alert box.
int32_t PalDebug::RunUnitTests() {
    SetOutput(RunUnitTestReport());
    return 0;
}
