// The product data's record order, ranks and selections.
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "tables/data/ProTableData3.h"
#include "tables/data/_PTBColInfo3.h"
#include "tables/data/_TabProData3.h"

#include <map>
#include <new>
#include <vector>

namespace protableorder {
int32_t Sign(int64_t d) {
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

// The 8-bit form of a date text.
ZTString Narrow(const ZTWString &text) {
    std::string bytes;
    for (const char16_t *p = text.GetText(); *p; ++p)
        bytes += *p < 0x80 ? static_cast<char>(*p) : '?';
    return ZTString(bytes.c_str());
}

bool ArticleLevel(int32_t f) {
    return (f >= 200 && f <= 213) || f >= 6000;
}
} // namespace protableorder

using protableorder::Sign;

int32_t ProTableData3::CompareValues(int32_t a, int32_t b, int32_t f) {
    if (IsCatalogField(f))
        return 0;
    if (f < Attribute) {
        if (f > FractionPart)
            f -= FractionPart;
        else if (f > IntegerPart)
            f -= IntegerPart;
    }
    const _TabProData3 *A = GetRecord(a);
    const _TabProData3 *B = GetRecord(b);
    if (!A || !B)
        return Sign(static_cast<int64_t>(A != nullptr) - (B != nullptr));
    if (f < 200 && A->SubElement == B->SubElement)
        return 0;
    if (protableorder::ArticleLevel(f) && A->ArticleKey == B->ArticleKey)
        return 0;
    switch (f) {
    case GroupOrdering:
        return Sign(static_cast<int64_t>(A->SubElement) - B->SubElement);
    case PositionOrder:
        return Sign(static_cast<int64_t>(A->PositionOrder) - B->PositionOrder);
    case ArticleKey:
        return Sign(static_cast<int64_t>(A->ArticleKey) - B->ArticleKey);
    case ArticleOrdering:
        return Sign(static_cast<int64_t>(A->ArticleIndex) - B->ArticleIndex);
    case PriceNumber:
        return Sign(static_cast<int64_t>(A->PriceNumber) - B->PriceNumber);
    case PriceGroup:
        if (A->PriceGroup != B->PriceGroup)
            return Sign(static_cast<int64_t>(A->PriceGroup) - B->PriceGroup);
        return A->PriceText.Compare(B->PriceText);
    case PricingRun: {
        if (A->ArticleKey == B->ArticleKey)
            return 0;
        std::vector<const _TabProData3 *> pa, pb;
        if (ArticlePrices(A->ArticleKey, pa) != 0 || ArticlePrices(B->ArticleKey, pb) != 0)
            return 0;
        int32_t result = Sign(static_cast<int64_t>(pa.size()) - static_cast<int64_t>(pb.size()));
        for (size_t i = 0; result == 0 && i < pa.size(); ++i) {
            result = pa[i]->PriceText.Compare(pb[i]->PriceText);
            for (int32_t k = 0; result == 0 && k < 20; ++k)
                result = pa[i]->PriceFields[k].Compare(pb[i]->PriceFields[k]);
        }
        return result;
    }
    default:
        break;
    }
    const ZTWString ta = GetValueText(a, f, true);
    const ZTWString tb = GetValueText(b, f, true);
    if (ta.Compare(tb) == 0)
        return 0;
    const _PTBColInfo3 *entry = GetEntry(f);
    const int16_t type = entry ? entry->DataType : 1;
    if (type == 4 || type == 5) {
        ZTDatum da, db;
        if (da.SetText(protableorder::Narrow(ta).GetText()) == 0 &&
            db.SetText(protableorder::Narrow(tb).GetText()) == 0)
            return da.Compare(db);
    } else if (type == 2 || type == 3 || type == 6) {
        ZTNumber na, nb;
        if (na.SetWText(ta) == 0 && nb.SetWText(tb) == 0)
            return na.Compare(nb);
    }
    if (GetSmartSorting() && f >= Attribute)
        return m_smart.Compare(reinterpret_cast<const ZTObject *>(&ta), reinterpret_cast<const ZTObject *>(&tb));
    return ta.Compare(tb);
}

int32_t ProTableData3::BuildRanks(int32_t f) {
    // Identity kinds: 1 element level, 2 article level, 0 the record itself.
    const int32_t kind = f < 200 ? 1 : ((f >= 200 && f <= 299) || f > 5999 || f == PricingRun) ? 2 : 0;
    ZTKeyArr keys;
    int32_t rc = AllRecordKeys(keys);
    if (rc != 0)
        return rc;
    try {
        std::vector<int32_t> order;             // representative identities in value order
        std::map<int32_t, int32_t> represented; // identity -> its representative identity
        std::map<int32_t, int32_t> recordOf;    // representative identity -> record key
        auto identity = [&](const _TabProData3 &r) {
            return kind == 1 ? r.SubElement + 1 : kind == 2 ? r.ArticleKey : r.Key;
        };
        auto repRecord = [&](int32_t id) { return kind != 0 ? recordOf[id] : id; };
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const _TabProData3 &r = *GetRecord(keys.GetAt(i));
            const int32_t id = identity(r);
            if (kind != 0 && represented.count(id))
                continue;
            int32_t lo = 0, hi = static_cast<int32_t>(order.size()) - 1, found = -1;
            while (lo <= hi) {
                const int32_t mid = (lo + hi) / 2;
                const int32_t c = CompareValues(repRecord(order[mid]), r.Key, f);
                if (c == 0) {
                    found = mid;
                    break;
                }
                if (c < 0)
                    lo = mid + 1;
                else
                    hi = mid - 1;
            }
            if (found >= 0) {
                represented[id] = order[found];
            } else {
                order.insert(order.begin() + lo, id);
                represented[id] = id;
                if (kind != 0)
                    recordOf[id] = r.Key;
            }
        }
        std::map<int32_t, int32_t> position;
        for (size_t p = 0; p < order.size(); ++p)
            position[order[p]] = static_cast<int32_t>(p);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            _TabProData3 &r = *GetRecord(keys.GetAt(i));
            rc = r.Ranks.Set(f, position[represented[identity(r)]]);
        }
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    if (rc == 0)
        rc = m_rankedFields.AddUnique(f);
    return rc;
}

int32_t ProTableData3::CompareRecords(int32_t a, int32_t b, int32_t f) {
    const _TabProData3 *A = GetRecord(a);
    const _TabProData3 *B = GetRecord(b);
    if (!A || !B)
        return CompareValues(a, b, f);
    if (f < 200 && A->SubElement == B->SubElement)
        return 0;
    if (protableorder::ArticleLevel(f) && A->ArticleKey == B->ArticleKey)
        return 0;
    switch (f) {
    case GroupOrdering:
    case PositionOrder:
    case ArticleKey:
    case ArticleOrdering:
    case PriceNumber:
        return CompareValues(a, b, f);
    default:
        break;
    }
    if (m_rankedFields.Find(f) < 0 && BuildRanks(f) != 0)
        return CompareValues(a, b, f);
    int32_t ra = 0, rb = 0;
    ZTDiscard(A->Ranks.Lookup(f, ra), "a missing value reads as the default set above");
    ZTDiscard(B->Ranks.Lookup(f, rb), "a missing value reads as the default set above");
    return ra - rb;
}

int32_t ProTableData3::GetDistinctRecords(const ZTKeyArr &records, ZTKeyArr &distinct, int32_t f) {
    distinct.FreeBlock();
    if (IsCatalogField(f) || (!GroupElement && f < 200))
        return records.GetCount() > 0 ? distinct.Add(records.GetAt(0)) : 0;
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        const int32_t r = records.GetAt(i);
        int32_t lo = 0, hi = distinct.GetCount() - 1;
        bool equal = false;
        while (lo <= hi) {
            const int32_t mid = (lo + hi) / 2;
            const int32_t c = CompareRecords(distinct.GetAt(mid), r, f);
            if (c == 0) {
                equal = true;
                break;
            }
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        if (equal)
            continue;
        if (int32_t rc = distinct.InsertAt(lo, r)) {
            distinct.FreeBlock();
            return rc;
        }
    }
    return 0;
}

int32_t ProTableData3::GetEqualRecords(const ZTKeyArr &records, ZTKeyArr &equal, int32_t f, int32_t representative) {
    equal.FreeBlock();
    if (IsCatalogField(f) || (!GroupElement && f < 200))
        return equal.CopyFrom(records);
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        const int32_t r = records.GetAt(i);
        if (r == representative || CompareRecords(r, representative, f) == 0)
            if (int32_t rc = equal.Add(r)) {
                equal.FreeBlock();
                return rc;
            }
    }
    return 0;
}

int32_t ProTableData3::SortRecords(ZTKeyArr &records, int32_t f) {
    const int32_t n = records.GetCount();
    if (n < 2)
        return 0;
    auto less = [&](int32_t x, int32_t y) { return CompareRecords(records.GetAt(x), records.GetAt(y), f) < 0; };
    int32_t last = n - 1;
    int32_t k = last / 2 + 1;
    for (;;) {
        if (k > 0) {
            --k;
        } else {
            records.Swap(0, last);
            if (--last == 0)
                break;
        }
        int32_t c = k;
        while (2 * c < last) {
            const int32_t p = c;
            c = 2 * c + 1;
            if (c < last && less(c, c + 1))
                ++c;
            if (!less(p, c))
                break;
            records.Swap(p, c);
        }
    }
    return 0;
}

int32_t ProTableData3::SelectRecords(ZTKeyArr &records, int32_t f, int32_t v) {
    records.FreeBlock();
    if (GetGroupSelect() && f != 0 && v == kGroupValueId)
        return SelectGroupIntersection(f, records);
    if ((f != 0 && v != 0 && !GetRecord(v)) || (f != 0 && f != PricingRun && !GetEntry(f)))
        return 0;
    ZTKeyArr all;
    int32_t rc = AllRecordKeys(all);
    if (rc == 0)
        rc = f != 0 && v != 0 ? GetEqualRecords(all, records, f, v) : records.CopyFrom(all);
    if (rc == 0)
        records.Sort();
    else
        records.FreeBlock();
    return rc;
}

int32_t ProTableData3::SubElementGroups(std::vector<ZTKeyArr> &groups) {
    groups.clear();
    ZTKeyArr all, subs;
    int32_t rc = AllRecordKeys(all);
    if (rc == 0)
        rc = GetDistinctRecords(all, subs, GroupOrdering);
    try {
        groups.resize(static_cast<size_t>(subs.GetCount()));
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    for (int32_t i = 0; rc == 0 && i < subs.GetCount(); ++i)
        rc = GetEqualRecords(all, groups[static_cast<size_t>(i)], GroupOrdering, subs.GetAt(i));
    return rc;
}

bool ProTableData3::HasGroupIntersection(int32_t f) {
    if (!GetGroupSelect() || !GroupElement)
        return false;
    ZTKeyArr selection;
    return SelectGroupIntersection(f, selection) == 0 && selection.GetCount() > 0;
}

int32_t ProTableData3::SelectGroupIntersection(int32_t f, ZTKeyArr &records) {
    records.FreeBlock();
    if (!GetGroupSelect() || !GroupElement)
        return 0;
    std::vector<ZTKeyArr> groups;
    ZTKeyArr all, values;
    int32_t rc = SubElementGroups(groups);
    if (rc == 0)
        rc = AllRecordKeys(all);
    if (rc == 0)
        rc = GetDistinctRecords(all, values, f);
    for (int32_t i = 0; rc == 0 && i < values.GetCount(); ++i) {
        ZTKeyArr equal;
        rc = GetEqualRecords(all, equal, f, values.GetAt(i));
        bool everywhere = rc == 0;
        for (const ZTKeyArr &group : groups) {
            bool met = false;
            for (int32_t k = 0; !met && k < equal.GetCount(); ++k)
                met = group.Find(equal.GetAt(k)) >= 0;
            everywhere = everywhere && met;
        }
        for (int32_t k = 0; rc == 0 && everywhere && k < equal.GetCount(); ++k)
            rc = records.AddUnique(equal.GetAt(k));
    }
    if (rc != 0)
        records.FreeBlock();
    return rc;
}
