// The debug palette's actions on the front document and the data model's statistics.
#include "modules/debug/PalDebug.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/LBArray2.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "base/io/file/ZTWPath.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include <cstdlib>
#include <cstring>
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace pal_debug_doc_actions {

// Two independent codes choose what runs: m_option picks the utility group, m_item the function
// within it, and the pressed widget decides between reading, writing and deleting. The two number
// ranges overlap, so a code has meaning in its own role alone: 12 is kLayObjUtilities as an option
// but kDeleteMasterSpreads as an item, and 10 is kDocUtilities as an option but kSetDirty as an
// item. Compare m_option with the group constants and m_item with the function constants; swapping
// them still compiles.
constexpr int32_t kDocUtilities = 10, kLayoutUtilities = 5, kSlugUtilities = 8, kMarkUtilities = 9, kTextUtilities = 7;
constexpr int32_t kInsertText = 30, kDeleteText = 31, kGetTextRect = 32;
constexpr int32_t kStoryUtilities = 14, kLayObjUtilities = 12;
constexpr int32_t kSpreadUtilities = 11, kDeleteMasterSpreads = 12;
constexpr int32_t kGetBoundRect = 28, kHasOverflow = 29, kGetBoxLayer = 19, kGetImagePath = 20, kGroupBoxes = 26;
constexpr int32_t kSetImagePath = 21, kInstallImage = 22, kRemoveBoxes = 25, kGetStoryBoxes = 27;
constexpr int32_t kPageUtilities = 6, kGetPageRange = 13, kSetPageRange = 14, kAddPageRange = 15, kGetPageData = 16,
                  kSetPageData = 17, kAddPage = 18;
constexpr int32_t kReadDocTemplate = 8, kReduceFileSize = 9, kSetDirty = 10, kSaveDocument = 11;
constexpr int32_t kStyleUtilities = 13, kSnapShotUtilities = 18, kXmlStoryUtilities = 15, kXmlLayObjUtilities = 16,
                  kXmlTabObjUtilities = 17;
// Language codes.
constexpr int32_t kGerman = 2, kEnglish = 3;

// A page item of the host: the host class query answers for graphic frames only, so a text
// frame is asked for apart.
bool IsHostItem(const IxUIDRef &item) {
    // Either answer is enough for unlinking a frame in RunItemCommand. Image loading and fitting
    // there ask GetHostClass alone, so a plain text frame does not pass for them.
    return IxLayObjUtils::GetHostClass(item) || IxLayObjUtils::IsTextFrame(item);
}

} // namespace pal_debug_doc_actions

using namespace pal_debug_doc_actions;

// Works as a chain of guards in which the first match returns, so a new case must stand before any
// broader test on the same option and widget. The result is that of the function run; 0 also
// covers every combination that matches nothing, so a caller cannot tell "done" from "nothing to
// do".
int32_t PalDebug::ExecuteUtilityFunction(int32_t widgetId) {
    // Only the buttons and the lists run a utility.
    if (widgetId != view_pal_debug::kImagebutton && widgetId != view_pal_debug::kPutButton &&
        widgetId != view_pal_debug::kDeleteButton && widgetId != view_pal_debug::kPopup &&
        widgetId != view_pal_debug::kOptionList && widgetId != view_pal_debug::kItemList)
        return 0;
    // The image button is the reading side: these functions write their answer to the output field
    // and leave the document as it is. A layout item without a reader falls through to the tests
    // below and ends at the final return.
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kImagebutton) {
        if (m_item == kGetBoundRect)
            return GetBoundRect();
        if (m_item == kHasOverflow)
            return HasOverflow();
        if (m_item == kGetBoxLayer || m_item == kGetImagePath)
            return ShowItemLayerOrImage();
    }
    // The layout functions behind the put button change the document, and each is bound to one
    // item code, so pressing the button with a reading item such as kGetBoundRect selected changes
    // nothing.
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kGroupBoxes)
        return GroupBoxes();
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kSetImagePath)
        return SetImagePath();
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kInstallImage)
        return InstallImage();
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kRemoveBoxes)
        return RemoveSelectedBoxes();
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kItemSetVisible)
        return HideCurrentItems();
    if (m_option == kLayoutUtilities && widgetId == view_pal_debug::kPutButton && m_item == kItemLockBoxes)
        return LockSelectedBoxes();
    // Excluding the three buttons leaves the popup and the two lists, so this one is filled in as
    // soon as the choice changes, without a button press. The same test is named listChange
    // further down.
    if (m_option == kLayoutUtilities && m_item == kGetStoryBoxes && widgetId != view_pal_debug::kImagebutton &&
        widgetId != view_pal_debug::kPutButton && widgetId != view_pal_debug::kDeleteButton)
        return ShowStoryBoxes();
    // Get and set are accepted under either item of a pair. With kSetPageRange chosen, the image
    // button still fetches the current text, which the user can edit and send back with the put
    // button, without changing the list in between.
    if (m_option == kPageUtilities) {
        if (widgetId == view_pal_debug::kImagebutton && (m_item == kGetPageRange || m_item == kSetPageRange))
            return GetPageRange();
        if (widgetId == view_pal_debug::kPutButton && (m_item == kGetPageRange || m_item == kSetPageRange))
            return SetPageRange();
        if (widgetId == view_pal_debug::kImagebutton && (m_item == kGetPageData || m_item == kSetPageData))
            return GetPageData();
        if (widgetId == view_pal_debug::kPutButton && (m_item == kGetPageData || m_item == kSetPageData))
            return SetPageData();
        if (widgetId == view_pal_debug::kPutButton && m_item == kAddPageRange)
            return AddPageRange();
        if (widgetId == view_pal_debug::kPutButton && m_item == kAddPage)
            return AddPage();
    }
    // The document is looked up here because DeleteMasterSpreads takes it as an argument; the
    // palette's own methods look it up themselves. Having no front document counts as nothing to
    // do, not as an error.
    if (m_option == kSpreadUtilities && widgetId == view_pal_debug::kPutButton && m_item == kDeleteMasterSpreads) {
        IxUIDRef front;
        if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
            return 0;
        return IxPageUtils::DeleteMasterSpreads(front);
    }
    if (m_option == kDocUtilities && widgetId == view_pal_debug::kImagebutton && m_item == kReadDocTemplate)
        return ReadDocTemplate();
    if (m_option == kDocUtilities && widgetId == view_pal_debug::kPutButton && m_item == kReadDocTemplate)
        return PutDocTemplate();
    if (m_option == kDocUtilities && widgetId == view_pal_debug::kImagebutton && m_item == kReduceFileSize)
        return ReduceDocFileSize();
    // The item is not tested: for this option the put button reads the styles whichever entry of
    // the item list is chosen.
    if (m_option == kStyleUtilities && widgetId == view_pal_debug::kPutButton)
        return ReadStyles();
    // The put button with kReadDocTemplate has already returned above, so these two items are what
    // remains of the document group for this button.
    if (m_option == kDocUtilities && widgetId == view_pal_debug::kPutButton) {
        if (m_item == kSetDirty)
            return SetDirty();
        if (m_item == kSaveDocument)
            return SaveFrontDocument();
    }
    // The slug and mark utilities dump on any list change; the option is their class id, which
    // names no kind, so only the items' lines (the story's line) are written.
    if (m_option == kTextUtilities && widgetId == view_pal_debug::kDeleteButton && m_item == kDeleteText)
        return DeleteText();
    if (m_option == kTextUtilities && widgetId == view_pal_debug::kPutButton && m_item == kInsertText)
        return InsertText();
    // From here on most groups ignore m_item and let the button alone decide: image button to read
    // or export, put button to insert or import, delete button to remove.
    if (m_option == kLayObjUtilities && widgetId == view_pal_debug::kImagebutton)
        return ReadLayObj();
    if (m_option == kLayObjUtilities && widgetId == view_pal_debug::kPutButton)
        return PutLayObjIntoDoc();
    if (m_option == kLayObjUtilities && widgetId == view_pal_debug::kDeleteButton)
        return DeleteLayObjIntoDoc();
    if (m_option == kSnapShotUtilities && widgetId == view_pal_debug::kImagebutton)
        return TakeSnapshot();
    if (m_option == kXmlStoryUtilities && widgetId == view_pal_debug::kImagebutton)
        return ExportStoryXml();
    if (m_option == kXmlStoryUtilities && widgetId == view_pal_debug::kPutButton)
        return ImportStory();
    if (m_option == kXmlLayObjUtilities && widgetId == view_pal_debug::kImagebutton)
        return ExportLayObjXml();
    if (m_option == kXmlLayObjUtilities && widgetId == view_pal_debug::kPutButton)
        return ImportLayObj();
    if (m_option == kXmlTabObjUtilities && widgetId == view_pal_debug::kImagebutton)
        return ExportTableXml();
    if (m_option == kXmlTabObjUtilities && widgetId == view_pal_debug::kPutButton)
        return ImportTable();
    if (m_option == kXmlTabObjUtilities && widgetId == view_pal_debug::kDeleteButton)
        return DeleteSelectedTable();
    // Deleting in the layout object XML group is the same operation as kRemoveBoxes in the layout
    // group, so a change to RemoveSelectedBoxes affects both entries.
    if (m_option == kXmlLayObjUtilities && widgetId == view_pal_debug::kDeleteButton)
        return RemoveSelectedBoxes();
    if (m_option == kStoryUtilities && widgetId == view_pal_debug::kImagebutton)
        return ReadStory();
    if (m_option == kStoryUtilities && widgetId == view_pal_debug::kPutButton)
        return PutStoryIntoDoc();
    if (m_option == kStoryUtilities && widgetId == view_pal_debug::kDeleteButton)
        return DeleteFromStory();
    if (m_option == kTextUtilities && widgetId == view_pal_debug::kImagebutton && m_item == kGetTextRect)
        return GetTextRect();
    // One method serves both buttons; its argument is 1 for the delete button and 0 for the put
    // button.
    if (m_option == kSlugUtilities &&
        (widgetId == view_pal_debug::kPutButton || widgetId == view_pal_debug::kDeleteButton))
        return SetSlug(widgetId == view_pal_debug::kDeleteButton ? 1 : 0);
    if (m_option == kMarkUtilities && widgetId == view_pal_debug::kPutButton)
        return SetMark();
    if (m_option == kMarkUtilities && widgetId == view_pal_debug::kDeleteButton)
        return DeleteMark();
    // The first test of the method let six widgets through and three of them are excluded here, so
    // this is true for the popup, the option list and the item list. A widget added to that first
    // test would count as a list change unless it is excluded here too.
    const bool listChange = widgetId != view_pal_debug::kImagebutton && widgetId != view_pal_debug::kPutButton &&
                            widgetId != view_pal_debug::kDeleteButton;
    if (m_option == kSlugUtilities && listChange)
        return DumpSlugs();
    if (m_option == kMarkUtilities && listChange)
        return DumpMarks();
    // The other utility functions are not part of this palette yet: they run nothing.
    return 0;
}

// Needs a front document and reports 0 in either case; the output field is left alone.
int32_t PalDebug::SetDirty() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    // Marks the document modified, as the item says (not the cleared state).
    IxDocUtils::SetModified(front, 1);
    return 0;
}

// Works on a file chosen in a dialog, not on the front document. Cancelling, or choosing a path of
// another kind, clears the output and counts as success.
int32_t PalDebug::ReduceDocFileSize() {
    ZTWPath path;
    if (IxFileUtils::ChooseFileToOpen(path, 1) != 0 || path.GetKind() != 2) {
        SetOutput(ZTWString());
        return 0;
    }
    int32_t before = 0, after = 0;
    // On failure the code is passed on before anything is written, so the output keeps its former
    // text. The two sizes are filled by the call and are meaningful on success alone.
    if (const int32_t rc = IxDocUtils::ReduceFileSize(path, before, after))
        return rc;
    ZTWString text;
    text.Format(u"Document file size old: %d, new %d", static_cast<int>(before), static_cast<int>(after));
    SetOutput(text);
    return 0;
}

// Refreshes the two style lists the palette holds as members; the second argument of
// ReadTextStyles, 1 or 0, selects paragraph or character styles.
int32_t PalDebug::ReadStyles() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    // The character styles are read only if the paragraph styles succeeded, so after a failure in
    // the first call m_characterStyles still holds what it held before. The output is cleared in
    // both cases and the first failing code is returned.
    int32_t rc = IxStyleUtils::ReadTextStyles(front, 1, m_paragraphStyles);
    if (rc == 0)
        rc = IxStyleUtils::ReadTextStyles(front, 0, m_characterStyles);
    SetOutput(ZTWString());
    return rc;
}

int32_t PalDebug::SaveFrontDocument() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    // Writes the document's file: for a user with the right only, and the save's own result.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    return IxDocUtils::SaveDocument(front);
}

// The option code is handed to the factory as the choice of statistics. Without a factory, or
// while its database is not logged in, the text stays empty and the output is cleared, so figures
// from an earlier session do not remain on display.
int32_t PalDebug::ShowFactoryStatistics() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    ZTWString text;
    if (factory && DataBaseMgr(factory).IsLoggedIn())
        ZTDiscard(factory->GetStatisticsText(m_option, text), "always 0");
    SetOutput(text);
    return 0;
}

// Toggles between the two languages in the stored settings and in the running context. Both must
// change together, otherwise the settings and the session would disagree on the current language.
int32_t PalDebug::ChangeLanguage() {
    ModConfigPtr config;
    ModContextPtr context;
    if (!config || !context)
        return 0;
    ConfigData *settings = config->LoadSettings(m_app.GetConfig(), m_app.GetDatabaseConfig());
    if (!settings)
        return 0;
    LanguageContext language;
    // The present language is fetched first so that the fields not assigned below go back to the
    // context as they came.
    context->GetLanguage(language);
    // Any value other than English leads to English: 3 becomes 2, 2 becomes 3, and an unset 0
    // becomes 3 as well.
    const int32_t next = settings->FieldLanguage == kEnglish ? kGerman : kEnglish;
    settings->FieldLanguage = next;
    settings->FieldLanguageSet = 1;
    language.m_contentLanguage.lankeyi = next;
    language.m_languageCode = next;
    // The context posts its language message when this is a change; its receiver applies it.
    context->SetLanguage(language);
    return 0;
}

// Reads a layer list in one of three spellings. "(A,B)" and "A,B" give the names A and B with hide
// 0; "-(A,B)" gives the same names with hide 1. Both results are reset first, so blank input
// yields no names and hide 0. A nonzero return comes from splitting or storing the names, and
// names may then be incomplete.
int32_t PalDebug::ParseLayerList(const ZTWString &text, int32_t &hide, ZTWStrArr &names) {
    names.SetSize(0);
    hide = 0;
    ZTWString list = text;
    list.TrimLeft();
    list.TrimRight();
    if (list.IsEmpty())
        return 0;
    // The minus sign counts only together with the parenthesis: "-A" is a layer called "-A", to be
    // shown. This test has to come before the one for a plain parenthesis, and both characters are
    // removed at once.
    if (list.CompareN(u"-(", 2) == 0) {
        hide = 1;
        list.Delete(0, 2);
    } else if (list.GetAt(0) == u'(') {
        list.Delete(0, 1);
    }
    // The closing parenthesis is optional, so "(A" and "(A)" read alike. The length is tested
    // first because the list may have become empty, as with the input "(".
    if (list.GetLength() > 0 && list.GetAt(list.GetLength() - 1) == u')')
        list.Delete(list.GetLength() - 1, 1);
    // The second trim removes blanks that stood just inside the parentheses. For "-( )" nothing is
    // left and the method returns with hide 1 but no names, so callers must look at the name count
    // before acting on hide.
    list.TrimLeft();
    list.TrimRight();
    if (list.IsEmpty())
        return 0;
    ZTWStrArr parts;
    if (const int32_t rc = parts.Split(list, ',', 1, 0))
        return rc;
    // Empty parts are dropped, so "A,,B" gives two names and a trailing comma does no harm.
    for (int32_t i = 0; i < parts.GetCount(); ++i)
        if (!parts.GetAt(i).IsEmpty())
            if (const int32_t rc = names.Add(parts.GetAt(i)))
                return rc;
    return 0;
}

// Applies the list typed into the output field. A plain list states the complete visible set: with
// layers A, B and C, "(A)" hides B and C and shows A. A list with the minus sign touches just the
// layers it names: "-(A)" hides A and leaves B and C as they are.
int32_t PalDebug::ShowHideLayers() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    int32_t hide = 0;
    ZTWStrArr names;
    if (const int32_t rc = ParseLayerList(ReadOutput(), hide, names))
        return rc;
    // Without this return an empty field would count as "show none" and the loop below would hide
    // every layer of the document.
    if (names.GetCount() == 0)
        return 0;
    // A layer changes only when its visibility differs.
    const auto show = [&front](const ZTWString &name, int16_t visible) {
        const int32_t shown = IxDocUtils::IsLayerVisible(front, name) != 0 ? 1 : 0;
        // The visibility is reduced to 0 or 1 before the comparison, so any nonzero answer from
        // IsLayerVisible counts as visible.
        return shown == visible ? 0 : IxDocUtils::SetLayerVisible(front, name, visible);
    };
    // The layers not listed are hidden first, then the listed ones are shown. The first failure
    // ends the method, and the layers changed up to then stay changed.
    if (!hide) {
        LBArray2 layers;
        if (const int32_t rc = IxDocUtils::GetLayerNames(front, layers))
            return rc;
        for (int32_t i = 0; i < layers.GetCount(); ++i) {
            const ZTWString *name = layers.GetTextAt(i);
            if (name && names.Find(*name) < 0)
                if (const int32_t rc = show(*name, 0))
                    return rc;
        }
    }
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t rc = show(names.GetAt(i), hide ? 0 : 1))
            return rc;
    return 0;
}

// Runs the command the option list names, grouped by who does the work: methods of the palette,
// RunItemCommand for image and text frame commands, RunModuleCommand for the rest. A new option
// has to be entered in the right group here and also handled in the method it leads to, since
// RunItemCommand returns 0 for options it does not know.
int32_t PalDebug::ExecuteCommand() {
    switch (m_option) {
    case 0:
        return 0;
    case kOptPutLayObjIntoDoc:
        return PutBlobLayObjIntoDoc();
    case kOptShowHideLayers:
        return ShowHideLayers();
    case kOptPutTemplateIntoDoc:
        return PutCompTemplatesIntoDoc();
    case kOptUpdateCompsOrder:
        return UpdateSelectedCompsOrder();
    case kOptClearUndoHistory:
        return ClearFrontUndoHistory();
    case kOptCloseDocument: {
        IxUIDRef front;
        if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
            return 0;
        // Scheduled: the palette's own event still runs on the document when the put returns.
        return IxDocUtils::ScheduleCommand(front);
    }
    case kOptLoadImages:
    case kOptLoadImage:
    case kOptLinkTextBoxes:
    case kOptUnlinkTextBoxes:
    case kOptFitPictureBox:
        return RunItemCommand();
    case kOptSavePrepDoc:
    case kOptPutLogoIntoDoc:
    case kOptUpdateCopyTexts:
    case kOptUpdateAllFields:
    case kOptEnlargeOversetBoxes:
    case kOptImportPlaceholders:
    case kOptSaveComponent:
    case kOptPutCompIntoDoc:
    case kOptRepairObjects:
    case kOptRemoveObjects:
    case kOptUpdateComp:
    case kOptUpdateFields:
    case kOptSetColor2White:
    case kOptSaveColorFields:
        return RunModuleCommand();
    default:
        // Options outside the commands run nothing.
        return 0;
    }
}

// Answers "Yes" or "No" for exactly one selected item. Several items give a prompt and no item
// gives an empty output; all of these return 0.
int32_t PalDebug::HasOverflow() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    if (items.GetCount() > 1) {
        SetOutput(ZTWString(u"Please, select only one box!"));
        return 0;
    }
    // The null test protects the dereference below, since the list hands out pointers.
    if (items.GetCount() == 0 || !items.GetAt(0)) {
        SetOutput(ZTWString());
        return 0;
    }
    SetOutput(ZTWString(IxTextUtils::GetOverflowState(*items.GetAt(0), nullptr) != 0 ? u"Yes" : u"No"));
    return 0;
}

// With several items selected, the rectangle of the first one is shown. Width and height are
// derived from the edges: left 10 and right 110 give a width of 100.
int32_t PalDebug::GetBoundRect() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    // Without a selection the rectangle is all zeros.
    ZTRealRect bounds;
    if (items.GetCount() > 0 && items.GetAt(0))
        if (const int32_t rc = IxUIDRefUtils::GetBounds(*items.GetAt(0), bounds))
            return rc;
    ZTWString text;
    text.Format(u"Bounding rectangle(l,t,r,b): %f, %f, %f, %f\r\n Width: %f\r\n Height: %f", bounds.left, bounds.top,
                bounds.right, bounds.bottom, bounds.right - bounds.left, bounds.bottom - bounds.top);
    SetOutput(text);
    return 0;
}

// Handles the five options ExecuteCommand sends here. Loading all images needs no selection and is
// dealt with first; the others act on the selected items and quietly do nothing when their number
// or kind does not fit.
int32_t PalDebug::RunItemCommand() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    if (m_option == kOptLoadImages) {
        ModPictPtr pictures;
        if (!pictures)
            return 0;
        // The whole document, updated box by box; the load's own code is shown.
        LBArray2 errors;
        // The error list is local and ends with this method; the return code is what reaches the
        // caller.
        return pictures->LoadImages(front, errors, -1, 0, 0, 0);
    }
    IxUIDRefList items;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 1), "an unread selection is empty");
    const int32_t count = items.GetCount();
    switch (m_option) {
    case kOptLoadImage: {
        ModPictPtr pictures;
        if (!pictures)
            return 0;
        // The chosen item decides how the image is loaded: kItemFpo gives 3, kItemOriginal gives
        // 2, and any other item gives -1, which is a marker for this loop and sends the frame to
        // UpdateImage instead of LoadImage.
        const int32_t mode = m_item == kItemFpo ? 3 : m_item == kItemOriginal ? 2 : -1;
        for (int32_t i = 0; i < count; ++i) {
            const IxUIDRef &item = *items.GetAt(i);
            IxBldSlug slug;
            // Frames without an image slug are passed over, so a mixed selection can be used. A
            // load that fails, by contrast, ends the loop, and the items after it are not tried.
            if (!IxLayObjUtils::GetHostClass(item) || IxSlugUtils::GetSlug(item, slug) != 1)
                continue;
            const int32_t rc = mode == -1 ? pictures->UpdateImage(item, 1, 1, nullptr, 0, 0, nullptr)
                                          : pictures->LoadImage(item, mode, 0, 0);
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    case kOptLinkTextBoxes: {
        // Linking needs a direction, and the overflow supplies it: the frame whose text does not
        // fit becomes the start of the chain and the other receives the rest. If both overflow,
        // the first in the selection list is the start; if neither does, nothing is linked.
        if (count != 2)
            return 0;
        const IxUIDRef &first = *items.GetAt(0), &second = *items.GetAt(1);
        if (IxTextUtils::GetOverflowState(first, nullptr))
            return IxTextUtils::LinkFrames(first, second);
        if (IxTextUtils::GetOverflowState(second, nullptr))
            return IxTextUtils::LinkFrames(second, first);
        return 0;
    }
    case kOptUnlinkTextBoxes:
        if (count != 1 || !IsHostItem(*items.GetAt(0)))
            return 0;
        return IxTextUtils::UnlinkFrame(*items.GetAt(0));
    case kOptFitPictureBox:
        // The count is tested first, so GetAt(0) is not dereferenced on an empty selection.
        if (count != 1 || !IxLayObjUtils::GetHostClass(*items.GetAt(0)))
            return 0;
        // "<None>" is -1, which the host's fitting takes as no fitting.
        return IxLayObjUtils::FitImage(*items.GetAt(0), static_cast<uint32_t>(m_item));
    default:
        return 0;
    }
}

namespace pal_debug_doc_actions {

// The integer after the marker in the text (leading digits with an optional sign, 0 without
// any); false when the marker is absent.
bool NumberAfter(const ZTString &text, const char *marker, int32_t &value) {
    const uint16_t at = text.Find(marker);
    if (at == ZTString::npos)
        return false;
    // The number is expected directly behind the marker, which is why the markers passed in
    // include their colon and blank.
    const char *p = text.GetText() + at + std::strlen(marker);
    // The conversion stops at the first character that is not a digit: from "start: 3, end: 8" the
    // marker "start: " yields 3. A label with its number removed still counts as present and
    // yields 0.
    value = static_cast<int32_t>(std::strtol(p, nullptr, 10));
    return true;
}

// The document's spreads and the page's record.
int32_t ReadPageRecord(const IxUIDRef &front, const IxUIDRef &page, IxUIDRefList &spreads, IxLayObjInfo &info) {
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(front, spreads))
        return rc;
    return IxLayObjUtils::GetPageInfo(page, info);
}

// The page's record with the place of its spread in the document's spread list (-1 when absent).
int32_t PageRecordText(const IxUIDRef &front, const IxUIDRef &page, ZTWString &text) {
    IxUIDRefList spreads;
    IxLayObjInfo info;
    if (const int32_t rc = ReadPageRecord(front, page, spreads, info))
        return rc;
    int32_t spreadIndex = -1;
    // The spread is found by comparing references, and its place counts from 0, which is what
    // SetPageData expects back as SpreadIndex.
    for (int32_t i = 0; i < spreads.GetCount(); ++i)
        if (spreads.GetAt(i) && *spreads.GetAt(i) == info.GetSpread())
            spreadIndex = i;
    // This text is also an input format: SetPageData looks for the same five labels, including
    // colon and blank. Rename one here without changing it there and the edited text is no longer
    // accepted.
    text.Format(u"PagePos: %d, PageIndex: %d, PageNum: %d, PageSectionNum: %d, SpreadIndex: %d",
                static_cast<int>(info.GetPagePos()), static_cast<int>(info.GetPageIndex()),
                static_cast<int>(info.GetPageNum()), static_cast<int>(info.GetSecPgNum()),
                static_cast<int>(spreadIndex));
    return 0;
}

// Shared by reading and writing the range. ChangePageRange searches for "start: " and "end: " in
// this wording, so the labels must stay in step with it.
ZTWString RangeText(int32_t first, int32_t last) {
    ZTWString text;
    text.Format(u"Document start: %d, end: %d", static_cast<int>(first), static_cast<int>(last));
    return text;
}

} // namespace pal_debug_doc_actions

// Shows the first and last page number in the form that can be edited and sent back. Without a
// document the output is cleared; if reading the numbers fails, the old text stays.
int32_t PalDebug::GetPageRange() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull()) {
        SetOutput(ZTWString());
        return 0;
    }
    int32_t first = 0, last = 0;
    if (const int32_t rc = IxPageUtils::GetPageNumbers(front, first, last))
        return rc;
    SetOutput(RangeText(first, last));
    return 0;
}

// Common body of SetPageRange and AddPageRange, which differ in the function they pass. It takes
// both numbers from the output field, runs the change and shows the numbers the document then has.
// With "Document start: 1, end: 12" in the field, change receives 1 and 12.
int32_t PalDebug::ChangePageRange(int32_t (*change)(const IxUIDRef &, int32_t, int32_t, const IxUIDRef &)) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    const ZTString text = ZTWideToString(ReadOutput(), ZTCodePageWestern);
    int32_t first = 0, last = 0;
    // Both labels must be there; if either is missing nothing is changed and the text is left for
    // the user to correct.
    if (!NumberAfter(text, "start: ", first) || !NumberAfter(text, "end: ", last))
        return 0;
    // Of the document's top-level objects only a master spread can base the pages added: the
    // first, as for the host's own new pages. A page spread there would become their master.
    IxUIDRefList masters;
    if (const int32_t rc = IxUIDRefUtils::GetMasterSpreads(front, masters))
        return rc;
    // A document without master spreads gives a null reference, and the change is still called
    // with it.
    const IxUIDRef master = masters.GetCount() > 0 && masters.GetAt(0) ? *masters.GetAt(0) : IxUIDRef();
    if (const int32_t rc = change(front, first, last, master))
        return rc;
    // The numbers are read back into the same variables, so the field shows the result and not
    // merely what was typed.
    if (const int32_t rc = IxPageUtils::GetPageNumbers(front, first, last))
        return rc;
    SetOutput(RangeText(first, last));
    return 0;
}

int32_t PalDebug::SetPageRange() { return ChangePageRange(&IxPageUtils::SetPageRange); }

int32_t PalDebug::AddPageRange() { return ChangePageRange(&IxPageUtils::CreateSpreadPages); }

// Counterpart of GetPageData: parses the edited record from the output field and moves the current
// page accordingly.
int32_t PalDebug::SetPageData() {
    IxUIDRef front, page;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !IxDocUtils::GetCurrentPage(page) ||
        page.IsNull())
        return 0;
    IxUIDRefList spreads;
    IxLayObjInfo info;
    // The present record is the starting point, so whatever the five setters below do not touch
    // keeps its value. The spread list is fetched along with it to turn the typed index back into
    // a spread.
    if (const int32_t rc = ReadPageRecord(front, page, spreads, info))
        return rc;
    const ZTString text = ZTWideToString(ReadOutput(), ZTCodePageWestern);
    int32_t position = 0, index = 0, number = 0, sectionNumber = 0, spreadIndex = 0;
    // All five labels are required. A text with one missing moves nothing, so a half-deleted
    // record cannot send the page to position 0 by default.
    if (!NumberAfter(text, "PagePos: ", position) || !NumberAfter(text, "PageIndex: ", index) ||
        !NumberAfter(text, "PageNum: ", number) || !NumberAfter(text, "PageSectionNum: ", sectionNumber) ||
        !NumberAfter(text, "SpreadIndex: ", spreadIndex))
        return 0;
    info.SetPagePos(static_cast<int16_t>(position));
    info.SetPageIndex(index);
    info.SetPageNum(number);
    info.SetSecPgNum(static_cast<int16_t>(sectionNumber));
    // An index outside the list selects no spread. That includes -1, which PageRecordText prints
    // when it did not find the page's spread, so the record then gets a null reference.
    const IxUIDRef *spread = spreadIndex >= 0 && spreadIndex < spreads.GetCount() ? spreads.GetAt(spreadIndex) : nullptr;
    info.SetSpread(spread ? *spread : IxUIDRef());
    if (const int32_t rc = IxPageUtils::MovePage(page, info))
        return rc;
    // The page written, read back: the view may show another page once it has moved.
    ZTWString shown;
    if (const int32_t rc = PageRecordText(front, page, shown))
        return rc;
    SetOutput(shown);
    return 0;
}

int32_t PalDebug::AddPage() {
    ModDokuUIPtr documents;
    if (!documents)
        return 0;
    int32_t ok = 0;
    // The flag is required by the call and not evaluated here; the return code is the result. If
    // the module pointer is empty, nothing is added.
    return documents->AddAutopopulationPages(ok);
}

// Shows the record of the page in view, in the form SetPageData reads. Without a document or a
// current page the output is cleared.
int32_t PalDebug::GetPageData() {
    IxUIDRef front, page;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !IxDocUtils::GetCurrentPage(page) ||
        page.IsNull()) {
        SetOutput(ZTWString());
        return 0;
    }
    ZTWString text;
    if (const int32_t rc = PageRecordText(front, page, text))
        return rc;
    SetOutput(text);
    return 0;
}

// Serves two items: for kGetBoxLayer the layer's name, otherwise the path of the linked image.
// Anything but exactly one selected item clears the output.
int32_t PalDebug::ShowItemLayerOrImage() {
    IxUIDRefList items;
    ZTWString text;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    if (items.GetCount() == 1 && items.GetAt(0)) {
        const IxUIDRef &item = *items.GetAt(0);
        if (m_item == kGetBoxLayer) {
            IxUIDRef layer;
            ZTDiscard(IxLayObjUtils::GetItemLayer(item, layer, text), "an item without a layer shows nothing");
        } else if (IxLayObjUtils::GetHostClass(item)) {
            if (const int32_t rc = IxLayObjUtils::GetLinkedFilePath(item, text)) {
                // The output is cleared before the code is returned, so the path of an earlier
                // item is not taken for this one's.
                SetOutput(ZTWString());
                return rc;
            }
        }
    }
    SetOutput(text);
    return 0;
}

int32_t PalDebug::GroupBoxes() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    // A group needs at least two items; fewer count as nothing to do.
    if (items.GetCount() < 2)
        return 0;
    IxUIDRef group;
    return IxLayObjUtils::GroupItems(items, &group);
}

// Shows the rectangle of the text in the one selected frame, once in pasteboard coordinates and
// once relative to its spread.
int32_t PalDebug::GetTextRect() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    // The order matters: the count and the pointer are checked before the item is dereferenced for
    // its story. A frame without a story ends here with an empty output.
    if (items.GetCount() != 1 || !items.GetAt(0) ||
        IxTextUtils::GetStoryOfFrame(*items.GetAt(0), story, start, end, length) != 0 || story.IsNull()) {
        SetOutput(ZTWString());
        return 0;
    }
    const IxUIDRef &item = *items.GetAt(0);
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, place))
        return rc;
    ZTRealRect spread;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(place.GetSpread(), spread))
        return rc;
    ZTRealRect text;
    // The range is passed as start and length, hence end - start: a frame holding characters 40 to
    // 100 asks for 60 from 40.
    ZTDiscard(IxTextUtils::GetTextBounds(story, start, end - start, text), "an uncomposed range has no rectangle");
    const double width = text.right - text.left, height = text.bottom - text.top;
    // Subtracting the spread's corner moves the origin to the spread: text at 120 on a spread
    // starting at 100 lies at 20. Right and bottom follow by adding the unchanged width and
    // height.
    const double left = text.left - spread.left, top = text.top - spread.top;
    ZTWString out;
    out.Format(u"Text from %d to %d pasteboard rectangle (l,t,r,b): %f, %f, %f, %f\r\n spread rectangle (l,t,r,b): "
               u"%f, %f, %f, %f\r\n Width: %f\r\n Height: %f\r\n",
               static_cast<int>(start), static_cast<int>(end), text.left, text.top, text.right, text.bottom, left, top,
               left + width, top + height, width, height);
    SetOutput(out);
    return 0;
}
