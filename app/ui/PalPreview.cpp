/*
 * Fills one of ten palettes with a component's text, a picture or thumbnail, or one image out of a
 * list of keys. A request loads its data and, if that works, normally ends in ShowText or
 * ShowBitmap, which swap the text field and the image view and record two keys and a kind for what
 * is shown. The popup, the open button and the search functions work from those values, so they
 * have to match the screen. Errors are returned as codes, and OnControlEvent turns those of the
 * user's own actions into an alert.
 */
#include "app/ui/PalPreview.h"

#include "app/contracts/IModuleApp.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bloData.h"
#include "datamodel/katData.h"
#include "datamodel/thnData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace pal_preview {

constexpr int32_t kTitleBlock = 207;
constexpr int32_t kEmptyTitle = (1 << 16) | 21;
constexpr int32_t kPreviousPicture = 30114, kNextPicture = 30115, kOpenPicture = 30116, kDefaultPicture = 30117;
// Shift and Control among the modifier keys.
constexpr int16_t kShiftOrControl = 0x10 | 0x24;
constexpr int32_t kPopupRoom = 117;
// The blob kind of a component's stored layout object and the thumbnail kind of its picture.
constexpr int32_t kLayoutBlob = 2;
constexpr int16_t kThumbnail = 5;

// Turns a 16.16 fixed-point length, where 65536 is one unit, into the nearest whole number: 98304
// is 1.5 and gives 2. A positive value under 32768 gives 0, which ShowBitmap treats as no size.
int32_t Rounded(int32_t fixed) {
    return static_cast<int32_t>(std::lround(fixed / 65536.0));
}

} // namespace pal_preview

namespace ppv = pal_preview;

PalPreview::PalPreview(IModuleApp &app, int32_t number)
    : IxPallete(kFirstWindowId + number, kFirstResourceId + number, kParentWindowId, 2,
                (ppv::kTitleBlock << 16) | (1 + number), kFirstConfigId + number),
      m_app(app), m_number(number) {}

PalPreview::~PalPreview() = default;

// Creates the six controls and attaches them one after the other, stopping at the first error.
// After any failure all six pointers are null, so one pointer can be tested for the whole set:
// InitControls and UpdateControls test m_image, Clear tests m_text.
void PalPreview::CreateControls() {
    m_image = new (std::nothrow) IxImageView(this, kImage);
    m_previous = new (std::nothrow) IxImageButton(this, kPrevious, 0, -1);
    m_next = new (std::nothrow) IxImageButton(this, kNext, 0, -1);
    m_open = new (std::nothrow) IxImageButton(this, kOpen, 0, -1);
    m_text = new (std::nothrow) IxEdit(this, kText, 0);
    m_variants = new (std::nothrow) IxPopup(this, kVariants);
    IxControl *const controls[] = {m_image, m_previous, m_next, m_open, m_text, m_variants};
    bool made = true;
    for (IxControl *control : controls)
        made = made && control;
    int32_t rc = made ? 0 : ZTErr::ALLOCERR;
    for (IxControl *control : controls)
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0) {
        if (!made)
            for (IxControl *control : controls)
                delete control;
        m_image = nullptr;
        m_previous = m_next = m_open = nullptr;
        m_text = nullptr;
        m_variants = nullptr;
        IxErrorAlert(rc);
    }
}

void PalPreview::InitControls() {
    if (!m_image)
        return;
    m_previous->SetValue(ppv::kPreviousPicture);
    m_next->SetValue(ppv::kNextPicture);
    m_open->SetValue(ppv::kOpenPicture);
    m_text->Show(0);
    m_variants->Show(0);
    m_image->SetImageId(ppv::kDefaultPicture);
    m_image->Show(1);
    for (IxImageButton *button : {m_previous, m_next, m_open})
        button->Enable(0);
    SetShownTitle(GetTextById(ppv::kEmptyTitle));
}

// The text field and the image view keep their upper left corner and reach to the palette's lower
// right one: an image view at 0, 40 becomes 300 x 160 in a palette of 300 x 200. The popup keeps
// its height and leaves 117 free, or keeps its width in a palette no wider than that.
void PalPreview::OnResize(int32_t width, int32_t height) {
    if (!m_image)
        return;
    int32_t x = 0, y = 0, w = 0, h = 0;
    if (width > ppv::kPopupRoom) {
        m_variants->GetSize(w, h);
        m_variants->SetSize(width - ppv::kPopupRoom, h);
    }
    for (IxControl *control : std::initializer_list<IxControl *>{m_text, m_image}) {
        control->GetPosition(x, y);
        control->SetSize(width - x, height - y);
    }
}

void PalPreview::GetSizeLimits() {
    m_minWidth = 40;
    m_minHeight = 40;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Calls GetSizeLimits itself, because the clamping needs the four members filled whether or not
// the host has asked for them yet. 1000 x 20 comes out as 1000 x 40.
void PalPreview::LimitSize(int32_t &width, int32_t &height) {
    GetSizeLimits();
    width = std::clamp(width, m_minWidth, m_maxWidth);
    height = std::clamp(height, m_minHeight, m_maxHeight);
}

void PalPreview::SetShownTitle(const ZTWString &title) {
    m_title = title;
    SetTitle(title);
}

// Pairs with HideAgain: a failed request closes a panel that was opened for it and leaves one that
// was already open. In nested calls the inner one finds the panel shown, so the outermost decides.
void PalPreview::ShowIfHidden(bool &wasHidden) {
    wasHidden = !IsShown();
    if (wasHidden)
        ShowPanel();
}

void PalPreview::HideAgain(bool wasHidden, int32_t rc) {
    if (wasHidden && rc != 0)
        HidePanel();
}

void PalPreview::ShowPopupIfSeveral() {
    if (m_variants)
        m_variants->Show(m_entries.GetCount() > 1 ? 1 : 0);
}

// The element's row gives a kat key and that key gives the variants; a variant enters the popup's
// list when the component's row can be loaded for it, with the variant key as the entry's key.
// Rows that fail to load there are skipped, while a failed Add ends the loop and is returned.
// Without a factory the result is CMDCANC.
int32_t PalPreview::ShowElementComponent(const proKeyObj &element, const komKeyObj &component) {
    m_source = kElementSource;
    bool wasHidden = false;
    ShowIfHidden(wasHidden);
    m_entries.Clear();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    int32_t rc = factory ? 0 : ZTErr::CMDCANC;
    proData row;
    ZTObjArr variants;
    if (rc == 0)
        rc = ClientProMgr(factory).LoadByKey(element, row);
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadKeysByKat(katKeyObj(row.prokatkeyi), variants);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kavKeyObj *>(variants.GetAt(i));
        kavData variant;
        komData copy;
        // Only the variants that hold the component.
        if (key && ClientKavMgr(factory).LoadByKey(*key, variant) == 0 &&
            ClientKomMgr(factory).LoadByKey(komKeyObj(component.komkeyi, key->kavkeyi), copy, 0) == 0)
            rc = m_entries.Add(variant.kavbezc, key->kavkeyi);
    }
    if (m_variants) {
        const int32_t index = m_entries.FindKey(component.komkavkeyi);
        m_variants->SetItems(m_entries, index < 0 ? 0 : index);
    }
    // Comes after the list is filled, since ShowText and ShowBitmap show the popup by the number
    // of entries.
    if (rc == 0)
        rc = ShowComponent(component);
    HideAgain(wasHidden, rc);
    UpdateControls();
    return rc;
}

// Takes the component from the session if it is held there, else from its kom row, and shows its
// texts, its image or its thumbnail. m_entries is left alone, so the popup keeps its variants when
// OnControlEvent calls this for another one. Without a factory it returns 0 and changes nothing.
int32_t PalPreview::ShowComponent(const komKeyObj &key) {
    bool wasHidden = !IsShown();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    komData row;
    int32_t rc = component ? 0 : ClientKomMgr(factory).LoadByKey(key, row, 0);
    if (component)
        row = component->GetData();
    // Recorded before anything is shown, so after a later failure they describe a component that
    // is not on screen. ShowsPictureComponent therefore compares them with the shown keys.
    if (rc == 0) {
        m_componentKey = row.komkeyi;
        m_componentVariant = row.komkavkeyi;
        m_componentType = row.komtyps;
        m_componentImage = row.komlf1i;
    }
    // One modifier bit is enough to switch the view: types 1 and 4 go from text to thumbnail, type
    // 2 from thumbnail to text, and type 3 from its image to its thumbnail.
    const bool modifiers = (IxUtils::GetModifierKeys() & ppv::kShiftOrControl) != 0;
    const bool text = ((row.komtyps == 1 || row.komtyps == 4) && !modifiers) || (row.komtyps == 2 && modifiers);
    if (rc == 0 && text) {
        SetShownTitle(row.kombezc);
        IxLayObj layout;
        ZTWString all;
        // A component the session does not hold is read from the blob store by its key.
        if (!layout.GetData())
            rc = ZTErr::ALLOCERR;
        else if (component)
            rc = component->LoadLayoutBlob(*layout.GetData());
        else
            rc = ClientBlobMgr(factory).ReadBlobObject(bloKeyObj(row.komkeyi, ppv::kLayoutBlob, row.komkavkeyi), 1,
                                                       *layout.GetData());
        for (int32_t i = 0; rc == 0 && i < layout.GetStoryCount(); ++i) {
            IxStory story;
            rc = layout.GetStory(i, story);
            if (rc == 0)
                all += story.GetText();
        }
        if (rc == 0)
            rc = ShowText(row.komkeyi, row.komkavkeyi, kComponent, all);
    } else if (ModPictPtr pictures; rc == 0 && pictures && row.komtyps == 3 && !modifiers) {
        // A picture component shows its image itself, under the image's name.
        ZTBitMapRef bitmap;
        ZTWString name;
        rc = pictures->GetPreviewBitmap(row.komlf1i, bitmap);
        // An empty bitmap is made an error here, because ShowBitmap would accept it and hand it to
        // the view.
        if (rc == 0 && bitmap.IsEmpty())
            rc = VESKNGERR_BLD_NOT_IN_DB;
        if (rc == 0)
            rc = pictures->GetImageName(row.komlf1i, name);
        if (rc == 0)
            rc = ShowBitmap(row.komkeyi, row.komkavkeyi, kComponent, bitmap, name, 0, 0);
        bitmap.Release();
        bitmap.Detach();
    } else if (rc == 0) {
        // Picture components come here too when a modifier is held or there is no pictures module.
        ZTBitMapRef thumbnail;
        rc = component ? component->LoadThumbnail(thumbnail)
                       : ThumbnailMgr(factory).GetThumbnailBitmap(
                             thnKeyObj(row.komkeyi, ppv::kThumbnail, row.komkavkeyi), 1, thumbnail, 1);
        if (rc == 0) {
            // The stored size counts when both sides are positive: 13107200 is 200 units.
            // Otherwise 0 x 0 is passed and ShowBitmap asks the bitmap.
            const bool sized = row.komwidi > 0 && row.komheii > 0;
            rc = ShowBitmap(row.komkeyi, row.komkavkeyi, kComponent, thumbnail, row.kombezc,
                            sized ? ppv::Rounded(row.komwidi) : 0, sized ? ppv::Rounded(row.komheii) : 0);
        }
        thumbnail.Release();
        thumbnail.Detach();
    }
    HideAgain(wasHidden, rc);
    UpdateControls();
    return rc;
}

int32_t PalPreview::ShowText(int32_t firstKey, int32_t secondKey, int16_t kind, const ZTWString &text) {
    bool wasHidden = false;
    ShowIfHidden(wasHidden);
    if (m_image)
        m_image->Show(0);
    if (m_text) {
        m_text->SetText(text);
        m_text->Show(1);
        // The field fills the palette as it is now, whatever size a bitmap last asked for.
        int32_t width = 0, height = 0;
        GetSize(width, height);
        if (width > 0 && height > 0)
            OnResize(width, height);
    }
    ShowPopupIfSeveral();
    m_firstKey = firstKey;
    m_secondKey = secondKey;
    m_kind = kind;
    UpdateControls();
    return 0;
}

// Shrinks by the smaller of two ratios so that both sides fit, and does not enlarge. 2000 x 900
// has the ratios 0.5 and 0.67 and becomes 1000 x 450; the same bitmap again gives 1001 x 451, and
// a third time 1000 x 450. A very flat one can round to 0: 5000 x 1 gives 1000 x 0. The remembered
// size comes in by value, which lets ShowBitmap pass m_width and m_height as input and output at
// once.
void PalPreview::FitSize(int32_t width, int32_t height, int32_t rememberedWidth, int32_t rememberedHeight,
                         int32_t &outWidth, int32_t &outHeight) {
    double w = width, h = height;
    if (width > kLargestWidth || height > kLargestHeight) {
        const double scale = std::min(double(kLargestWidth) / width, double(kLargestHeight) / height);
        w = static_cast<int32_t>(width * scale + 0.5);
        h = static_cast<int32_t>(height * scale + 0.5);
    }
    outWidth = static_cast<int32_t>(w);
    outHeight = static_cast<int32_t>(h);
    // The same size again still makes the host lay the palette out anew.
    if (outWidth == rememberedWidth && outHeight == rememberedHeight) {
        ++outWidth;
        ++outHeight;
    }
}

// A kind other than a component empties the variants first, so that the popup is hidden. An empty
// bitmap skips the sizing and leaves the remembered size as it is.
int32_t PalPreview::ShowBitmap(int32_t firstKey, int32_t secondKey, int16_t kind, const ZTBitMapRef &bitmap,
                               const ZTWString &title, int32_t width, int32_t height) {
    bool wasHidden = false;
    ShowIfHidden(wasHidden);
    if (kind != kComponent)
        m_entries.Clear();
    SetShownTitle(title);
    if (m_text)
        m_text->Show(0);
    if (m_image)
        m_image->Show(1);
    ShowPopupIfSeveral();
    m_firstKey = firstKey;
    m_secondKey = secondKey;
    m_kind = kind;
    if (!bitmap.IsEmpty()) {
        int32_t w = width, h = height;
        if (w < 1 || h < 1)
            bitmap.GetSize(w, h);
        // m_width and m_height keep the fitted size from before the limits: a 20 x 10 thumbnail is
        // remembered as 20 x 10 although the panel becomes 40 x 40.
        FitSize(w, h, m_width, m_height, m_width, m_height);
        // The host sizes the panel itself, within the palette's limits; the controls follow that
        // size (a tiny thumbnail would leave them a negative height).
        int32_t laidW = m_width, laidH = m_height;
        LimitSize(laidW, laidH);
        SetSize(laidW, laidH);
        OnResize(laidW, laidH);
    }
    if (m_image)
        m_image->SetImage(bitmap);
    UpdateControls();
    return 0;
}

// Stores the keys before loading, with 0 as the second one, so FindPreviewShowing has to be given
// 0 there for an image. Without the pictures module nothing is loaded and the result is 0.
int32_t PalPreview::ShowImage(int32_t key, int16_t kind) {
    m_firstKey = key;
    m_secondKey = 0;
    m_kind = kind;
    int32_t rc = 0;
    if (ModPictPtr pictures; pictures) {
        ZTBitMapRef bitmap;
        ZTWString name;
        rc = pictures->GetImageName(key, name);
        if (rc == 0)
            rc = pictures->GetPreviewBitmap(key, bitmap);
        if (rc == 0)
            rc = ShowBitmap(key, 0, kind, bitmap, name, 0, 0);
        bitmap.Release();
        bitmap.Detach();
    }
    UpdateControls();
    return rc;
}

// Copies the keys, then shows one: for 11, 12, 13 an index of -1 shows 11. An index past the end
// is kept in m_current but shows nothing.
int32_t PalPreview::SetImageList(const ZTKeyArr &keys, int32_t index, int16_t kind, int16_t source) {
    m_source = source;
    m_kind = kind;
    m_imageKeys.FreeBlock();
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = m_imageKeys.Add(keys.GetAt(i)))
            return rc;
    m_current = index < 0 && keys.GetCount() > 0 ? 0 : index;
    if (m_current < 0 || m_current >= m_imageKeys.GetCount())
        return 0;
    return ShowImage(m_imageKeys.GetAt(m_current), kind);
}

// Stops at both ends instead of wrapping: with three keys a step of 1 from index 2 returns 0 and
// changes nothing. The selection in the pictures user interface follows after the image was shown
// without error.
int32_t PalPreview::StepImage(int32_t step) {
    const int32_t next = m_current + step;
    if (m_imageKeys.GetCount() == 0 || m_current < 0 || next < 0 || next >= m_imageKeys.GetCount())
        return 0;
    m_current = next;
    const int32_t key = m_imageKeys.GetAt(next);
    if (const int32_t rc = ShowImage(key, m_kind))
        return rc;
    ModPictUIPtr pictures;
    return pictures ? pictures->SyncPaletteSelection(key, m_source) : 0;
}

// The component's type and keys outlive it on screen, for instance after ShowImage, so the kind
// and both keys have to agree before the type means anything.
bool PalPreview::ShowsPictureComponent() const {
    return m_kind == kComponent && m_componentType == 3 && m_componentKey == m_firstKey &&
           m_componentVariant == m_secondKey;
}

// Passes on at most one key. For kind 2 the first key is itself the image key; a picture component
// uses the image key read with its row. Otherwise the array stays empty and the result is 0.
int32_t PalPreview::OpenShown() {
    ZTKeyArr keys;
    if (m_kind == 2 && m_firstKey != 0) {
        if (const int32_t rc = keys.Add(m_firstKey))
            return rc;
    } else if (ShowsPictureComponent() && m_componentImage != 0) {
        if (const int32_t rc = keys.Add(m_componentImage))
            return rc;
    }
    ModPictUIPtr pictures;
    if (!pictures || keys.GetCount() == 0)
        return 0;
    return pictures->ShowAssetsOnLightTable(keys, 1);
}

// The data is emptied whether or not the palette is shown, its controls only while it is. The
// remembered size stays, so the next bitmap of that size still gets one more each way.
void PalPreview::Clear() {
    m_entries.Clear();
    m_firstKey = m_secondKey = 0;
    m_kind = 0;
    SetShownTitle(GetTextById(ppv::kEmptyTitle));
    if (IsShown() && m_text) {
        m_text->Show(0);
        m_text->SetText(ZTWString());
        m_image->Show(1);
        m_variants->Clear();
        m_variants->Show(0);
    }
    m_imageKeys.FreeBlock();
    m_current = -1;
    m_componentKey = m_componentVariant = m_componentImage = 0;
    m_componentType = 0;
}

void PalPreview::GetRememberedSize(int32_t &width, int32_t &height) const {
    width = m_width;
    height = m_height;
}

ZTWString PalPreview::GetShownText() const {
    ZTWString text;
    if (m_text)
        m_text->GetText(text);
    return text;
}

void PalPreview::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    if (widgetId == kVariants && m_kind == kComponent && m_variants && m_variants->GetSelectedIndex() >= 0)
        rc = ShowComponent(komKeyObj(m_firstKey, m_entries.GetKeyAt(m_variants->GetSelectedIndex())));
    else if (widgetId == kPrevious || widgetId == kNext)
        rc = StepImage(widgetId == kPrevious ? -1 : 1);
    else if (widgetId == kOpen)
        rc = OpenShown();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalPreview::UpdateControls() {
    if (!IsShown() || !m_image)
        return;
    const int32_t count = m_imageKeys.GetCount();
    // With three images index 0 enables next, index 1 both and index 2 previous. An index past the
    // end enables neither.
    m_previous->Enable(count >= 2 && m_current >= 1 && m_current <= count - 1 ? 1 : 0);
    m_next->Enable(count >= 2 && m_current >= 0 && m_current < count - 1 ? 1 : 0);
    const bool open = m_kind == kComponent ? ShowsPictureComponent() : count > 0 && m_kind == 2;
    m_open->Enable(open ? 1 : 0);
    if (m_image->IsVisible())
        m_image->Invalidate();
}

void PalPreview::OnActivate() {
    SetTitle(m_title);
}

// Gives null for a number outside 0 to 9, without a window manager, or when the window found is no
// PalPreview, so callers can loop over the numbers before the palettes exist.
PalPreview *FindPreview(int32_t number) {
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows || number < 0 || number >= PalPreview::kCount)
        return nullptr;
    return dynamic_cast<PalPreview *>(windows->FindWindow(PalPreview::kFirstWindowId + number));
}

// The lowest matching number wins. A new or cleared palette has both keys and the kind at 0, so
// asking for 0, 0, 0 finds an idle one.
int32_t FindPreviewShowing(int32_t firstKey, int32_t secondKey, int16_t kind) {
    for (int32_t number = 0; number < PalPreview::kCount; ++number)
        if (const PalPreview *palette = FindPreview(number))
            if (palette->GetFirstKey() == firstKey && palette->GetSecondKey() == secondKey &&
                palette->GetShownKind() == kind)
                return number;
    return -1;
}

// The counts are compared before the keys, so the loop stays within both arrays. 11, 12 does not
// match 12, 11, while two empty lists of the same kind do match.
int32_t FindPreviewWithImages(const ZTKeyArr &keys, int16_t kind) {
    for (int32_t number = 0; number < PalPreview::kCount; ++number) {
        const PalPreview *palette = FindPreview(number);
        if (!palette || palette->GetShownKind() != kind || palette->GetImageKeys().GetCount() != keys.GetCount())
            continue;
        bool same = true;
        for (int32_t i = 0; same && i < keys.GetCount(); ++i)
            same = palette->GetImageKeys().GetAt(i) == keys.GetAt(i);
        if (same)
            return number;
    }
    return -1;
}

int32_t NextPreviewNumber() {
    // Which palette is next is the user interface's turn, the same for every session.
    static int32_t turn = -1;
    turn = turn + 1 < PalPreview::kCount ? turn + 1 : 0;
    return turn;
}

int32_t CreatePreviewPalette(VeskLayoutAppImpl &app, int32_t number) {
    // The window manager owns the palette from here on.
    return new (std::nothrow) PalPreview(app, number) ? 0 : ZTErr::ALLOCERR;
}

void ResetPreviewPalette(int32_t number) {
    if (PalPreview *palette = FindPreview(number))
        palette->Clear();
}
