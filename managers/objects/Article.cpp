#include "managers/objects/Article.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/Price.h"

Article::Article(ZTUnknown *context, const artData &row) : m_context(context), m_prices(101) {
    m_row = row;
    m_elements.SetSorted(1);
}

Article::~Article() = default;

ZTUnknown *Article::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

int32_t Article::AddPrice(const prsData &row) {
    if (row.prsartkeyi != m_row.artkeyi || row.prskavkeyi != m_row.artkavkeyi || HasPrice(row.prsnums))
        return 0;
    auto *price = new Price(m_context, row);
    if (!price)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_prices.Insert(price);
    if (rc != 0)
        delete price;
    return rc;
}

void Article::RemovePrice(int16_t number) {
    m_prices.Remove(number);
}

Price *Article::GetPrice(int16_t number) const {
    return static_cast<Price *>(m_prices.Find(number));
}

int32_t Article::GetPriceNumbers(ZTKeyArr &numbers) const {
    numbers.FreeBlock();
    auto &prices = const_cast<ZTHashTable &>(m_prices);
    prices.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *price = prices.First(); price && rc == 0; price = prices.Next())
        rc = numbers.Add(static_cast<Price *>(price)->GetData().prsnums);
    prices.RestoreCursor();
    return rc;
}

int16_t Article::GetLowestPrice(int32_t *value, const ZTKeyArr *numbers) const {
    ZTKeyArr all;
    if (!numbers) {
        GetPriceNumbers(all);
        numbers = &all;
    }
    int32_t best = -1;
    int16_t bestNumber = 0;
    for (int32_t i = 0; i < numbers->GetCount(); ++i) {
        const auto number = static_cast<int16_t>(numbers->GetAt(i));
        const Price *price = GetPrice(number);
        if (!price)
            continue;
        if (bestNumber == 0)
            bestNumber = number;
        const int32_t v = price->GetPriceValue();
        if (v == best) {
            if (number < bestNumber)
                bestNumber = number;
        } else if (v >= 0 && (v < best || best < 0)) {
            best = v;
            bestNumber = number;
        }
    }
    if (value)
        *value = best;
    return bestNumber;
}

int32_t Article::AddElement(const aezData &row) {
    if (row.aezartkeyi != m_row.artkeyi || row.aezkavkeyi != m_row.artkavkeyi)
        return 0;
    return m_elements.AddUnique(row.aezprokeyi);
}

void Article::RemoveElement(const aezData &row) {
    if (row.aezkavkeyi != m_row.artkavkeyi)
        return;
    for (int32_t i = m_elements.Find(row.aezprokeyi); i >= 0; i = m_elements.Find(row.aezprokeyi))
        m_elements.RemoveAt(i);
}

int32_t Article::GetElementKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_elements.GetCount(); ++i)
        if (int32_t rc = keys.Add(proKeyObj(m_elements.GetAt(i), m_row.artkavkeyi)))
            return rc;
    return 0;
}
