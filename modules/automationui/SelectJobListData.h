// The rows of the automation queue palette: one aqu row per listed key, nine columns of its
// type, object, error, worker, date, queuing user, lock, price flag and key.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTKeyArr;
class ZTUnknown;
class aquData;

class SelectJobListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20014;
    enum Column : int32_t {
        kType = 1,
        kObject,
        kError,
        kInWork,
        kDate,
        kUser,
        kLocked,
        kRemovePrices,
        kId,
    };

    explicit SelectJobListData(ZTUnknown *factory);
    ~SelectJobListData() override;

    // The nine columns, the list name "AutomatJobList", sorted by type, then by key.
    [[nodiscard]] int32_t AddColumns();
    // The rows become the given aqu keys, each read again; the selection keeps the keys still
    // there. The first failed read ends the list there.
    [[nodiscard]] int32_t SetJobs(const ZTKeyArr &keys);
    // The same with the selection to keep taken before, for a caller that empties the list first.
    // With `justRead`, the aqu rows the caller has just read for these keys are taken as read
    // (copied), and only a key without one among them is read.
    [[nodiscard]] int32_t SetJobs(const ZTKeyArr &keys, const ZTKeyArr &selected, const ZTObjArr *justRead = nullptr);
    // The logged-in session's registry, which the rows are read from; the palette's controls are
    // made before the login.
    void SetFactory(ZTUnknown *factory) { m_factory = factory; }
    [[nodiscard]] int32_t GetAllKeys(ZTKeyArr &keys) const;
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys);
    // "-" for a key whose row is not held.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &rows) override;
    // The held row of the key, or null.
    const aquData *RowOf(int32_t key) const;

private:
    ZTUnknown *m_factory;
    ZTObjArr rows;
};
