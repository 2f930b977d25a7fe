// Tab-line geometry on the composition of the document's host.
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/_DTabLineArr.h"
#include "tables/tabtext/TabHostLineComposer.h"

// The composer ends with this call and its line list with it, so the measuring overloads below
// compose again on their own.
int32_t TabTxt::ComposeStory(const IxUIDRef &story) {
    TabHostLineComposer composer;
    return ComposeStory(composer, story);
}

// One composer serves the whole call, because line numbers are valid only for the list read by its
// own Compose.
int32_t TabTxt::SplitTabLines(const IxUIDRef &story, int32_t start, int32_t end, _DTabLineArr &lines) {
    TabHostLineComposer composer;
    return SplitTabLines(composer, story, start, end, lines);
}

int32_t TabTxt::GetParcelWidth(const IxUIDRef &story, int32_t start, int32_t end, double &width) {
    TabHostLineComposer composer;
    return GetParcelWidth(composer, story, start, end, width);
}

// This path never calls Compose, so the composer has no lines read when the tab stops are set.
int32_t TabTxt::ApplyTabStops(const IxUIDRef &story, int32_t start, int32_t end, const IxTextTabArr &tabs) {
    TabHostLineComposer composer;
    return ApplyTabStops(composer, story, start, end, tabs);
}

int32_t TabTxt::ApplyHorizontalScale(const IxUIDRef &story, int32_t start, int32_t end, double scale) {
    TabHostLineComposer composer;
    return ApplyHorizontalScale(composer, story, start, end, scale);
}
