/*
 * Drives the text-limit palette: module settings and the selected item's definition become enabled
 * buttons, filled popups and edits, and the user's choices become changes to the frame.
 * LoadLimitSettings sets the palette-wide state, OnDocumentActivated the state per document, and
 * OnSelectionChanged the definition, style lists and geometry of one item. OnTextSelectionChanged
 * builds on those lists, so it loads the frame's own first, and it may restyle text whose style is
 * not allowed. UpdateControls derives what is enabled from these members alone, so it has to run
 * after they change. OnControlEvent leads to the Apply methods and shows the error they return.
 */
#include "modules/textlimits/PalLimitText.h"

#include "app/contracts/IModLimit.h"
#include "app/core/ModLimitPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxLimitUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"

#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>

namespace pal_limit_text {

// The index is the button number. Entry 0 belongs to the plain button and has no bit, so a mask
// test on it matches nothing.
constexpr int32_t kFaceBits[PalLimitText::kFaceButtons] = {0,     0x2,   0x1,   0x4,  0x1000, 0x200, 0x8,
                                                           0x10,  0x400, 0x800, 0x20, 0x40,   0x100};
// The face buttons are reached as PlainFace + n in kFaceBits' order, the labels as ParagraphStyleLabel + i.
static_assert(PalLimitText::kFaceButtons == 13 &&
              view_pal_limit_text::kBoldFace == view_pal_limit_text::kPlainFace + 1 &&
              view_pal_limit_text::kUnderlineFace == view_pal_limit_text::kPlainFace + 3 &&
              view_pal_limit_text::kSuperiorFace == view_pal_limit_text::kPlainFace + 12 &&
              view_pal_limit_text::kColumnsLabel == view_pal_limit_text::kParagraphStyleLabel + 9);
constexpr int32_t kToolIcons[2] = {20855, 20860};
constexpr int32_t kFaceIconBase = 20865;
constexpr int32_t kNoneText = 0x60006;
constexpr int32_t kNoSpecialFontText = 0x6038F;
constexpr int32_t kFontText = 0xFD0005;
constexpr int32_t kLabelTexts[PalLimitText::kLabels] = {0xFD0003, 0xFD0004, 0xFD0005, 0xFD0006, 0xFD0007,
                                                        0xFD0008, 0xFD0009, 0xFD000A, 0xFD000B, 0xFD000C};
constexpr int32_t kEditIds[6] = {view_pal_limit_text::kEditX,     view_pal_limit_text::kEditY,
                                 view_pal_limit_text::kEditW,     view_pal_limit_text::kEditH,
                                 view_pal_limit_text::kEditAngle, view_pal_limit_text::kEditColumns};
// Indexes both m_edits and kEditIds, so the two orders must agree: ApplyFrameBounds reads
// m_edits[kW] and expects the control made with kEditW.
enum Edit { kX, kY, kW, kH, kAngle, kColumns };
constexpr int16_t kCopyTextBox = 4;
constexpr int16_t kLimitTool = 2;
// The angle's suffix as its single byte through code page 0.
constexpr uint8_t kAngleSuffix = 0xA1;

// The 8-bit form of an edit's text that the scanf conversion reads.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        // The '?' ends a number for sscanf, so "12" followed by a unit above 0xFF still reads as
        // 12.
        const char16_t unit = text.GetAt(i);
        out.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
    }
    return out;
}

// Reads the leading number and ignores what follows, so "12.500 pt" gives 12.5. A missing edit, an
// empty text or one that starts with no number returns false, and value keeps what the caller put
// there.
bool ParseDouble(IxEdit *edit, double &value) {
    if (!edit)
        return false;
    ZTWString text;
    edit->GetText(text);
    return std::sscanf(Narrow(text).c_str(), "%lf", &value) == 1;
}

// The font face flags of the host (1 bold, 2 italic) as the limit face bits (B 0x2, I 0x1).
int32_t FaceMaskOf(int16_t flags) {
    // The two bits swap places: flags 1 gives 0x2, flags 2 gives 0x1, and flags 3 gives 0x3.
    return ((flags & 1) ? 0x2 : 0) | ((flags & 2) ? 0x1 : 0);
}

} // namespace pal_limit_text

using namespace pal_limit_text;

PalLimitText::PalLimitText(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalLimitText::~PalLimitText() = default;

// An index outside 0 to 12 gives 0, the same as the plain button, so callers cannot tell the two
// apart by the result.
int32_t PalLimitText::FaceBit(int32_t button) {
    return button >= 0 && button < kFaceButtons ? kFaceBits[button] : 0;
}

// Looked up on every call instead of being kept, so each caller tests the result for null before
// using it.
IModLimit *PalLimitText::Module() const {
    return ModLimitPtr().Get();
}

// Works in two passes: all controls are made first, then all are attached. Each step runs only
// while made is true, so the first failed allocation skips the rest.
void PalLimitText::CreateControls() {
    bool made = true;
    for (int32_t i = 0; i < 2 && made; ++i)
        made = (m_tools[i] = new (std::nothrow) IxImageButton(
                    this, i == 0 ? view_pal_limit_text::kLimitToolButton : view_pal_limit_text::kSecondToolButton, -1,
                    -1));
    for (int32_t i = 0; i < kFaceButtons && made; ++i)
        made = (m_faces[i] = new (std::nothrow) IxImageButton(this, view_pal_limit_text::kPlainFace + i, -1, -1));
    made = made && (m_paraPopup = new (std::nothrow) IxPopup(this, view_pal_limit_text::kParagraphStyle));
    made = made && (m_charPopup = new (std::nothrow) IxPopup(this, view_pal_limit_text::kCharacterStyle));
    made =
        made && (m_fontDisplay = new (std::nothrow) IxStaticText(this, view_pal_limit_text::kFontDisplay, kFontText));
    made = made && (m_fontPopup = new (std::nothrow) IxPopup(this, view_pal_limit_text::kSpecialFont));
    for (int32_t i = 0; i < 6 && made; ++i)
        made = (m_edits[i] = new (std::nothrow) IxEdit(this, kEditIds[i], 0));
    for (int32_t i = 0; i < kLabels && made; ++i)
        made = (m_labels[i] = new (std::nothrow)
                    IxStaticText(this, view_pal_limit_text::kParagraphStyleLabel + i, kLabelTexts[i]));
    // Nothing is attached unless every control exists; the attaching loop below calls through the
    // pointers without testing them.
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    std::vector<IxControl *> controls{m_tools[0], m_tools[1]};
    controls.insert(controls.end(), std::begin(m_faces), std::end(m_faces));
    controls.insert(controls.end(), {m_paraPopup, m_charPopup, m_fontDisplay, m_fontPopup});
    controls.insert(controls.end(), std::begin(m_edits), std::end(m_edits));
    controls.insert(controls.end(), std::begin(m_labels), std::end(m_labels));
    int32_t rc = 0;
    // The first failure stops the attaching, so the alert shows that error and the later controls
    // stay unattached.
    for (IxControl *control : controls)
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalLimitText::InitControls() {
    for (int32_t i = 0; i < 2; ++i)
        if (m_tools[i])
            m_tools[i]->SetValue(kToolIcons[i]);
    for (int32_t n = 0; n < kFaceButtons; ++n) {
        // The icons lie five ids apart: button 3 takes 20865 + 5 * 3 = 20880. A button whose
        // bitmap is missing or empty gets no icon.
        const int32_t icon = kFaceIconBase + 5 * n;
        const ZTBitMapRef *bitmap = m_bitmaps.Get(icon);
        if (m_faces[n] && bitmap && !bitmap->IsEmpty())
            m_faces[n]->SetValue(icon);
    }
}

// Minimum and maximum are equal, which fixes the palette at 680 by 55.
void PalLimitText::GetSizeLimits() {
    m_minWidth = 680;
    m_minHeight = 55;
    m_maxWidth = 680;
    m_maxHeight = 55;
}

// Computes every enabled state anew from the members and changes none of them, so it can be called
// repeatedly. The tools follow the document alone; the faces and popups need a definition for the
// item as well.
void PalLimitText::UpdateControls() {
    const int32_t limited = limitOn && hasDefinition;
    for (IxImageButton *tool : m_tools)
        if (tool)
            tool->Enable(docLimitActive);
    // A face is off when its bit is forbidden: a mask of 0x3 disables buttons 1 (0x2) and 2 (0x1)
    // and leaves button 3 (0x4) on.
    for (int32_t n = 0; n < kFaceButtons; ++n)
        if (m_faces[n])
            m_faces[n]->Enable(limited && (n == 0 || (FaceBit(n) & forbiddenMask) == 0));
    if (m_paraPopup)
        m_paraPopup->Enable(limited && paraStyles.GetCount() > 0);
    if (m_charPopup)
        m_charPopup->Enable(limited && charStyles.GetCount() > 0);
    if (m_fontPopup)
        m_fontPopup->Enable(limited && specialFonts.GetCount() > 0);
    // The edits need the right to edit but no definition, so the geometry of an item without one
    // can still be changed.
    for (IxEdit *edit : m_edits)
        if (edit)
            edit->Enable(limitOn && mayEdit);
}

// Keeps the application for LoadDefinitionForItem, then copies the module's settings. Without the
// module the earlier settings stay. If a font cannot be added, the method returns before the popup
// and the controls are brought up to date.
int32_t PalLimitText::LoadLimitSettings(IModuleApp *app) {
    m_settingsApp = app;
    if (const IModLimit *module = Module()) {
        limitOn = module->GetUseLimitText();
        forbiddenMask = module->GetForbiddenFaceMask();
        ZTDiscard(specialFonts.Reset(0), "refilled below");
        if (const LBArray2 *fonts = module->GetSpecialFontList())
            for (int32_t i = 0; i < fonts->GetCount(); ++i)
                if (const int32_t rc = specialFonts.Add(*fonts->GetTextAt(i), fonts->GetKeyAt(i)))
                    return rc;
    }
    FillSpecialFonts();
    UpdateControls();
    return 0;
}

// Only the two flags are cleared; no control is touched here. With limitOn at 0 the next
// UpdateControls disables the faces, the popups and the edits.
int32_t PalLimitText::ClearLimitSettings() {
    limitOn = 0;
    hasDefinition = 0;
    return 0;
}

// The popup gets specialFonts in its sorted order, because OnControlEvent uses the popup's index
// directly in that list.
void PalLimitText::FillSpecialFonts() {
    int32_t rc = 0;
    if (specialFonts.GetCount() > 0) {
        // Added only beside real fonts: an empty list must keep a count of 0, by which
        // UpdateControls disables the popup. Sorting can move this entry anywhere, so it is
        // recognised by its key and not by its position.
        rc = specialFonts.Add(TextOf(kNoSpecialFontText), kNoSpecialFontKey);
        if (rc == 0)
            rc = specialFonts.SortByText(1);
    }
    if (m_fontPopup) {
        m_fontPopup->SetItems(specialFonts, 0);
        if (specialFonts.GetCount() > 0)
            m_fontPopup->Show(1);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// The definition belongs to an item of the document left behind, so it is dropped and the item
// controls stay disabled until a selection change loads another.
int32_t PalLimitText::OnDocumentActivated(const IxUIDRef &document) {
    if (IModLimit *module = Module()) {
        docLimitActive = module->IsLimitActive(document);
        hasDefinition = mayEdit = 0;
        ZTDiscard(definition.Clear(), "an empty definition");
    }
    UpdateControls();
    return 0;
}

void PalLimitText::EmptyEdits() {
    for (IxEdit *edit : m_edits)
        if (edit)
            edit->SetText(ZTWString());
}

// Does its work only while the palette is shown and the document's limit is active. The definition
// has to be loaded before FillParagraphStyles, which reads the style names from it.
int32_t PalLimitText::OnSelectionChanged(const IxUIDRef &item) {
    int32_t rc = 0;
    if (IsShown() && docLimitActive == 1) {
        currentItem = item;
        IxUIDRef front;
        IModLimit *module = Module();
        if (item.IsNull() || !IxDocUtils::GetFrontDocument(front) || front.IsNull()) {
            // The style lists keep their entries here; hasDefinition at 0 is what disables their
            // popups.
            hasDefinition = mayEdit = 0;
            ZTDiscard(definition.Clear(), "an empty definition");
            EmptyEdits();
        } else {
            mayEdit = module ? module->MayEditItems(front, item) : 0;
            hasDefinition = LoadDefinitionForItem(front, item);
            FillParagraphStyles();
            if (mayEdit)
                rc = ShowGeometry(item);
            else
                EmptyEdits();
        }
    }
    // Also runs when the document has no active limit or the geometry could not be read, so the
    // enabled states match the members in those cases too.
    if (IsShown())
        UpdateControls();
    return rc;
}

// Fills the six edits from the item. If its bounds cannot be read, the error is returned and the
// edits keep their old text.
int32_t PalLimitText::ShowGeometry(const IxUIDRef &item) {
    ZTRealRect bounds;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(item, bounds))
        return rc;
    // On its page: the page's corner is the origin.
    IxLayObjInfo info;
    ZTRealRect page;
    // With the page's left edge at 100, an item at 136 shows X as 36.000 pt. When no page or no
    // page bounds are found, the values stay relative to the original origin.
    if (IxPageUtils::GetItemPageInfo(item, 0, info, 1) == 0 && !info.GetPage().IsNull() &&
        IxUIDRefUtils::GetBounds(info.GetPage(), page) == 0)
        bounds.Offset(-page.left, -page.top);
    const auto put = [this](int32_t edit, const ZTWString &text) {
        if (m_edits[edit])
            m_edits[edit]->SetText(text);
    };
    put(kX, ZTWStringFromDouble(bounds.left, "%.3f pt", 0));
    put(kY, ZTWStringFromDouble(bounds.top, "%.3f pt", 0));
    put(kW, ZTWStringFromDouble(bounds.right - bounds.left, "%.3f pt", 0));
    put(kH, ZTWStringFromDouble(bounds.bottom - bounds.top, "%.3f pt", 0));
    ZTWString angle = ZTWStringFromDouble(IxLayObjUtils::GetRotation(item), "%.1f", 0);
    angle.AppendByte(kAngleSuffix, 0);
    put(kAngle, angle);
    // An item that is no text frame gets an empty field, which ApplyColumns then ignores because
    // it holds no number.
    put(kColumns, IxLayObjUtils::IsTextFrame(item) ? ZTWStringFromLong(IxTextUtils::GetColumnCount(item)) : ZTWString());
    return 0;
}

// Returns 1 only when a non-empty definition was read for a text frame that carries a component
// slug. The member is cleared first, so every early return leaves it empty and not filled with the
// previous item's styles.
int32_t PalLimitText::LoadDefinitionForItem(const IxUIDRef &document, const IxUIDRef &item) {
    ZTDiscard(definition.Clear(), "read again below");
    IModLimit *module = Module();
    KomSlug slug;
    if (!module || !module->GetUseLimitText() || !IxLayObjUtils::IsTextFrame(item) ||
        IxSlugUtils::GetSlug(item, slug) != 1)
        return 0;
    int32_t templateKey = slug.kypkey;
    // For this type the slug's own key is not used. The key comes from the component named by the
    // first mark in the frame's story, and without such a component it stays 0 and no definition
    // is read.
    if (slug.komtype == kCopyTextBox) {
        templateKey = 0;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        KomMark mark;
        int32_t markStart = 0, markEnd = 0;
        IModuleApp *app = m_settingsApp ? m_settingsApp : &GetApp();
        if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) == 0 && !story.IsNull() &&
            IxMarkTextUtils::GetNextMark(story, 0, markStart, markEnd, mark) == 1 && app->GetDataModelFactory()) {
            ClientComponentMgr components(app->GetDataModelFactory());
            // The exact pair of keys is tried first, then the same komkey with 0 as its second
            // key.
            const LComponent *marked = components.FindComponent(komKeyObj(mark.komkey, mark.kavkey), 0);
            if (!marked)
                marked = components.FindComponent(komKeyObj(mark.komkey, 0), 0);
            if (marked)
                templateKey = marked->GetData().komkypkeyi;
        }
    }
    if (templateKey == 0)
        return 0;
    // A copy is used so that only kypkey changes and the other slug fields reach the module as
    // they were read.
    KomSlug found = slug;
    found.kypkey = templateKey;
    ZTDiscard(module->ReadItemDefinition(document, found, definition), "an unreadable definition counts as none");
    return definition.IsEmpty() ? 0 : 1;
}

void PalLimitText::SelectEntry(IxPopup *popup, int32_t index) {
    if (popup)
        popup->SetSelectedIndex(index);
}

// Rebuilds the list from the definition and sorts it, so popup index and list index are the same.
// The character popup follows for the first name in sorted order, not the first in the definition.
void PalLimitText::FillParagraphStyles() {
    ZTDiscard(paraStyles.Reset(0), "refilled below");
    ZTWStrArr names;
    definition.GetParaStyleNames(names);
    for (int32_t i = 0; i < names.GetCount(); ++i)
        ZTDiscard(paraStyles.Add(names.GetAt(i), i + 1), "a style short of memory is left out");
    ZTDiscard(paraStyles.SortByText(1), "unsorted when short of memory");
    // The placeholder goes into a separate list: paraStyles must stay empty, since its count
    // decides whether the popup is enabled and whether any style is enforced.
    LBArray2 shown;
    if (paraStyles.GetCount() == 0)
        ZTDiscard(shown.Add(TextOf(kNoneText), 0), "an empty popup when short of memory");
    if (m_paraPopup)
        m_paraPopup->SetItems(paraStyles.GetCount() > 0 ? paraStyles : shown, 0);
    FillCharacterStyles(paraStyles.GetCount() > 0 ? *paraStyles.GetTextAt(0) : ZTWString());
}

// Character styles depend on the paragraph style. A name that is not in paraStyles gives an empty
// list, and the popup then holds just the placeholder.
void PalLimitText::FillCharacterStyles(const ZTWString &paragraphStyle) {
    ZTDiscard(charStyles.Reset(0), "refilled below");
    int32_t key = 0;
    bool listed = false;
    for (int32_t i = 0; i < paraStyles.GetCount() && !listed; ++i)
        listed = *paraStyles.GetTextAt(i) == paragraphStyle;
    if (listed) {
        ZTWStrArr names;
        ZTDiscard(definition.GetCharStyles(names, &paragraphStyle), "none when short of memory");
        for (int32_t i = 0; i < names.GetCount(); ++i)
            ZTDiscard(charStyles.Add(names.GetAt(i), ++key), "a style short of memory is left out");
        ZTDiscard(charStyles.SortByText(1), "unsorted when short of memory");
    }
    // The placeholder takes index 0, so the popup runs one ahead of charStyles: popup index 2 is
    // charStyles index 1. The callers add or subtract this 1.
    LBArray2 shown;
    ZTDiscard(shown.Add(TextOf(kNoneText), 0), "an empty popup when short of memory");
    for (int32_t i = 0; i < charStyles.GetCount(); ++i)
        ZTDiscard(shown.Add(*charStyles.GetTextAt(i), charStyles.GetKeyAt(i)), "left out when short of memory");
    if (m_charPopup)
        m_charPopup->SetItems(shown, 0);
}

// Brings the popups, font display and face states in line with the text at start. Where the style
// found there is not allowed, it applies the current paragraph style over the range reported for
// the frame, not just over the selected characters.
int32_t PalLimitText::OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &, int32_t start, int32_t end) {
    if (!IsShown() || docLimitActive != 1)
        return 0;
    // The lists must belong to this frame before its styles are compared with them, otherwise
    // another item's limits would be enforced.
    if (frame != currentItem)
        if (const int32_t rc = OnSelectionChanged(frame))
            return rc;
    IxUIDRef story;
    int32_t frameStart = 0, frameEnd = 0, count = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, frameStart, frameEnd, count))
        return rc;
    ZTWString found, foundChar;
    if (const int32_t rc = IxTextUtils::GetStyleNamesAt(frame, story, start, foundChar, found))
        return rc;
    bool changed = false;
    int32_t at = -1;
    // Three outcomes follow: a listed style is selected, an empty list restricts nothing, and an
    // unlisted style is replaced by the first entry.
    for (int32_t i = 0; i < paraStyles.GetCount() && at < 0; ++i)
        if (*paraStyles.GetTextAt(i) == found)
            at = i;
    int32_t rc = 0;
    if (at >= 0) {
        SelectEntry(m_paraPopup, at);
        currentParaStyle = found;
        FillCharacterStyles(found);
    } else if (paraStyles.GetCount() == 0) {
        SelectEntry(m_paraPopup, 0);
        currentParaStyle = ZTWString();
        FillCharacterStyles(ZTWString());
    } else {
        // The first allowed paragraph style is enforced.
        currentParaStyle = *paraStyles.GetTextAt(0);
        SelectEntry(m_paraPopup, 0);
        // The larger of start + 1 and end. A caret at 5 needs a count of 6, a selection from 5 to
        // 9 needs 9. The test matters only when no paragraph style name was found.
        const int32_t needed = start + 1 > end ? start + 1 : end;
        if (found.GetLength() != 0 || count >= needed)
            rc = IxLimitUtils::ApplyStyle(frame, story, frameStart, frameEnd, currentParaStyle);
        changed = true;
    }
    if (rc == 0) {
        int32_t charAt = -1;
        for (int32_t i = 0; i < charStyles.GetCount() && charAt < 0; ++i)
            if (*charStyles.GetTextAt(i) == foundChar)
                charAt = i;
        // No character style selects the placeholder; an allowed one sits one entry further down
        // in the popup than in charStyles.
        if (foundChar.GetLength() == 0) {
            SelectEntry(m_charPopup, 0);
        } else if (charAt >= 0) {
            SelectEntry(m_charPopup, charAt + 1);
        } else if (start < end) {
            // Reached only with characters selected. At a mere caret a character style that is not
            // allowed is left alone and the popup does not move.
            if (currentParaStyle.GetLength() == 0) {
                SelectEntry(m_charPopup, 0);
            } else {
                rc = IxLimitUtils::ApplyStyle(frame, story, frameStart, frameEnd, currentParaStyle);
                SelectEntry(m_charPopup, 0);
                changed = true;
            }
        }
    }
    if (changed) {
        IxUIDRefList items;
        if (items.Add(frame) == 0)
            ZTDiscard(IxDocUtils::RefreshDocumentOfItems(items), "a refresh has nothing to report");
    }
    int32_t mask = 0;
    // A negative start means there is no position to read: the font display is emptied and the
    // mask stays 0, which sets the plain state.
    if (start >= 0) {
        ZTWString font;
        int16_t flags = 0;
        if (IxTextUtils::GetFontStyle(story, start, font, flags) == 0) {
            if (m_fontDisplay)
                m_fontDisplay->SetText(font);
            mask = FaceMaskOf(flags);
        }
    } else if (m_fontDisplay) {
        m_fontDisplay->SetText(ZTWString());
    }
    SetFaceStates({mask});
    return rc;
}

// Each mask stands for one piece of text. A face counts as on only if every mask has its bit, and
// plain only if all masks are 0: {0x2, 0x3} turns bold on, italic off and plain off.
void PalLimitText::SetFaceStates(const std::vector<int32_t> &masks) {
    bool allZero = true;
    for (const int32_t mask : masks)
        allZero = allZero && mask == 0;
    faceStates[0] = allZero ? 1 : 0;
    for (int32_t n = 1; n < kFaceButtons; ++n) {
        // Without this start value an empty list would turn every face on, as no mask would
        // contradict it.
        bool every = !masks.empty();
        for (const int32_t mask : masks)
            every = every && (mask & FaceBit(n)) != 0;
        faceStates[n] = every ? 1 : 0;
    }
}

// Succeeds only for exactly one selected text frame with a story. The range returned is the one
// reported for the frame; the user's text selection is not asked for.
int32_t PalLimitText::SelectedTextFrame(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) const {
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 0), "an empty selection applies nothing");
    if (selection.GetCount() != 1 || !IxLayObjUtils::IsTextFrame(*selection.GetAt(0)))
        return 0;
    frame = *selection.GetAt(0);
    int32_t length = 0;
    return IxTextUtils::GetStoryOfFrame(frame, story, start, end, length) == 0 && !story.IsNull() ? 1 : 0;
}

// Shared by the paragraph, character and special font choices, which differ only in the name
// passed. Without a suitable frame it returns 0, so the choice has no effect and no alert appears.
int32_t PalLimitText::ApplyStyleName(const ZTWString &name) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    if (!SelectedTextFrame(frame, story, start, end))
        return 0;
    if (const int32_t rc = IxLimitUtils::ApplyStyle(frame, story, start, end, name))
        return rc;
    IxUIDRefList items;
    if (const int32_t rc = items.Add(frame))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(items);
}

// The character popup is refilled first, so it fits the chosen paragraph style even when no frame
// is there to receive it.
int32_t PalLimitText::ApplyParagraphStyle(const ZTWString &name) {
    FillCharacterStyles(name);
    return ApplyStyleName(name);
}

int32_t PalLimitText::ApplyFace(int32_t bit, int32_t value) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    if (!SelectedTextFrame(frame, story, start, end))
        return 0;
    if (const int32_t rc = IxLimitUtils::ApplyFace(frame, story, start, end, bit, value))
        return rc;
    IxUIDRefList items;
    if (const int32_t rc = items.Add(frame))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(items);
}

// All four numbers must parse, or nothing changes. Width and height become edges: X 10, Y 20, W
// 100 and H 50 give the rectangle 10, 20, 110, 70. The target is currentItem, as last set by
// OnSelectionChanged.
int32_t PalLimitText::ApplyFrameBounds() {
    double x = 0, y = 0, w = 0, h = 0;
    if (!ParseDouble(m_edits[kX], x) || !ParseDouble(m_edits[kY], y) || !ParseDouble(m_edits[kW], w) ||
        !ParseDouble(m_edits[kH], h))
        return 0;
    if (const int32_t rc = IxLimitUtils::SetFrameBounds(currentItem, ZTRealRect(x, y, x + w, y + h)))
        return rc;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::RefreshDocument(front);
    return 0;
}

// The suffix that ShowGeometry appends may stay in the field, because parsing stops after the
// number.
int32_t PalLimitText::ApplyAngle() {
    double angle = 0;
    if (!ParseDouble(m_edits[kAngle], angle))
        return 0;
    if (const int32_t rc = IxLimitUtils::SetRotationAngle(currentItem, angle))
        return rc;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::RefreshDocument(front);
    return 0;
}

// Reads a whole number, so "2.7" counts as 2, and a text without a leading number changes nothing.
int32_t PalLimitText::ApplyColumns() {
    if (!m_edits[kColumns])
        return 0;
    ZTWString text;
    m_edits[kColumns]->GetText(text);
    long count = 0;
    if (std::sscanf(Narrow(text).c_str(), "%ld", &count) != 1)
        return 0;
    if (const int32_t rc = IxTextUtils::SetColumnCount(currentItem, static_cast<int32_t>(count)))
        return rc;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::RefreshDocument(front);
    return 0;
}

// Buttons and popups act on whatever event they send, while the edits wait for kEditCommitted, so
// a half-typed number is not applied. The Apply methods only return their errors; the one alert is
// at the end.
void PalLimitText::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_limit_text::kLimitToolButton) {
        IxLayoutUtils::SwitchTool(kLimitTool);
    } else if (widgetId == view_pal_limit_text::kSecondToolButton) {
        // The second tool has nothing to switch to.
    } else if (widgetId >= view_pal_limit_text::kPlainFace &&
               widgetId < view_pal_limit_text::kPlainFace + kFaceButtons) {
        // The face ids run without gaps, so the difference is the button number: kPlainFace + 3
        // gives 3 and with it the bit 0x4.
        const int32_t n = widgetId - view_pal_limit_text::kPlainFace;
        const int32_t value = faceStates[n] || n == 0 ? 1 : 0;
        rc = ApplyFace(FaceBit(n), value);
        if (rc == 0)
            faceStates[n] = n == 0 ? 1 : value;
    } else if (widgetId == view_pal_limit_text::kParagraphStyle) {
        const int32_t index = m_paraPopup ? m_paraPopup->GetSelectedIndex() : -1;
        // Also rejects the placeholder: it sits at index 0 while paraStyles is empty, and 0 is not
        // below a count of 0.
        if (index >= 0 && index < paraStyles.GetCount()) {
            currentParaStyle = *paraStyles.GetTextAt(index);
            rc = ApplyParagraphStyle(currentParaStyle);
        }
    } else if (widgetId == view_pal_limit_text::kCharacterStyle) {
        const int32_t index = m_charPopup ? m_charPopup->GetSelectedIndex() : -1;
        // Choosing the placeholder applies the current paragraph style again; the other entries
        // are shifted down by one to reach charStyles.
        if (index == 0 && currentParaStyle.GetLength() != 0)
            rc = ApplyParagraphStyle(currentParaStyle);
        else if (index > 0 && index <= charStyles.GetCount())
            rc = ApplyStyleName(*charStyles.GetTextAt(index - 1));
    } else if (widgetId == view_pal_limit_text::kSpecialFont) {
        const int32_t index = m_fontPopup ? m_fontPopup->GetSelectedIndex() : -1;
        // The entry for no special font is found by its key, since sorting decides its place, and
        // it passes an empty name on.
        if (index >= 0 && index < specialFonts.GetCount())
            rc = ApplyStyleName(specialFonts.GetKeyAt(index) == kNoSpecialFontKey ? ZTWString()
                                                                                  : *specialFonts.GetTextAt(index));
    } else if (event == kEditCommitted &&
               (widgetId == view_pal_limit_text::kEditX || widgetId == view_pal_limit_text::kEditY ||
                widgetId == view_pal_limit_text::kEditW || widgetId == view_pal_limit_text::kEditH)) {
        rc = ApplyFrameBounds();
    } else if (event == kEditCommitted && widgetId == view_pal_limit_text::kEditAngle) {
        rc = ApplyAngle();
    } else if (event == kEditCommitted && widgetId == view_pal_limit_text::kEditColumns) {
        rc = ApplyColumns();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}
