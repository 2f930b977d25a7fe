// The criteria of an element search as the element browser collects them: one entry per
// filled row of the search form (which field, which comparison, which value) in the order
// added. Kept below the proxies because the element search manager holds the list of its last
// search.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTCritValue.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "managers/impl/ZTSearchParamArr.h"

#include <cstddef>
#include <cstdint>

class ZTSearchParamList : public ZTSearchParamArr {
public:
    ZTSearchParamList() = default;
    // Copies of the other's entries in its order; an entry that cannot be made is left out.
    ZTSearchParamList(const ZTSearchParamList &other);
    ~ZTSearchParamList() override;
    ZTSearchParamList &operator=(const ZTSearchParamList &) = delete;

    // With replace set, every held entry of the same field id is deleted first. The list owns
    // the entry afterwards, also when adding fails (it is deleted then: 0x70019).
    int32_t Add(ZTSearchParam *entry, int32_t replace);
    void RemoveById(int32_t fieldId);
    // The first entry of the field id and its index; null (index unchanged) when none.
    ZTSearchParam *FindById(int32_t fieldId, int32_t *index = nullptr) const;
    // Same number of entries, each of this list equal to a distinct entry of the other, in
    // any order.
    int32_t IsEqual(const ZTSearchParamList &other) const;
    // Deletes the held entries, then adds copies of the other's.
    void Assign(const ZTSearchParamList &other);

private:
    void AppendCopies(const ZTSearchParamList &other);
};
