/*
 * Gathers the image keys for one element in two passes, its direct assignments first and then the
 * images its articles reach through tags, and works out the item height for the list. All reading
 * goes through the source passed in, so this code depends on no database class.
 */
#include "modules/elementthumbs/AssignedThumbsCollect.h"

#include "base/core/misc/ZTDiscard.h"

int32_t CollectAssignedThumbs(AssignedThumbsSource &source, const proKeyObj &element, AssignedThumbKeys &out) {
    out.images.FreeBlock();
    out.elementMarks.FreeBlock();
    out.articleMarks.FreeBlock();
    // The lists are emptied before this check, so an element key of 0 gives empty lists and
    // success.
    if (element.prokeyi == 0)
        return 0;
    std::vector<AssignedThumbRow> rows;
    ZTDiscard(source.ReadAssignments(element, rows), "unread assignments leave their images out");
    int32_t rc = 0;
    for (const AssignedThumbRow &row : rows) {
        if (row.type != 1 && row.type != 2)
            continue;
        rc = out.images.AddUnique(row.image);
        // An image assigned with both types stands once in images but in both mark lists.
        if (rc == 0)
            rc = (row.type == 1 ? out.elementMarks : out.articleMarks).AddUnique(row.image);
        if (rc != 0)
            return rc;
    }
    std::vector<artKeyObj> articles;
    ZTDiscard(source.ReadArticles(element, articles), "unread articles leave their tagged images out");
    for (const artKeyObj &article : articles) {
        ZTKeyArr tagged;
        ZTDiscard(source.ReadTaggedImages(article, tagged), "an unread tag leaves its images out");
        for (int32_t i = 0; i < tagged.GetCount(); ++i) {
            rc = out.images.AddUnique(tagged.GetAt(i));
            if (rc == 0)
                rc = out.articleMarks.AddUnique(tagged.GetAt(i));
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int16_t AssignedThumbItemHeight(int16_t size, int32_t infoLines, int16_t lineHeight) {
    // Size 100 with 3 lines of 12 gives 136; a sum of 32768 comes back as -32768.
    const uint32_t sum = static_cast<uint16_t>(size) + static_cast<uint32_t>(infoLines) * static_cast<uint16_t>(lineHeight);
    return static_cast<int16_t>(static_cast<uint16_t>(sum & 0xFFFFu));
}
