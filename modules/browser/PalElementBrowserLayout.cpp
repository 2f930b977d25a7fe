// The element search palette's size limits, its three split bars, the minimum width when shown
// and what it keeps in its settings section.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "app/ui/ListLayoutConfig.h"

#include <algorithm>

namespace pal_element_browser_layout {

// Used on both sides of the tree's split bar: as the least x of the bar and as the least width
// left for the result list.
constexpr int32_t kTreeMinimum = 103;
// Stands in for the bottom of the criteria when GetCriteriaBottom answers 0.
constexpr int32_t kDefaultCriteriaHeight = 84;
constexpr int32_t kMinimumWidth = 408, kMaximumWidth = 2500, kMaximumHeight = 1000;

// Edges, not position and size. The brace initialisers below depend on the order left, top, right,
// bottom.
struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A missing control gives the zero frame, so widths and heights taken from it are 0.
Frame FrameOf(const IxControl *control) {
    Frame f;
    if (control)
        control->GetFrame(f.left, f.top, f.right, f.bottom);
    return f;
}

void SetFrame(IxControl *control, const Frame &f) {
    if (control)
        control->SetFrame(f.left, f.top, f.right, f.bottom);
}

} // namespace pal_element_browser_layout

using namespace pal_element_browser_layout;

// The palette must reach 5 past the last search button, but is at least kMinimumWidth wide. A
// right edge of 420 gives 425; one of 390 gives 395 and therefore 408.
int32_t PalElementBrowser::GetMinimumWidth() const {
    if (!m_searchButtons[4])
        return kMinimumWidth;
    const Frame reset = FrameOf(m_searchButtons[4]);
    return std::max(reset.right + 5, kMinimumWidth);
}

// Works out the limits from the criteria's bottom and the detail areas shown. With a bottom of 84
// the least height is 234 without details, 370 with either area alone and 476 with both, the last
// 6 being the bar between them. It only stores the limits, so it must run again when a shown flag
// changes.
void PalElementBrowser::GetSizeLimits() {
    int32_t criteria = GetCriteriaBottom();
    if (criteria == 0)
        criteria = kDefaultCriteriaHeight;
    int32_t minimum = criteria + 150;
    if (m_componentListShown || m_thumbnailsShown)
        minimum = criteria + 186;
    if (m_componentListShown)
        minimum = criteria + 286;
    if (m_thumbnailsShown)
        minimum += 100;
    if (m_componentListShown && m_thumbnailsShown)
        minimum += 6;
    m_minHeight = minimum;
    m_minWidth = GetMinimumWidth();
    m_maxWidth = kMaximumWidth;
    m_maxHeight = kMaximumHeight;
}

// The tree ends where the bar begins and the result list begins where it ends, so the three stay
// without gap or overlap. The outer edges do not move.
void PalElementBrowser::OnTreeSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)y;
    (void)height;
    Frame tree = FrameOf(m_groupTree);
    tree.right = x;
    SetFrame(m_groupTree, tree);
    Frame list = FrameOf(m_resultList);
    list.left = x + width;
    SetFrame(m_resultList, list);
}

// Moves everything that touches the bar: the tree, its split bar and the result list end at y, and
// the button row and the first detail area start below it. The lower edge of that area stays, so
// it gives up or gains the height.
void PalElementBrowser::OnDetailSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)x;
    (void)width;
    (void)height;
    if (!m_groupTree || !m_resultList)
        return;
    for (IxControl *control : {static_cast<IxControl *>(m_groupTree), static_cast<IxControl *>(m_treeSplitter),
                               static_cast<IxControl *>(m_resultList)}) {
        Frame f = FrameOf(control);
        f.bottom = y;
        SetFrame(control, f);
    }
    if (!m_componentListShown && !m_thumbnailsShown)
        return;
    for (IxImageButton *button : m_componentButtons) {
        Frame f = FrameOf(button);
        // The bottom has to be moved first, while the old top is still known. A button from 300 to
        // 324 with y at 320 shifts by 26 to 326 and 350 and keeps its height of 24.
        f.bottom += y + 6 - f.top;
        f.top = y + 6;
        SetFrame(button, f);
    }
    // Only the upper area borders on the button row. With both shown that is the list; the
    // thumbnails keep their frame.
    IxControl *first = m_componentListShown ? static_cast<IxControl *>(m_componentList)
                                            : static_cast<IxControl *>(m_thumbnails);
    Frame f = FrameOf(first);
    f.top = y + 36;
    SetFrame(first, f);
}

// Shares the space between the two areas: the list ends at the bar and the thumbnails start 6
// below its top, the bar's thickness.
void PalElementBrowser::OnThumbnailSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)x;
    (void)width;
    (void)height;
    if (!m_componentList || !m_thumbnails)
        return;
    Frame list = FrameOf(m_componentList);
    list.bottom = y;
    SetFrame(m_componentList, list);
    Frame thumbs = FrameOf(m_thumbnails);
    thumbs.top = y + 6;
    SetFrame(m_thumbnails, thumbs);
}

// Places the button bar for the given width, then the two detail switches at its right end, and
// then the criteria rows below. The switches' frames are read at the start, and their rows and
// widths are taken over from there.
void PalElementBrowser::LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config) {
    const int32_t pitch = MeasuredPitch();
    const Frame listSwitch = FrameOf(m_listSwitch), thumbSwitch = FrameOf(m_thumbSwitch);
    const int32_t w = m_listSwitch ? listSwitch.right - listSwitch.left : 0;
    ZTKeyArr ids;
    for (IxImageButton *button : m_elementButtons)
        if (button && ids.Add(button->GetWidgetId()) != 0)
            return;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The buttons may use the width without the room for two switches and their margins: 408 wide
    // with switches of 24 leaves 345. The room is kept even if a switch turns out hidden.
    if (IxPalleteUtils::ApplyPaletteConfig(this, ids, config, 0, 0, width - 2 * w - 15, height, left, top, right,
                                           bottom) != 0)
        return;
    // What the palette configuration grants decides first, because the positions below depend on
    // which switches are visible.
    for (IxImageButton *detailSwitch : {m_listSwitch, m_thumbSwitch})
        if (detailSwitch)
            detailSwitch->Show(IxPalleteUtils::IsGranted(*detailSwitch, config) ? 1 : 0);
    const int32_t listShown = m_listSwitch && m_listSwitch->IsVisible();
    const int32_t thumbShown = m_thumbSwitch && m_thumbSwitch->IsVisible();
    if (listShown) {
        // With a width of 408 and switches of 24, two visible switches stand at 350 to 374 and 379
        // to 403. With the list switch alone it stands at 374 to 398.
        const int32_t x = width - w * (thumbShown ? 2 : 1) - 10;
        SetFrame(m_listSwitch, {x, listSwitch.top, x + w, listSwitch.bottom});
    }
    if (thumbShown) {
        const int32_t tw = thumbSwitch.right - thumbSwitch.left;
        SetFrame(m_thumbSwitch, {width - tw - 5, thumbSwitch.top, width - 5, thumbSwitch.bottom});
    }
    // The rows start below the button bar; the result zone and the details move with them.
    m_originX = 3;
    // The result zone moves only when the start of the rows has really changed. A bar ending at 30
    // and a pitch of 20 put the rows at 61. The old top of the zone must be read before m_originY
    // changes, as FitToCriteria works from it.
    if (bottom > 0 && bottom + pitch + 11 != m_originY) {
        const int32_t treeTop = GetResultZoneTop();
        m_originY = bottom + pitch + 11;
        FitToCriteria(treeTop);
    } else {
        ZTDiscard(LayoutCriteriaRows(0, kRows - 1), "a hidden palette lays its rows out when shown");
    }
    // Comes last because the ranges are computed from the tree's frame, which the steps above may
    // have moved.
    SetDetailSplitterRanges();
}

void PalElementBrowser::OnShow() {
    EnsureMinimumWidth();
}

// Widens a palette that would cut off the last search button and never narrows one; the height is
// kept. A hidden palette is left as it is and handled by OnShow.
void PalElementBrowser::EnsureMinimumWidth() {
    if (!IsShown() || !m_searchButtons[4])
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const Frame reset = FrameOf(m_searchButtons[4]);
    if (width < reset.right + 5)
        SetSize(reset.right + 5, height);
}

// Sets visibility from the two flags without moving anything. The bar between list and thumbnails
// makes sense only while both are shown.
void PalElementBrowser::ShowDetailAreas() {
    const int32_t any = m_componentListShown || m_thumbnailsShown;
    if (m_detailSplitter)
        m_detailSplitter->Show(any);
    if (m_componentList)
        m_componentList->Show(m_componentListShown);
    if (m_thumbSplitter)
        m_thumbSplitter->Show(m_componentListShown && m_thumbnailsShown);
    if (m_thumbnails)
        m_thumbnails->Show(m_thumbnailsShown);
}

// Restores what SaveSettings wrote, under the same keys. Nothing is read before the result list,
// the split bar and the tree exist.
void PalElementBrowser::LoadSettings(ZTWConfig &config) {
    if (!m_resultData || !m_treeSplitter || !m_groupTree)
        return;
    {
        ListLayoutConfig layouts(config);
        ZTDiscard(m_resultData->LoadLayout(layouts), "a missing layout keeps the defined columns");
        if (m_componentData)
            ZTDiscard(m_componentData->LoadLayout(layouts), "a missing layout keeps the defined columns");
    }
    // 0 stands for no stored position, in which case the bar stays where it was created.
    int32_t splitX = 0;
    ZTDiscard(config.GetLong("VertSplitterX", splitX, 0), "a missing key keeps the created layout");
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    m_criteria.SetIgnoreCaseMode(factory ? CentralConfig(factory).GetIgnoreCaseBySearch() : 0);
    ZTDiscard(config.GetBool("ShowComponentList", m_componentListShown, 0), "a missing key hides the list");
    ZTDiscard(config.GetLong("ComponentListHeight", m_componentListHeight, 100), "a missing key gives 100");
    ZTDiscard(config.GetBool("ShowThumbnailList", m_thumbnailsShown, 0), "a missing key hides the thumbnails");
    // The key was always spelled so; a value under the corrected spelling is not ours.
    ZTDiscard(config.GetLong("ThumbnailListHeigt", m_thumbnailHeight, 100), "a missing key gives 100");
    ShowDetailAreas();
    if (splitX != 0)
        PlaceTreeSplitter(splitX);
    // The central configuration's switches and the criterion lists follow the settings.
    if (!m_settingsLoaded) {
        // The criteria are set up once; loading the settings again must not throw away what the
        // user has entered since.
        m_settingsLoaded = 1;
        InitCriteria();
    }
}

// Puts the bar at splitX as far as both sides keep kTreeMinimum, and fits the tree and the list to
// it. With a palette of 408 and a bar of 6, a stored 50 becomes 103 and a stored 400 becomes 299.
// At a width of 200 the bar goes to 91.
void PalElementBrowser::PlaceTreeSplitter(int32_t splitX) {
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const Frame bar = FrameOf(m_treeSplitter);
    const int32_t barWidth = bar.right - bar.left;
    // On a narrow palette the result list's minimum wins over the tree's.
    const int32_t x = std::min(std::max(splitX, kTreeMinimum), width - barWidth - kTreeMinimum);
    SetFrame(m_treeSplitter, {x, bar.top, x + barWidth, bar.bottom});
    Frame tree = FrameOf(m_groupTree);
    // Frames that already fit are not set again.
    if (tree.right - tree.left != x)
        SetFrame(m_groupTree, {tree.left, tree.top, tree.left + x, tree.bottom});
    Frame list = FrameOf(m_resultList);
    if (list.left != x + barWidth || list.right != width)
        SetFrame(m_resultList, {x + barWidth, list.top, width, list.bottom});
}

void PalElementBrowser::SaveSettings(ZTWConfig &config) {
    // Written before ResetCriteria, which sets the number of rows in use back and would otherwise
    // be what is saved.
    ZTDiscard(config.SetLong(ZTWString(u"SearchCriteriaNumber"), m_criteria.GetRowsInUse()),
              "a lost count restores one row");
    // The rows start over at the next run; only the count is kept here.
    ResetCriteria(0);
    {
        ListLayoutConfig layouts(config);
        if (m_resultData)
            ZTDiscard(m_resultData->SaveLayout(layouts), "a layout not saved is defined again next time");
        if (m_componentData)
            ZTDiscard(m_componentData->SaveLayout(layouts), "a layout not saved is defined again next time");
    }
    if (m_treeSplitter)
        ZTDiscard(config.SetLong(ZTWString(u"VertSplitterX"), FrameOf(m_treeSplitter).left),
                  "a lost position keeps the created layout");
    ZTDiscard(config.SetBool(ZTWString(u"ShowComponentList"), m_componentListShown), "a lost flag hides the list");
    ZTDiscard(config.SetLong(ZTWString(u"ComponentListHeight"), m_componentListHeight), "a lost height gives 100");
    ZTDiscard(config.SetBool(ZTWString(u"ShowThumbnailList"), m_thumbnailsShown), "a lost flag hides them");
    ZTDiscard(config.SetLong(ZTWString(u"ThumbnailListHeigt"), m_thumbnailHeight), "a lost height gives 100");
}

// Shares the height below the criteria among the result zone, the list and the thumbnails. All
// four references are read and written: available comes in as the whole height and goes out
// without the button row, and the three wishes come out as final heights. A hidden area still gets
// a value of at least 100, which does not count in the sum.
void PalElementBrowser::DistributeDetailHeights(int32_t listShown, int32_t thumbsShown, int32_t &available,
                                                int32_t &result, int32_t &list, int32_t &thumbs) {
    if (listShown || thumbsShown)
        available -= 36; // the component buttons
    result = std::max(result, 100);
    list = std::max(list, 100);
    thumbs = std::max(thumbs, 100);
    // What remains once each shown area has its least height of 100. With 300 available and both
    // areas shown, 264 less 306 is -42.
    const int32_t left =
        available - 100 - (listShown ? 100 : 0) - (thumbsShown ? 100 : 0) - (listShown && thumbsShown ? 6 : 0);
    if (left < 0) {
        // A negative value tells the caller by how much the palette is too low, while the heights
        // are set to their minimum.
        available = left;
        result = list = thumbs = 100;
        return;
    }
    if (listShown && thumbsShown) {
        // The thumbnails take what the other two leave, then the list gives way and the result
        // zone last. From 500, with wishes of 200 and 120, 464 is shared as 200, 120 and 138 plus
        // the bar of 6. From 436 only 400 is left: the thumbnails are raised to 100, the list
        // falls to 100 and the result zone to 194.
        thumbs = available - result - list - 6 >= 100 ? available - result - list - 6 : 100;
        list = std::max(available - result - (thumbs + 6), 100);
        result = available - list - (thumbs + 6);
    } else if (listShown) {
        // With 300 to share and a wish of 220 for the result zone, the list would get 80; it is
        // raised to 100 and the result zone is cut to 200.
        list = std::max(available - result, 100);
        result = available - list;
    } else if (thumbsShown) {
        thumbs = std::max(available - result, 100);
        result = available - thumbs;
    } else {
        result = available;
    }
}

// Stacks the detail part from top downwards: split bar, buttons, then the areas shown. The heights
// are taken as given, normally from a division that fits, and bottom limits only the buttons.
void PalElementBrowser::LayoutComponentDetails(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t list,
                                               int32_t thumbs) {
    if ((!m_componentListShown && !m_thumbnailsShown) || !m_detailSplitter || !m_thumbSplitter)
        return;
    SetFrame(m_detailSplitter, {left, top, right, top + 6});
    int32_t below = top + 6;
    ZTKeyArr ids;
    for (IxImageButton *button : m_componentButtons)
        if (button && ids.Add(button->GetWidgetId()) != 0)
            return;
    IxPaletteConfig *config = GetPaletteConfig();
    int32_t outLeft = 0, outTop = 0, outRight = 0, outBottom = 0;
    // The configured arrangement counts only if it really placed buttons below the split bar;
    // otherwise the areas would start on top of it.
    if (config && IxPalleteUtils::ApplyPaletteConfig(this, ids, *config, left, top + 6, right, bottom, outLeft, outTop,
                                                     outRight, outBottom) == 0 &&
        outBottom > top + 6) {
        below = outBottom;
    } else {
        // Without a palette entry the buttons keep their x in one row under the split bar.
        for (IxImageButton *button : m_componentButtons) {
            const Frame f = FrameOf(button);
            SetFrame(button, {f.left, top + 6, f.right, top + 6 + f.bottom - f.top});
            // The tallest button sets where the areas begin. A missing button has height 0 and
            // does not matter here.
            below = std::max(below, top + 6 + f.bottom - f.top);
        }
    }
    if (m_componentListShown) {
        // With top at 300 and buttons of 24, below is 330. A list of 100 then runs from 332 to
        // 432, the bar from 432 to 438 and thumbnails of 100 from 438 to 538.
        SetFrame(m_componentList, {left, below + 2, right, below + 2 + list});
        if (m_thumbnailsShown) {
            SetFrame(m_thumbSplitter, {left, below + list + 2, right, below + list + 8});
            SetFrame(m_thumbnails, {left, below + list + 8, right, below + list + 8 + thumbs});
        }
    } else {
        SetFrame(m_thumbnails, {left, below + 2, right, below + 2 + thumbs});
    }
}

// The upper split bar and the component buttons serve both areas, so they are shown or hidden as
// one group whenever the first area opens or the last one closes.
void PalElementBrowser::ShowComponentControls(int32_t show) {
    if (m_detailSplitter)
        m_detailSplitter->Show(show);
    for (IxImageButton *button : m_componentButtons)
        if (button)
            button->Show(show);
}

// Repaints and enables the areas now shown, each with its split bar. Hidden areas are left
// untouched.
void PalElementBrowser::InvalidateDetails() {
    if (m_componentListShown && m_componentList) {
        if (m_detailSplitter) {
            m_detailSplitter->Invalidate();
            m_detailSplitter->Enable(1);
        }
        m_componentList->Invalidate();
        m_componentList->Enable(1);
    }
    if (m_thumbnailsShown && m_thumbnails) {
        if (m_thumbSplitter) {
            m_thumbSplitter->Invalidate();
            m_thumbSplitter->Enable(1);
        }
        m_thumbnails->Invalidate();
        m_thumbnails->Enable(1);
    }
}

// Limits the travel of both bars from the tree's present frame, so it has to follow any step that
// moves the tree. With the tree from 120 to 270, the upper bar starts at 220 and the lower one at
// 406, which leaves 100 for the result zone and 100 for the list below its buttons.
void PalElementBrowser::SetDetailSplitterRanges() {
    const Frame tree = FrameOf(m_groupTree);
    const int32_t t = tree.top, th = tree.bottom - tree.top;
    if (m_componentListShown) {
        if (m_detailSplitter)
            m_detailSplitter->SetRange(t + 100, 142 + (m_thumbnailsShown ? m_thumbnailHeight + 6 : 0));
        if (m_thumbnailsShown && m_thumbSplitter)
            m_thumbSplitter->SetRange(t + th + 136, 112);
    } else if (m_thumbnailsShown && m_detailSplitter) {
        m_detailSplitter->SetRange(t + 100, 136);
    }
}

// Opens or closes one detail area and changes the palette's height to match, so that the result
// zone keeps its size. shown refers to the member flag itself; everything below that reads the two
// flags already sees the new state.
int32_t PalElementBrowser::ToggleDetail(int32_t &shown, int32_t otherShown, IxControl *control) {
    shown = shown ? 0 : 1;
    if (control && !control->IsVisible())
        control->Show(1);
    // An area being opened is filled before it takes its place. The control's identity picks the
    // refresh, so the caller must pass the control that belongs to its flag.
    if (shown)
        if (const int32_t rc = control == m_componentList ? RefreshComponentList(1) : RefreshThumbnails(1))
            return rc;
    // The area's own height is the amount the palette grows or shrinks by, and it is read before
    // the control may be hidden.
    const Frame f = FrameOf(control);
    const int32_t l = f.bottom - f.top;
    if (control)
        control->Show(shown);
    ShowComponentControls(m_componentListShown || m_thumbnailsShown);
    if (m_thumbSplitter)
        m_thumbSplitter->Show(m_componentListShown && m_thumbnailsShown);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    // The limits depend on the flags just changed, so they are renewed before the new size is set.
    GetSizeLimits();
    int32_t newHeight = 0;
    // Opening adds the area's height and 6 for a bar, or 36 when the button row appears too: 400
    // with an area of 100 becomes 506 or 536. Closing takes the same amounts off and returns to
    // 400. If the height would pass the maximum, the maximum is used.
    if (shown)
        newHeight = m_maxHeight >= height + l + 6 ? height + l + (otherShown ? 6 : 36) : m_maxHeight;
    else
        newHeight = height - l - 6 - (otherShown ? 0 : 30);
    SetSize(width, newHeight);
    InvalidateDetails();
    return 0;
}

int32_t PalElementBrowser::ToggleComponentList() {
    return ToggleDetail(m_componentListShown, m_thumbnailsShown, m_componentList);
}

int32_t PalElementBrowser::ToggleThumbnails() {
    return ToggleDetail(m_thumbnailsShown, m_componentListShown, m_thumbnails);
}

// Sets the criteria back to their start. With layOut 0, as when the settings are saved, only the
// records change and the controls stay where they are.
void PalElementBrowser::ResetCriteria(int32_t layOut) {
    // With a single project type it is implicit and row 1 is the first row shown.
    m_criteria.SetRowsInUse(m_criteria.Row(0).valueList.GetCount() == 1 ? 2 : 1);
    m_fullTextAvailable = 0;
    // Goes over all rows, not just those in use, so that a row opened later does not bring back an
    // old entry.
    for (int32_t row = 0; row < kRows; ++row)
        ResetCriterionRow(row);
    if (!layOut)
        return;
    // Read while the criteria are still open: once m_criteriaShown is 0 the old top of the result
    // zone could no longer be told, and FitToCriteria needs it.
    const int32_t treeTop = GetResultZoneTop();
    m_criteriaShown = 0;
    if (m_criteriaSwitch)
        m_criteriaSwitch->SetValue(kCriteriaClosedIcon);
    if (m_catalog)
        m_catalog->ResetCatalogType();
    FitToCriteria(treeTop);
}
