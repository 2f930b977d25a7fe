// The element list palette's own layout: the element bar over the tree, the detail list and the
// property list; below the first horizontal splitter the component bar, the component list and
// the thumbnails. The host's resize only records the size; the idle lays the controls out.
#include "modules/elementlists/PalElementList.h"

#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/ui/ControlGeometry.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalElementList.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxSplitBar.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/CompListBoxData.h"

#include <algorithm>
#include <new>
#include <utility>

namespace pal_element_list_layout {

// Positions the palette's controls and keeps its splitters, toggles and component bar in step.
// LayoutControls stores a size and a copy of the configuration; ApplyPendingLayout later works
// downward from the element bar, starting each part where the one above ended, and then clears the
// request. The splitter handlers resize the controls beside the moved bar and renew the ranges
// that depend on them. The toggles of the two component views change the palette's own height and
// share the helpers for hiding, opening the area and showing a view. They read and set
// m_showCompList and m_showCompThumbs, which the layout uses to divide the height.
constexpr int32_t kElementBar[] = {view_pal_element_list::kImagebutton,
                                   view_pal_element_list::kEditElement,
                                   view_pal_element_list::kPlaceElementComponents,
                                   view_pal_element_list::kUnplaceElements,
                                   view_pal_element_list::kSelectElementComponents,
                                   view_pal_element_list::kInfoPalette,
                                   view_pal_element_list::kActivateDeleted,
                                   view_pal_element_list::kResetChangeLog,
                                   view_pal_element_list::kShowWebPreview,
                                   view_pal_element_list::kSetRootElement,
                                   view_pal_element_list::kAllProjectElements,
                                   view_pal_element_list::kSimilarElements,
                                   view_pal_element_list::kAssetsOnLightTable,
                                   view_pal_element_list::kSyncSameArticle,
                                   view_pal_element_list::kAutoPopulatePages,
                                   view_pal_element_list::kToggleLayoutReady,
                                   view_pal_element_list::kResetLayoutSaved,
                                   view_pal_element_list::kSplitVariants,
                                   view_pal_element_list::kMergeVariants,
                                   view_pal_element_list::kSuggestSplits,
                                   view_pal_element_list::kDeleteElement};
// The diameter button goes into the bar, after the resize-flag button, only while the components
// module has a diameter field.
constexpr int32_t kComponentBar[] = {view_pal_element_list::kNewComponent,
                                     view_pal_element_list::kEditComponent,
                                     view_pal_element_list::kEditInTempDoc,
                                     view_pal_element_list::kNewFromDocument,
                                     view_pal_element_list::kPutIntoDocument,
                                     view_pal_element_list::kRemoveFromDocument,
                                     view_pal_element_list::kDuplicateComponents,
                                     view_pal_element_list::kSwitchGlobalLocal,
                                     view_pal_element_list::kSelectInDocument,
                                     view_pal_element_list::kComponentsOnLightTable,
                                     view_pal_element_list::kPreview,
                                     view_pal_element_list::kSpellcheck,
                                     view_pal_element_list::kCoreText,
                                     view_pal_element_list::kCropImages,
                                     view_pal_element_list::kCloneComponents,
                                     view_pal_element_list::kAdaptVariants,
                                     view_pal_element_list::kCloneFromMaster,
                                     view_pal_element_list::kUpdateFromOriginal,
                                     view_pal_element_list::kGetPredecessorInfo,
                                     view_pal_element_list::kTranslationStatus,
                                     view_pal_element_list::kResetResizeFlags,
                                     view_pal_element_list::kSyncByCategory,
                                     view_pal_element_list::kDeleteComponents};
// The component bar in member order, for hiding it.
constexpr int32_t kComponentButtons[] = {view_pal_element_list::kNewComponent,
                                         view_pal_element_list::kEditComponent,
                                         view_pal_element_list::kEditInTempDoc,
                                         view_pal_element_list::kNewFromDocument,
                                         view_pal_element_list::kPutIntoDocument,
                                         view_pal_element_list::kRemoveFromDocument,
                                         view_pal_element_list::kDuplicateComponents,
                                         view_pal_element_list::kSwitchGlobalLocal,
                                         view_pal_element_list::kSelectInDocument,
                                         view_pal_element_list::kComponentsOnLightTable,
                                         view_pal_element_list::kPreview,
                                         view_pal_element_list::kSpellcheck,
                                         view_pal_element_list::kCoreText,
                                         view_pal_element_list::kCropImages,
                                         view_pal_element_list::kCloneComponents,
                                         view_pal_element_list::kAdaptVariants,
                                         view_pal_element_list::kCloneFromMaster,
                                         view_pal_element_list::kUpdateFromOriginal,
                                         view_pal_element_list::kResetResizeFlags,
                                         view_pal_element_list::kGetPredecessorInfo,
                                         view_pal_element_list::kTranslationStatus,
                                         view_pal_element_list::kImageSizeAuto,
                                         view_pal_element_list::kSyncByCategory,
                                         view_pal_element_list::kDeleteComponents};
// Caps the palette's height when a component view is opened; the new view gives up height to stay
// within it.
constexpr int32_t kMaxPaletteHeight = 1000;
// The least height asked for when a component view is shown again. A view with no remembered
// height, or one of 60, asks for 100; the palette's cap may still reduce that.
constexpr int32_t kMinViewHeight = 100;
// The width kept from the tree splitter's left edge to the palette's right edge when the palette
// becomes too narrow for the detail list. It includes the split bar itself.
constexpr int32_t kSplitterKeep = 103;

using control_geometry::Height;
using control_geometry::Width;
using control_geometry::X;
using control_geometry::Y;
// The edge is the first x past the control: a control at 5 with width 10 gives 15. SetFrame is
// given such edges, so a side that should stay put is passed back unchanged.
int32_t Right(const IxControl *c) {
    return X(c) + Width(c);
}
int32_t Bottom(const IxControl *c) {
    return Y(c) + Height(c);
}

// Moved only where the position differs.
void Place(IxControl *c, int32_t x, int32_t y) {
    if (X(c) != x || Y(c) != y)
        c->MoveTo(x, y);
}

// Enabling and showing go together here, so a control hidden this way is disabled as well.
void ShowAndEnable(IxControl *c, int32_t on) {
    c->Enable(on);
    c->Show(on);
}

// The array length is deduced from the table, so adding a button to a table needs no count changed
// elsewhere.
template <size_t N> ZTKeyArr Ids(const int32_t (&ids)[N]) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        ZTDiscard(keys.Add(id), "a button that cannot be listed keeps its place");
    return keys;
}

// Gives the 23 buttons of the table, or 24 when diameter is nonzero, with the extra one added
// right behind the resize-flag button. The sync button is listed in both cases; whether it shows
// is decided by ShowComponentButtons.
ZTKeyArr ComponentBar(int32_t diameter) {
    ZTKeyArr keys;
    for (int32_t id : kComponentBar) {
        ZTDiscard(keys.Add(id), "a button that cannot be listed keeps its place");
        if (id == view_pal_element_list::kResetResizeFlags && diameter)
            ZTDiscard(keys.Add(view_pal_element_list::kImageSizeAuto),
                      "a button that cannot be listed keeps its place");
    }
    return keys;
}

} // namespace pal_element_list_layout

using namespace pal_element_list_layout;

// The width limits need no controls and are set even before the palette is ready. The height
// limits read control positions and so wait for m_ready.
void PalElementList::UpdateSizeLimits() {
    m_minWidth = 400;
    m_maxWidth = 2500;
    if (!m_ready)
        return;
    // Picks the lowest view in use: thumbnails, else the component list, else the tree. The
    // minimum height leaves that view 100, so thumbnails starting at 600 give a minimum of 700.
    IxControl *reference = m_showCompThumbs ? GetControl(view_pal_element_list::kThumbnails)
                           : m_showCompList ? GetControl(view_pal_element_list::kCompList)
                                            : GetControl(kTree);
    m_minHeight = Y(reference) + 100;
    m_maxHeight = m_showCompList && m_showCompThumbs ? 1000 : m_showCompList || m_showCompThumbs ? 892 : 755;
}

// Touches no control. A second call before the idle overwrites the first, so only the latest size
// and configuration are laid out.
void PalElementList::LayoutControls(int32_t width, int32_t height, const IxPaletteConfig &config) {
    // The set is copied only when it differs and is not already the palette's own copy. A
    // configuration without an owner leaves the earlier copy in place.
    if (const IxPaletteSetConfig *set = config.GetOwner(); set && set != &m_paletteSetCopy && m_paletteSetCopy.Differs(*set))
        m_paletteSetCopy = *set;
    if (m_pendingConfig) {
        *m_pendingConfig = config;
    } else {
        // The allocation reports failure by null instead of an exception. Returning here leaves
        // the pending size as it was, so no layout runs without a configuration.
        m_pendingConfig.reset(new (std::nothrow) IxPaletteConfig(config));
        if (!m_pendingConfig)
            return;
    }
    // The stored configuration is read later, in the idle, so it is pointed at the palette's own
    // copy of the set and does not depend on the caller's set still existing then.
    m_pendingConfig->SetOwner(&m_paletteSetCopy);
    m_pendingWidth = width;
    m_pendingHeight = height;
}

// Does nothing unless a positive size and a configuration are pending. Both are cleared at the
// end, also when the controls were not ready, so one request is tried once and an idle without a
// new request costs nothing.
void PalElementList::ApplyPendingLayout() {
    const int32_t W = m_pendingWidth, H = m_pendingHeight;
    if (W <= 0 || H <= 0 || !m_pendingConfig)
        return;
    IxControl *tree = GetControl(kTree), *detail = GetControl(view_pal_element_list::kDetailList),
              *treeSplit = GetControl(view_pal_element_list::kSplitbar),
              *props = GetControl(view_pal_element_list::kPropertyList);
    if (m_ready && tree && detail && treeSplit && props) {
        const bool propsVisible = props->IsVisible() != 0;
        IxControl *propSplit = GetControl(view_pal_element_list::kPropertySplitter),
                  *areaSplit = GetControl(view_pal_element_list::kAreaSplitter),
                  *thumbSplit = GetControl(view_pal_element_list::kThumbSplitter),
                  *list = GetControl(view_pal_element_list::kCompList),
                  *thumbs = GetControl(view_pal_element_list::kThumbnails);
        // The palette set switches buttons on as it shows them: the states the rules gave stay.
        int32_t enabled[kControlCount] = {};
        // The states are saved by control index before the first bar is laid out; the lambda below
        // compares against them after each bar.
        for (int32_t i = 0; i < kControlCount; ++i)
            enabled[i] = m_controls[i]->IsEnabled();
        // Lays out one bar and returns its bottom, from which the next part starts. As bottom
        // begins at top, a call that leaves it untouched gives the bar no height. Afterwards the
        // saved state is put back on buttons that are now enabled, so one disabled by the rules
        // goes off again while one the configuration disabled stays off.
        const auto layBar = [&](const ZTKeyArr &ids, int32_t top, int32_t width) {
            int32_t left = 0, outTop = 0, right = 0, bottom = top;
            if (const int32_t rc = IxPalleteUtils::ApplyPaletteConfig(this, ids, *m_pendingConfig, 0, top, width, H,
                                                                      left, outTop, right, bottom))
                IxErrorAlert(rc);
            for (int32_t i = 0; i < ids.GetCount(); ++i)
                for (int32_t c = 0; c < kControlCount; ++c)
                    if (m_controls[c]->GetWidgetId() == ids.GetAt(i) && m_controls[c]->IsEnabled())
                        m_controls[c]->Enable(enabled[c]);
            return bottom;
        };
        IxControl *toggles[] = {GetControl(view_pal_element_list::kToggleProperties),
                                GetControl(view_pal_element_list::kToggleCompList),
                                GetControl(view_pal_element_list::kToggleThumbnails)};
        // The bar leaves room at the right for three toggles and their gaps. With W 500 and
        // toggles 24 wide it gets 408, and the first toggle then stands at 413.
        int32_t top = layBar(Ids(kElementBar), 0, W - 20 - 3 * Width(toggles[1]));

        ZTKeyArr toggleIds;
        for (IxControl *toggle : toggles)
            ZTDiscard(toggleIds.Add(toggle->GetWidgetId()), "a toggle that cannot be listed keeps its state");
        ZTDiscard(IxPalleteUtils::ApplyVisibility(this, toggleIds, *m_pendingConfig), "always 0");
        // Lines the visible toggles up from the right, with 5 between them and 5 at the edge. n
        // counts the visible ones from this toggle on, so a hidden toggle leaves no hole. With W
        // 500 and three toggles 24 wide, they stand at 413, 442 and 471.
        for (int32_t i = 0; i < 3; ++i) {
            if (!toggles[i]->IsVisible())
                continue;
            int32_t n = 0;
            for (int32_t j = i; j < 3; ++j)
                n += toggles[j]->IsVisible() ? 1 : 0;
            Place(toggles[i], W - 5 - n * Width(toggles[i]) - 5 * (n - 1), Y(toggles[i]));
        }

        const bool both = m_showCompList && m_showCompThumbs, any = m_showCompList || m_showCompThumbs;
        // The height held back below the tree for the component area. The value for both views,
        // 245, is that of the list alone, 137, plus the 108 that thumbReserve keeps for the
        // thumbnails.
        const int32_t reserve = both ? 245 : m_showCompList ? 137 : m_showCompThumbs ? 114 : 0;
        const int32_t thumbReserve = both ? 108 : 0;
        // The width the property list and its splitter take from the right, or 0 while the list is
        // hidden.
        const int32_t P = propsVisible ? Width(props) + Width(propSplit) : 0;
        // With a component view open the tree keeps the height the user gave it; otherwise it
        // fills the palette down to H.
        int32_t E = any ? Height(tree) : H - top;
        E = std::max(E, 100);
        // This limit comes after the minimum of 100 and wins over it, so the component area keeps
        // its reserve. With H 600, top 30 and both views open, a tree 400 high is cut to 325.
        E = std::min(E, H - top - reserve);

        const int32_t sw = Width(treeSplit);
        // True when the palette became too narrow for the detail list at its present place. With W
        // 450, a split bar 3 wide and the detail list at 400, only 50 is left, under the 100
        // wanted: the bar moves to 347 and the detail list to 350.
        if (W - X(detail) < kSplitterKeep - sw) {
            Place(tree, X(tree), top);
            tree->SetSize(W - kSplitterKeep, E);
            Place(treeSplit, W - kSplitterKeep, top);
            Place(detail, W - kSplitterKeep + sw, top);
            detail->SetSize(kSplitterKeep - sw - P, E);
        } else {
            // With enough room the tree and the splitter keep their horizontal places, and the
            // detail list alone takes up the change in width.
            Place(tree, X(tree), top);
            tree->SetSize(Width(tree), E);
            Place(detail, X(detail), top);
            detail->SetSize(W - X(detail) - P, E);
            Place(treeSplit, X(treeSplit), top);
        }
        treeSplit->SetSize(sw, E);
        // P is the width of splitter and list together, so the pair ends exactly at the palette's
        // right edge, whatever W is.
        if (propsVisible) {
            const int32_t psw = Width(propSplit);
            Place(propSplit, W - P, top);
            propSplit->SetSize(psw, E);
            Place(props, W - P + psw, top);
            props->SetSize(P - psw, E);
        }
        if (any) {
            top += E + 1;
            Place(areaSplit, X(areaSplit), top);
            areaSplit->SetSize(W, Height(areaSplit));
            top += Height(areaSplit) + 1;
            int32_t diameter = 0, sync = 0;
            ConfiguredBarButtons(diameter, sync);
            // The component bar may use the full width, as no toggles stand beside it. Its
            // returned bottom, plus a gap of 1, is the top of the first view.
            top = layBar(ComponentBar(diameter), top, W) + 1;
            if (m_showCompList) {
                Place(list, X(list), top);
                // Alone, the list fills the rest. With thumbnails below, it keeps its height
                // unless that would leave them under 108: with H 900 and top 500, a list 350 high
                // is cut to 292. Its height is read again on the next line because of this cut.
                list->SetSize(W - X(list), m_showCompThumbs ? std::min(Height(list), H - top - thumbReserve) : H - top);
                top += Height(list) + 1;
            }
            if (both && thumbSplit) {
                Place(thumbSplit, X(thumbSplit), top);
                thumbSplit->SetSize(W, Height(thumbSplit));
                top += Height(thumbSplit) + 1;
            }
            // The thumbnails come last and take whatever height is left.
            if (m_showCompThumbs) {
                Place(thumbs, X(thumbs), top);
                thumbs->SetSize(W - X(thumbs), H - top);
            }
            // The ranges are computed from the controls' positions and sizes, so this must follow
            // the placing above.
            UpdateHorizontalSplitterRanges();
            UpdateVerticalSplitterRanges();
        }
    }
    m_pendingWidth = 0;
    m_pendingHeight = 0;
    m_pendingConfig.reset();
}

// The tree ends where the bar begins and the detail list starts behind it, keeping its right edge.
// A bar 3 wide dropped at 300 gives a tree ending at 300 and a detail list from 303, so the
// palette's width does not change.
void PalElementList::OnTreeSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h) {
    (void)y;
    (void)h;
    IxControl *tree = GetControl(kTree), *detail = GetControl(view_pal_element_list::kDetailList);
    tree->SetSize(x - X(tree), Height(tree));
    detail->SetFrame(x + w, Y(detail), Right(detail), Bottom(detail));
    UpdateVerticalSplitterRanges();
}

// Works as for the tree splitter, between detail list and property list. The ranges are renewed
// because the tree splitter's second value contains the property list's width.
void PalElementList::OnPropertySplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h) {
    (void)y;
    (void)h;
    IxControl *detail = GetControl(view_pal_element_list::kDetailList),
              *props = GetControl(view_pal_element_list::kPropertyList);
    detail->SetSize(x - X(detail), Height(detail));
    props->SetFrame(x + w, Y(props), Right(props), Bottom(props));
    UpdateVerticalSplitterRanges();
}

// Moves the border between the element area and the component area: the controls above end just
// over the bar, the buttons follow below it, and the first shown view gives or takes the height.
void PalElementList::OnComponentSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h) {
    (void)x;
    (void)w;
    for (int32_t id : {kTree, view_pal_element_list::kSplitbar, view_pal_element_list::kDetailList,
                       view_pal_element_list::kPropertySplitter, view_pal_element_list::kPropertyList}) {
        IxControl *c = GetControl(id);
        c->SetFrame(X(c), Y(c), Right(c), y - 1);
    }
    // Measured from the top of the first button to the bottom of the last. It is a difference, so
    // it does not depend on where the bar stands, and it is taken before the buttons are moved.
    const int32_t barHeight = Bottom(GetControl(view_pal_element_list::kDeleteComponents)) -
                              Y(GetControl(view_pal_element_list::kNewComponent));
    for (int32_t id : kComponentButtons) {
        IxControl *c = GetControl(id);
        Place(c, X(c), y + h + 1);
    }
    // The view directly below the bar is the list when shown, else the thumbnails. Its lower edge
    // is passed back unchanged, so whatever lies beneath it stays where it is.
    IxControl *first = m_showCompList     ? GetControl(view_pal_element_list::kCompList)
                       : m_showCompThumbs ? GetControl(view_pal_element_list::kThumbnails)
                                          : nullptr;
    if (first)
        first->SetFrame(X(first), y + h + 30, Right(first), Bottom(first));
    // The thumbnail splitter's first value depends on the new place of this bar and must be
    // renewed after the drag. With y 400, h 5 and a bar height of 24, the values are 532 and 106.
    if (m_showCompList && m_showCompThumbs)
        static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kThumbSplitter))
            ->SetRange(y + h + barHeight + 103, h + 101);
}

// The list ends just above the bar and the thumbnails start just below it, with their outer edges
// kept. The area splitter's second value contains the thumbnails' height, so it is renewed too.
void PalElementList::OnThumbnailSplitterMoved(int32_t x, int32_t y, int32_t w, int32_t h) {
    (void)x;
    (void)w;
    IxControl *list = GetControl(view_pal_element_list::kCompList),
              *thumbs = GetControl(view_pal_element_list::kThumbnails);
    list->SetFrame(X(list), Y(list), Right(list), y - 1);
    thumbs->SetFrame(X(thumbs), y + h + 1, Right(thumbs), Bottom(thumbs));
    const int32_t barHeight = Bottom(GetControl(view_pal_element_list::kDeleteComponents)) -
                              Y(GetControl(view_pal_element_list::kNewComponent));
    static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kAreaSplitter))
        ->SetRange(Y(GetControl(kTree)) + 101, Height(thumbs) + barHeight + 104);
}

// With the property list hidden, only the tree splitter needs a range, and its values no longer
// count the list. Otherwise the second value adds the list, its splitter and 100 for the detail
// list: 150 and 3 give 253.
void PalElementList::UpdateVerticalSplitterRanges() {
    auto *treeSplit = static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kSplitbar));
    auto *propSplit = static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kPropertySplitter));
    IxControl *props = GetControl(view_pal_element_list::kPropertyList);
    if (!props->IsVisible()) {
        treeSplit->SetRange(kSplitterKeep, kSplitterKeep);
        return;
    }
    treeSplit->SetRange(kSplitterKeep, Width(props) + Width(propSplit) + 100);
    propSplit->SetRange(X(GetControl(view_pal_element_list::kDetailList)) + 100, 60);
}

// Must run after heights or shown views change, as its values are made of both. While neither
// component view is shown, no range is set. With the tree at 30 and 400 high and a bar height of
// 24, the thumbnail splitter's first value is 564.
void PalElementList::UpdateHorizontalSplitterRanges() {
    const int32_t barHeight = Bottom(GetControl(view_pal_element_list::kDeleteComponents)) -
                              Y(GetControl(view_pal_element_list::kNewComponent));
    IxControl *tree = GetControl(kTree);
    auto *areaSplit = static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kAreaSplitter));
    if (m_showCompList && m_showCompThumbs) {
        areaSplit->SetRange(Y(tree) + 101, barHeight + Height(GetControl(view_pal_element_list::kThumbnails)) + 116);
        static_cast<IxSplitBar *>(GetControl(view_pal_element_list::kThumbSplitter))
            ->SetRange(Y(tree) + Height(tree) + barHeight + 110, 107);
    } else if (m_showCompList || m_showCompThumbs) {
        areaSplit->SetRange(Y(tree) + 101, barHeight + 108);
    }
}

// The palette keeps its size; the detail list gives up or takes back the width. With W 700, the
// detail list at 303, a splitter 3 wide and a property list of 150, the detail list gets 244, the
// splitter stands at 547 and the property list at 550.
void PalElementList::TogglePropertyList() {
    if (!m_ready)
        return;
    int32_t W = 0, H = 0;
    GetSize(W, H);
    IxControl *detail = GetControl(view_pal_element_list::kDetailList),
              *propSplit = GetControl(view_pal_element_list::kPropertySplitter),
              *props = GetControl(view_pal_element_list::kPropertyList);
    if (props->IsVisible()) {
        ShowAndEnable(propSplit, 0);
        ShowAndEnable(props, 0);
        detail->SetSize(W - X(detail), Height(detail));
        return;
    }
    detail->SetSize(W - X(detail) - Width(propSplit) - Width(props), Height(detail));
    Place(propSplit, W - Width(propSplit) - Width(props), Y(detail));
    ShowAndEnable(propSplit, 1);
    Place(props, W - Width(props), Y(detail));
    props->SetSize(Width(props), Height(detail));
    ShowAndEnable(props, 1);
}

// One component view shown or hidden; the other view, when shown, stays where the user sees it.
void PalElementList::ToggleComponentList() {
    if (!m_ready)
        return;
    int32_t W = 0, H = 0;
    GetSize(W, H);
    IxControl *list = GetControl(view_pal_element_list::kCompList),
              *thumbs = GetControl(view_pal_element_list::kThumbnails),
              *thumbSplit = GetControl(view_pal_element_list::kThumbSplitter);
    // The flag and the remembered height are passed by reference, so the helper updates the
    // members of the view being hidden.
    if (m_showCompList) {
        HideComponentView(W, H, list, m_showCompList, m_lastCompListHeight, thumbs, m_showCompThumbs);
        return;
    }
    int32_t h = std::max(m_lastCompListHeight, kMinViewHeight), y0 = 0, newHeight = 0;
    const int32_t splitHeight = Height(thumbSplit);
    // The list opens above the thumbnails: it takes over their top, and the palette grows by the
    // list, the splitter and 1.
    if (m_showCompThumbs) {
        y0 = Y(thumbs);
        newHeight = H + h + splitHeight + 1;
        // At the cap the new list is shortened, not the thumbnails. With H 800, a splitter of 5
        // and a wanted height of 250, the sum is 1056, so the list gets 194 and the palette
        // exactly 1000. The max keeps the height from going below 0.
        if (newHeight > kMaxPaletteHeight) {
            newHeight = kMaxPaletteHeight;
            h = std::max(0, kMaxPaletteHeight - 1 - H - splitHeight);
        }
        Place(thumbSplit, 0, y0 + h);
        thumbSplit->SetSize(W, splitHeight);
        ShowAndEnable(thumbSplit, 1);
    } else {
        y0 = OpenComponentArea(H, h, newHeight);
    }
    ShowComponentView(W, list, m_showCompList, y0, h, newHeight);
    // The thumbnails go below the list and the splitter and fill the enlarged palette, keeping
    // nearly their old height. With H 700, thumbnails at 560, a list of 200 and a splitter of 5,
    // they move to 767 and are 139 high instead of 140.
    if (m_showCompThumbs) {
        Place(thumbs, X(thumbs), y0 + h + splitHeight + 2);
        thumbs->SetSize(W - X(thumbs), newHeight - y0 - h - splitHeight - 2);
    }
    // The view just opened is given the current component selection, so it agrees with what was
    // selected while it was hidden.
    if (m_compListData)
        m_compListData->SelectComponents(m_currentComponents);
    UpdateControls();
}

// The counterpart of the list's toggle, but simpler: the thumbnails open at the bottom, so an open
// list keeps its place and size.
void PalElementList::ToggleComponentThumbnails() {
    if (!m_ready)
        return;
    int32_t W = 0, H = 0;
    GetSize(W, H);
    IxControl *list = GetControl(view_pal_element_list::kCompList),
              *thumbs = GetControl(view_pal_element_list::kThumbnails),
              *thumbSplit = GetControl(view_pal_element_list::kThumbSplitter);
    if (m_showCompThumbs) {
        HideComponentView(W, H, thumbs, m_showCompThumbs, m_lastCompThumbHeight, list, m_showCompList);
        return;
    }
    int32_t h = std::max(m_lastCompThumbHeight, kMinViewHeight), y0 = 0, newHeight = 0;
    const int32_t splitHeight = Height(thumbSplit);
    if (m_showCompList) {
        newHeight = H + h + splitHeight + 2;
        if (newHeight > kMaxPaletteHeight) {
            newHeight = kMaxPaletteHeight;
            h = std::max(0, kMaxPaletteHeight - 1 - H - splitHeight);
        }
        // The splitter must be placed before y0 is read from its bottom edge. With a list ending
        // at 700 and a splitter of 5, it stands at 701 and the thumbnails start at 707.
        Place(thumbSplit, 0, Bottom(list) + 1);
        thumbSplit->SetSize(W, splitHeight);
        ShowAndEnable(thumbSplit, 1);
        y0 = Bottom(thumbSplit) + 1;
    } else {
        y0 = OpenComponentArea(H, h, newHeight);
    }
    ShowComponentView(W, thumbs, m_showCompThumbs, y0, h, newHeight);
    if (m_compThumbData)
        m_compThumbData->SelectComponents(m_currentComponents);
    UpdateControls();
}

// Without the other view the palette shrinks back to the area splitter, which goes with the bar.
void PalElementList::HideComponentView(int32_t W, int32_t H, IxControl *view, int32_t &shown, int32_t &lastHeight,
                                       IxControl *other, int32_t otherShown) {
    IxControl *thumbSplit = GetControl(view_pal_element_list::kThumbSplitter),
              *areaSplit = GetControl(view_pal_element_list::kAreaSplitter);
    int32_t newHeight = 0;
    // A visible thumbnail splitter means both views are open, so the other view, the area splitter
    // and the bar stay. Otherwise this was the last view and the palette ends where the area
    // splitter stood.
    if (thumbSplit->IsVisible()) {
        ShowAndEnable(thumbSplit, 0);
        newHeight = H - Height(view) - 6;
    } else {
        newHeight = Y(areaSplit);
        ShowAndEnable(areaSplit, 0);
        ShowComponentButtons(0, 0);
    }
    // Remembered for the next opening, where the toggle asks for this height again, with at least
    // 100.
    lastHeight = Height(view);
    ShowAndEnable(view, 0);
    shown = 0;
    // The other view is set flush with the new lower edge. With H 900 and a hidden view of 250,
    // the palette becomes 644 high, and thumbnails of 140 move up to 504.
    if (otherShown)
        Place(other, X(other), newHeight - Height(other));
    SetSize(W, newHeight);
    UpdateControls();
}

// The area splitter and the component bar below the palette's height; the first view starts
// under the bar, kept within the palette's largest height. Returns the view's top.
int32_t PalElementList::OpenComponentArea(int32_t H, int32_t &h, int32_t &newHeight) {
    IxControl *areaSplit = GetControl(view_pal_element_list::kAreaSplitter);
    Place(areaSplit, 0, H + 1);
    ShowAndEnable(areaSplit, 1);
    ShowComponentButtons(1, Bottom(areaSplit) + 1);
    // Read only now, because showing the buttons above lays the bar out and so decides where the
    // delete button, the last one, ends.
    const int32_t y0 = Bottom(GetControl(view_pal_element_list::kDeleteComponents)) + 1;
    newHeight = y0 + h;
    // h is changed for the caller too. With y0 850 and a wanted height of 200, the palette stops
    // at 1000 and the view gets 150.
    if (newHeight > kMaxPaletteHeight) {
        newHeight = kMaxPaletteHeight;
        h = std::max(0, kMaxPaletteHeight - y0);
    }
    return y0;
}

// The shared last step of opening either view. The flag is a reference to the member of that view,
// and the view is placed before the palette takes its new height.
void PalElementList::ShowComponentView(int32_t W, IxControl *view, int32_t &shown, int32_t y0, int32_t h,
                                       int32_t newHeight) {
    ShowAndEnable(view, 1);
    shown = 1;
    Place(view, X(view), y0);
    view->SetSize(W - X(view), h);
    SetSize(W, newHeight);
}

// Hiding needs no layout and ignores top. Showing lays the bar out first and then sets the states,
// since the layout can switch buttons on that the grants or the configuration keep hidden.
void PalElementList::ShowComponentButtons(int32_t show, int32_t top) {
    if (!show) {
        for (int32_t id : kComponentButtons)
            ShowAndEnable(GetControl(id), 0);
        return;
    }
    int32_t W = 0, H = 0;
    GetSize(W, H);
    int32_t diameter = 0, sync = 0;
    ConfiguredBarButtons(diameter, sync);
    // Without a configuration entry the buttons keep their places but are still shown or hidden
    // below.
    if (IxPaletteConfig *entry = GetPaletteConfig()) {
        int32_t left = 0, outTop = 0, right = 0, bottom = 0;
        if (const int32_t rc = IxPalleteUtils::ApplyPaletteConfig(this, ComponentBar(diameter), *entry, 0, top, W, H,
                                                                  left, outTop, right, bottom))
            IxErrorAlert(rc);
    }
    // Goes through the table of 24, so the diameter button is switched off as well when the bar
    // was laid out without it. A button needs its grant, and the diameter and sync buttons need
    // their setting too.
    for (int32_t id : kComponentButtons)
        ShowAndEnable(GetControl(id), IsGranted(id) && (id == view_pal_element_list::kImageSizeAuto    ? diameter
                                                        : id == view_pal_element_list::kSyncByCategory ? sync
                                                                                                       : 1));
}

// A widget id without a control counts as not granted, so callers get a plain false for it.
bool PalElementList::IsGranted(int32_t widgetId) {
    IxControl *button = GetControl(widgetId);
    return button && IsGrantedBySet(*button);
}

// Without the components module both results are 0, so neither button is offered. The field and
// the tolerance are filled by the call but dropped; only whether the settings exist matters here.
void PalElementList::ConfiguredBarButtons(int32_t &diameter, int32_t &sync) const {
    ModCompPtr components;
    sync = components && components->IsSyncComponentsByCategory() ? 1 : 0;
    ZTWString field;
    int32_t tolerance = 0;
    diameter = components && components->GetTamsirowDiameterSettings(field, tolerance) ? 1 : 0;
}

// The components module reads what these two buttons follow at the login, which may come after
// the bar was laid out: a shown bar shows or hides them again (their enabling stays the caller's).
void PalElementList::ShowConfiguredBarButtons() {
    // The new-component button stands for the whole bar: while it is hidden there is nothing to
    // correct, and opening the bar later reads the settings itself.
    if (!GetControl(view_pal_element_list::kNewComponent)->IsVisible())
        return;
    int32_t diameter = 0, sync = 0;
    ConfiguredBarButtons(diameter, sync);
    for (auto [id, shown] : {std::pair{view_pal_element_list::kImageSizeAuto, diameter},
                             std::pair{view_pal_element_list::kSyncByCategory, sync}}) {
        shown = shown && IsGranted(id) ? 1 : 0;
        IxControl *button = GetControl(id);
        // A button already in the wanted state is left alone, so repeated calls change nothing.
        if ((button->IsVisible() ? 1 : 0) == shown)
            continue;
        // Hiding also disables the button, as ShowAndEnable does elsewhere.
        if (!shown)
            button->Enable(0);
        button->Show(shown);
    }
}
