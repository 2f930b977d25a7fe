// "Geometry": the page record, margins and bounds of the one selected item on the pasteboard and
// on its page, or the selection's bounds and the page they start on.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugText.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"

namespace pal_debug_geometry {

// Writes the selection's geometry as text for the palette's output. DumpGeometry reads the
// selection and the front document, then takes one of two paths: a single item gets its page
// record, page margins and box, several items get their common bounds. RectLines prints each
// rectangle in the same four-line form, and OnPage converts pasteboard coordinates to page
// coordinates before a second print. Parts whose data can't be read are left out of the text, and
// the method still returns 0.
void RectLines(ZTWString &text, const ZTRealRect &rect) {
    pal_debug::AppendFormatted(text, "Left:            \t%f\r\nTop:         --->\t%f\r\nRight:           \t%f\r\n"
                                     "Bottom:          \t%f\r\n",
                               rect.left, rect.top, rect.right, rect.bottom);
}

// The rectangle moved to the page's own coordinates.
ZTRealRect OnPage(const ZTRealRect &rect, const IxUIDRef &page) {
    // Both edges of each axis move by the same amount, so the size stays. With the page origin at
    // 100, 50, a rectangle whose left and top are 150 and 80 comes out at 50 and 30.
    ZTRealPoint origin;
    ZTDiscard(IxLayObjUtils::GetOrigin(page, origin), "a page without geometry has its origin at 0, 0");
    ZTRealRect moved = rect;
    moved.Offset(-origin.x, -origin.y);
    return moved;
}

} // namespace pal_debug_geometry

// With nothing selected, or several items but no front document, no branch adds text and SetOutput
// receives an empty string.
int32_t PalDebug::DumpGeometry() {
    using namespace pal_debug_geometry;
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    ZTWString text;
    IxUIDRef front;
    // Needed for the margins and for the branch with several items, as both look up a page from
    // the document. The box of a single item is printed without it.
    const bool document = IxDocUtils::GetFrontDocument(front) && !front.IsNull();
    if (items.GetCount() == 1 && items.GetAt(0)) {
        const IxUIDRef &item = *items.GetAt(0);
        ZTRealRect bounds;
        IxLayObjInfo place;
        // Both calls have to succeed, since the page record and the conversion to the page use
        // place while the box uses bounds; if either fails, nothing is printed for the item.
        if (IxUIDRefUtils::GetBounds(item, bounds) == 0 && IxLayObjUtils::GetItemLayObjInfo(item, place) == 0) {
            text += u"Page data:\r\nID:              \t";
            text += place.GetPage().ToString();
            // Arguments after a format string are not converted to match it, so each value is cast
            // to the int that %d expects.
            pal_debug::AppendFormatted(text,
                                       "\r\n_nPagePos:       \t%d\r\n_nPageIndex:     \t%d\r\n_nPageNum:       \t%d\r\n"
                                       "_nPageSectionNum:\t%d\r\n\r\n",
                                       int(place.GetPagePos()), int(place.GetPageIndex()), int(place.GetPageNum()),
                                       int(place.GetSecPgNum()));
            DataModelFactory *factory = m_app.GetDataModelFactory();
            // Margins are an extra: when the document, the factory or its context is lacking, only
            // this block drops out and the box data still follows.
            if (document && factory && GetDocDbContext(factory, front)) {
                IxUIDRef page;
                ZTRealRect margins;
                // The page number counts from 1 and the lookup from 0, so page number 3 asks for
                // index 2.
                IxUIDRefUtils::GetRelatedOne(page, front, place.GetPageNum() - 1);
                if (!page.IsNull() && IxPageUtils::GetPageMargins(page, margins) == 0) {
                    text += u"------- Page margin data: -------\r\n";
                    RectLines(text, margins);
                    text += u"\r\n";
                }
            }
            text += u"------- Box data: -------\r\n";
            // The cast makes the argument as wide as %lld reads, whatever type the id has.
            pal_debug::AppendFormatted(text, "ID:              \t%lld\r\n", static_cast<long long>(item.GetId()));
            RectLines(text, bounds);
            text += u"\r\nRect To Page:\r\n";
            // The same box again, now measured from the origin of the page the item lies on; the
            // lines before gave it on the pasteboard.
            RectLines(text, OnPage(bounds, place.GetPage()));
            text += u"\r\n";
        }
    } else if (items.GetCount() > 1 && document) {
        ZTRealRect bounds;
        int32_t relativePage = 0;
        // Delivers the common bounds and the relative page in one call; if it fails, neither block
        // of this branch is written.
        if (IxLayObjUtils::GetItemsBounds(items, bounds, &relativePage) == 0) {
            pal_debug::AppendFormatted(text,
                                       "***************************\r\n------- Boxes data: -------\r\nCount:           "
                                       "\t%d\r\nnRelPage:\t\t\t%d\r\n\r\n",
                                       int(items.GetCount()), int(relativePage));
            RectLines(text, bounds);
            text += u"\r\n";
            // On the page the selection starts on, from the items' pasteboard bounds.
            IxUIDRef page;
            // Turns a page counted from 1 into an index from 0, and keeps 0 from becoming -1: 4
            // gives 3, while 1 and 0 both give 0.
            IxUIDRefUtils::GetRelatedOne(page, front, relativePage > 0 ? relativePage - 1 : 0);
            ZTRealRect all;
            for (int32_t i = 0; i < items.GetCount(); ++i) {
                ZTRealRect one;
                if (!items.GetAt(i) || IxUIDRefUtils::GetBounds(*items.GetAt(i), one) != 0)
                    continue;
                if (i == 0)
                    all = one;
                else
                    all.Union(one);
            }
            text += u"------- RectToPage: -------\r\n";
            RectLines(text, OnPage(all, page));
            text += u"\r\n";
        }
    }
    // Reached on every path, so each run hands over its own text, even an empty one.
    SetOutput(text);
    return 0;
}
