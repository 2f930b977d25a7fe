// The child component's row when it takes over its mother's layout, or when the user only
// acknowledges the mother's change. komkcki holds the mother's stored checksum (komchki) in both
// cases: the document load compares komkcki with exactly that, so the child is not reported as
// changed again at the next load.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>
#include <functional>

class Document;
class IModComp;
class IxLayObj;
class IxUIDRef;
class LComponent;
class IModuleApp;

namespace motherchild {

// The mother's row with the child's own name, keys, element, document, version, copy and
// catalogue fields and its link to the mother; komkcki the mother's komchki, komchki 0.
komData ChildRowFromMother(const komData &mother, const komData &child);

// The child's row unchanged but for komkcki, which becomes the mother's komchki.
komData AcknowledgedChildRow(const komData &mother, const komData &child);

// The layout the child stores after OK. With core text only: the child's own layout with the
// mother's core text in place of its core text (as it was when the mother has none); else the
// mother's layout with its article keys moved onto the child's element by mapArticles.
[[nodiscard]] int32_t TakenOverLayout(const IxLayObj &mother, const IxLayObj &child, int32_t coreTextOnly,
                                      const std::function<int32_t(IxLayObj &)> &mapArticles, IxLayObj &out);

// The component's placements brought in step with its new layout: a text component's copy texts
// refreshed in its copy-text box, any other component placed again. Also what a master catalogue's
// change taken over from the document check runs.
[[nodiscard]] int32_t UpdatePlacements(IModuleApp *app, IModComp &module, const IxUIDRef &front, Document &document,
                                       const LComponent &component);

} // namespace motherchild
