// Which images the element browser's assigned-thumbnails palette lists for an element, and
// which of them carry the element's mark or its articles' mark.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"

#include <cstdint>
#include <vector>

struct AssignedThumbRow {
    int32_t image = 0;
    // 1: assigned to the element, 2: to one of its articles.
    int16_t type = 0;
};

// What the collection reads of the database; a read that fails leaves its images out.
class AssignedThumbsSource {
public:
    virtual ~AssignedThumbsSource() = default;
    [[nodiscard]] virtual int32_t ReadAssignments(const proKeyObj &element, std::vector<AssignedThumbRow> &rows) = 0;
    [[nodiscard]] virtual int32_t ReadArticles(const proKeyObj &element, std::vector<artKeyObj> &articles) = 0;
    [[nodiscard]] virtual int32_t ReadTaggedImages(const artKeyObj &article, ZTKeyArr &images) = 0;
};

struct AssignedThumbKeys {
    ZTKeyArr images;
    ZTKeyArr elementMarks;
    ZTKeyArr articleMarks;
};

// The element's own and its articles' assignments in their order, then per article the images
// sharing one of its tags; each image once. Only a failure to grow the lists is an error.
[[nodiscard]] int32_t CollectAssignedThumbs(AssignedThumbsSource &source, const proKeyObj &element,
                                            AssignedThumbKeys &out);

// The list's item height for a thumbnail size: the size and the lines under it, 16-bit as the
// list keeps it.
int16_t AssignedThumbItemHeight(int16_t size, int32_t infoLines, int16_t lineHeight);
