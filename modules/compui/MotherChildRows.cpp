/*
 * Builds the row and the layout a child component stores after its mother has changed. The row
 * functions are pure copies, and only the layout function can fail.
 */
#include "modules/compui/MotherChildRows.h"

#include "host/values/text/InStoryMarkUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"

namespace motherchild {

// Starts from the mother's row, so a field added to komData comes from the mother unless it is
// restored here. With mother komchki 77 and child komchki 12, the result has komkcki 77 and
// komchki 0.
komData ChildRowFromMother(const komData &mother, const komData &child) {
    komData row(mother);
    row.kombezc = child.kombezc;
    row.komkeyi = child.komkeyi;
    row.komkavkeyi = child.komkavkeyi;
    row.komdokkeyi = child.komdokkeyi;
    row.komprokeyi = child.komprokeyi;
    row.komvnrs = child.komvnrs;
    row.komkopi = child.komkopi;
    row.kompoli = child.kompoli;
    row.komkaci = child.komkaci;
    row.komkcki = mother.komchki;
    // The child's layout is written anew after this; its own checksum comes with it.
    row.komchki = 0;
    return row;
}

komData AcknowledgedChildRow(const komData &mother, const komData &child) {
    komData row(child);
    row.komkcki = mother.komchki;
    return row;
}

int32_t TakenOverLayout(const IxLayObj &mother, const IxLayObj &child, int32_t coreTextOnly,
                        const std::function<int32_t(IxLayObj &)> &mapArticles, IxLayObj &out) {
    if (!coreTextOnly) {
        out = mother;
        return mapArticles ? mapArticles(out) : 0;
    }
    // Set before the extraction, so a mother without core text leaves the child's own layout as
    // the result. mapArticles is not called on this path.
    out = child;
    IxStory core(mother.GetLibType());
    int32_t found = 0;
    if (const int32_t rc = InStoryMarkUtils::ExtractInternetTextOfLayObj(mother, core, found))
        return rc;
    if (!found)
        return 0;
    int32_t replaced = 0;
    return InStoryMarkUtils::ReplaceInternetTextOfLayObj(core, out, replaced);
}

} // namespace motherchild
