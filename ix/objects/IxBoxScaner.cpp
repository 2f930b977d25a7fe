#include "ix/objects/IxBoxScaner.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

constinit ZTHookSlot<IxBoxScanerHost> IxBoxScanerHostSlot("IxBoxScanerHostSlot");

namespace ix_box_scaner {

// Masters applied to masters are followed this deep.
constexpr int32_t kMasterLevels = 3;

bool HasHost(const IxBoxScanerHost &h) {
    return h.getSpreads && h.getMasterSpreads && h.getSpreadItems && h.getPageCount && h.getPage && h.getMasterOfPage &&
           h.isTextFrame && h.isInFrame && h.getStoryOfFrame && h.getInlineItems && h.getChildItems;
}

// The masters applied to the spread's pages, added as often as they are met.
int32_t AddMastersOf(const IxBoxScanerHost &h, const IxUIDRef &spread, IxUIDRefList &out) {
    const int32_t pages = h.getPageCount(spread);
    for (int32_t p = 0; p < pages; ++p) {
        IxUIDRef page, master;
        h.getPage(page, spread, p);
        h.getMasterOfPage(master, page);
        if (master.IsValid()) {
            const int32_t rc = out.Add(master);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int32_t CollectUsedMasters(const IxBoxScanerHost &h, const IxUIDRefList &spreads, int32_t first, int32_t last,
                           IxUIDRefList &out) {
    for (int32_t j = first < 0 ? 0 : first; j < last && j < spreads.GetCount(); ++j) {
        IxUIDRefList level;
        int32_t rc = AddMastersOf(h, *spreads.GetAt(j), level);
        for (int32_t depth = 1; rc == 0 && level.GetCount() > 0; ++depth) {
            rc = out.Append(level);
            if (rc != 0 || depth == kMasterLevels)
                break;
            IxUIDRefList next;
            for (int32_t i = 0; rc == 0 && i < level.GetCount(); ++i)
                rc = AddMastersOf(h, *level.GetAt(i), next);
            level.SetSize(0);
            if (rc == 0)
                rc = level.Append(next);
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t ItemsOf(const IxBoxScanerHost &h, const IxUIDRefList &spreads, int32_t option, IxUIDRefList &out) {
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        IxUIDRefList items;
        if (h.getSpreadItems(*spreads.GetAt(i), items, option) != 0) {
            const int32_t rc = out.Append(items);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

} // namespace ix_box_scaner

IxBoxScaner::~IxBoxScaner() = default;

int32_t IxBoxScaner::Start() {
    return 0;
}

int32_t IxBoxScaner::Finish(int32_t error) {
    return error;
}

int32_t IxBoxScaner::Scan(IxBoxScaner &scanner, const IxUIDRef &document, int32_t first, int32_t last,
                          int32_t withMasters, int32_t followText, int32_t option1, int32_t, int32_t usedMastersOnly) {
    using namespace ix_box_scaner;
    int32_t rc = scanner.Start();
    const IxBoxScanerHost &h = IxBoxScanerHostSlot.Get();
    if (rc == 0 && !HasHost(h))
        rc = ZTErr::ALLOCERR;
    IxUIDRefList spreads;
    if (rc == 0)
        rc = h.getSpreads(document, spreads);
    for (int32_t i = first < 0 ? 0 : first; rc == 0 && i <= last && i < spreads.GetCount(); ++i) {
        IxUIDRefList items, visited;
        if (h.getSpreadItems(*spreads.GetAt(i), items, option1) != 0)
            rc = VisitList(scanner, items, followText ? &visited : nullptr, option1);
    }
    if (rc == 0 && withMasters) {
        IxUIDRefList masters;
        if (usedMastersOnly)
            rc = CollectUsedMasters(h, spreads, first, last, masters);
        if (rc == 0 && masters.GetCount() == 0)
            rc = h.getMasterSpreads(document, masters);
        IxUIDRefList items;
        if (rc == 0)
            rc = ItemsOf(h, masters, option1, items);
        IxUIDRefList visited;
        if (rc == 0 && items.GetCount() > 0)
            rc = VisitList(scanner, items, followText ? &visited : nullptr, option1);
    }
    return scanner.Finish(rc);
}

int32_t IxBoxScaner::ScanList(IxBoxScaner &scanner, const IxUIDRefList &items, int32_t followText, int32_t option1) {
    int32_t rc = scanner.Start();
    if (rc == 0 && !ix_box_scaner::HasHost(IxBoxScanerHostSlot.Get()))
        rc = ZTErr::ALLOCERR;
    IxUIDRefList visited;
    if (rc == 0)
        rc = VisitList(scanner, items, followText ? &visited : nullptr, option1);
    return scanner.Finish(rc);
}

int32_t IxBoxScaner::VisitList(IxBoxScaner &scanner, const IxUIDRefList &items, IxUIDRefList *visited,
                               int32_t option1) {
    const IxBoxScanerHost &h = IxBoxScanerHostSlot.Get();
    if (!ix_box_scaner::HasHost(h))
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (visited) {
            if (h.isTextFrame(item)) {
                IxUIDRef story;
                int32_t length = 0;
                rc = h.getStoryOfFrame(item, story, length);
                if (rc != 0)
                    break;
                // Each story once, through the first of its frames met.
                if (story.IsValid()) {
                    if (visited->Find(story) >= 0)
                        continue;
                    rc = visited->Add(story);
                    IxUIDRefList anchored;
                    if (rc == 0 && h.getInlineItems(story, 0, length, anchored, option1) != 0)
                        rc = VisitList(scanner, anchored, visited, option1);
                }
            } else {
                IxUIDRefList children;
                h.getChildItems(item, children);
                if (children.GetCount() > 0)
                    rc = VisitList(scanner, children, visited, option1);
            }
        } else if (h.isInFrame(item)) {
            continue;
        }
        if (rc == 0)
            rc = scanner.Visit(item);
    }
    return rc;
}
