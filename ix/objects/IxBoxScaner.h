// One traversal of a document's page items handed to a visitor: the spreads in a range, their
// masters and, on request, the items anchored in text. Children are visited before their item.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxBoxScanerHost.h"

class IxUIDRef;
class IxUIDRefList;

extern ZTHookSlot<IxBoxScanerHost> IxBoxScanerHostSlot;

class IxBoxScaner {
public:
    IxBoxScaner() = default;
    IxBoxScaner(const IxBoxScaner &) = delete;
    IxBoxScaner &operator=(const IxBoxScaner &) = delete;

    [[nodiscard]] virtual int32_t Visit(const IxUIDRef &item) = 0;
    [[nodiscard]] virtual int32_t Start();
    [[nodiscard]] virtual int32_t Finish(int32_t error);
    virtual ~IxBoxScaner();

    // The spreads first to last (inclusive), then the masters when asked; option 2 is accepted
    // and has no effect. 0 or the first error, as Finish leaves it.
    [[nodiscard]] static int32_t Scan(IxBoxScaner &scanner, const IxUIDRef &document, int32_t first = 0,
                                      int32_t last = 0x7FFFFFFF, int32_t withMasters = 0, int32_t followText = 0,
                                      int32_t option1 = 1, int32_t option2 = 1, int32_t usedMastersOnly = 0);
    [[nodiscard]] static int32_t ScanList(IxBoxScaner &scanner, const IxUIDRefList &items, int32_t followText,
                                          int32_t option1);
    // With a visited-story list each story is walked once, through the first of its frames met;
    // without one the items inside graphic frames are left out.
    [[nodiscard]] static int32_t VisitList(IxBoxScaner &scanner, const IxUIDRefList &items, IxUIDRefList *visited,
                                           int32_t option1);
};
