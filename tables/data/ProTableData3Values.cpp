// The product data's values, field lists, field tests and value ids.
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "db/UserFld2.h"
#include "tables/data/ProTableData3.h"
#include "tables/data/TableErrors.h"
#include "tables/data/_PTBColInfo3.h"
#include "tables/data/_TabProData3.h"

#include <algorithm>
#include <string>

namespace protablevalues {
ZTWString Decimal(int32_t n) {
    const std::string digits = std::to_string(n);
    ZTWString text;
    for (char c : digits)
        text.AppendChar(static_cast<char16_t>(c));
    return text;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The detail text travels as 8-bit text: UTF-8.
std::string Utf8(const ZTWString &text) {
    std::string out;
    for (const char16_t *p = text.GetText(); *p; ++p) {
        const char16_t c = *p;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
} // namespace protablevalues

using protablevalues::Decimal;

ZTWString ProTableData3::GetValueText(int32_t record, int32_t f, bool bare) {
    const _TabProData3 *r = GetRecord(record);
    if (!r)
        return ZTWString();
    ZTWString code;
    ZTWString prefix;
    if (!bare && f != PricingRun) {
        code = GetPlaceholderCode(f);
        if (!code.IsEmpty())
            prefix = GetCodePrefix(code);
    }
    ZTWString v;
    if (IsCatalogField(f)) {
        if (const _PTBColInfo3 *entry = GetEntry(f))
            v = entry->CatalogValue;
    } else if (f >= Attribute + 1) {
        if (const ZTWString *value = r->GetAttribute(f - Attribute))
            v = *value;
        else
            code.Empty();
    } else if (f >= IntegerPart + 1 && f <= Attribute) {
        const int32_t base = f <= FractionPart ? f - IntegerPart : f - FractionPart;
        const ZTWString t = GetValueText(record, base, bare);
        const int32_t n = t.GetLength();
        int32_t i = 0;
        while (i < n && !protablevalues::IsDigit(t.GetText()[i]))
            ++i;
        int32_t j = i;
        while (j < n && protablevalues::IsDigit(t.GetText()[j]))
            ++j;
        v = f <= FractionPart ? t.Mid(0, j) : (j + 1 < n ? t.Mid(j + 1) : ZTWString());
    } else if (f >= 3 && f <= 12) {
        v = r->ElementFields[f - 3];
    } else if (f >= 204 && f <= 213) {
        v = r->ArticleFields[f - 204];
    } else if (f >= 302 && f <= 311) {
        v = r->PriceFields[f - 302];
    } else if (f >= 350 && f <= 359) {
        v = r->PriceFields[f - 340];
    } else {
        switch (f) {
        case MissingValues:
            v = r->MissingValues;
            break;
        case RetailPrice:
        case PriceGroup:
            v = r->PriceText;
            break;
        case PricingRun:
            v = PricingRunText(*r);
            break;
        case PriceNumber:
            v = Decimal(r->PriceNumber);
            break;
        case GroupOrdering:
            v = Decimal(r->SubElement);
            break;
        case ElementName:
            v = r->ElementName;
            break;
        case FlashPrice:
            v = r->FlashPrice;
            break;
        case PositionOrder:
            v = Decimal(r->PositionOrder);
            break;
        case PositionNumber:
            v = r->PositionNumber;
            break;
        case ArticleKey:
            v = Decimal(r->ArticleKey);
            break;
        case ArticleName:
            v = r->ArticleName;
            break;
        case ArticleNumber:
            v = r->ArticleNumber;
            break;
        case OrderNumber:
            v = r->OrderNumber;
            break;
        case ArticleOrdering:
            v = Decimal(r->ArticleIndex + 1);
            break;
        default:
            break;
        }
    }
    if (!code.IsEmpty()) {
        if (!prefix.IsEmpty())
            v.Insert(prefix, 0);
        v += GetCodeSuffix(code);
    }
    return v;
}

int32_t ProTableData3::ArticlePrices(int32_t articleKey, std::vector<const _TabProData3 *> &prices) const {
    prices.clear();
    ZTKeyArr keys;
    int32_t rc = AllRecordKeys(keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const _TabProData3 *record = GetRecord(keys.GetAt(i));
        if (record->ArticleKey == articleKey)
            prices.push_back(record);
    }
    std::stable_sort(prices.begin(), prices.end(),
                     [](const _TabProData3 *a, const _TabProData3 *b) { return a->PriceNumber < b->PriceNumber; });
    return rc;
}

ZTWString ProTableData3::PricingRunText(const _TabProData3 &record) const {
    std::vector<const _TabProData3 *> prices;
    ZTWString text;
    if (ArticlePrices(record.ArticleKey, prices) != 0)
        return text;
    for (const _TabProData3 *price : prices) {
        if (!text.IsEmpty())
            text += ZTWString(u", ");
        text += price->PriceText;
        text += ZTWString(u"/");
        text += price->PriceFields[0];
    }
    return text;
}

ZTWString ProTableData3::GetFieldName(int32_t fieldId) {
    const _PTBColInfo3 *entry = GetEntry(fieldId);
    return entry ? entry->Name : ZTWString();
}

ZTWString ProTableData3::GetPrefixText(int32_t fieldId) {
    return GetCodePrefix(GetPlaceholderCode(fieldId));
}

ZTWString ProTableData3::GetSuffixText(int32_t fieldId) {
    return GetCodeSuffix(GetPlaceholderCode(fieldId));
}

ZTWString ProTableData3::GetSeparatorText(int32_t fieldId) {
    return GetCodeSeparator(GetPlaceholderCode(fieldId));
}

bool ProTableData3::IsMarkField(int32_t fieldId) {
    const _PTBColInfo3 *entry = GetEntry(fieldId);
    return entry && entry->Mark;
}

bool ProTableData3::IsListMarkField(int32_t fieldId) {
    return IsMarkField(fieldId);
}

bool ProTableData3::IsCatalogField(int32_t fieldId) {
    return fieldId >= 400 && fieldId <= 409;
}

bool ProTableData3::MayBeListed(int32_t f) {
    return (f < 320 || (f >= 330 && f < IntegerPart) || f > Attribute) && IsMarkField(f);
}

bool ProTableData3::MayBeGroupField(int32_t f) {
    return !IsCatalogField(f) && !(f >= FractionPart && f <= Attribute);
}

bool ProTableData3::MayBeSortField(int32_t f) {
    return !IsCatalogField(f) && !(f >= IntegerPart && f <= Attribute);
}

int32_t ProTableData3::RestrictFieldList(const ZTKeyArr &fieldIds) {
    CatalogFieldsHidden = 1;
    for (int32_t i = 0; i < fieldIds.GetCount(); ++i)
        if (fieldIds.GetAt(i) >= 400 && fieldIds.GetAt(i) <= 499)
            CatalogFieldsHidden = 0;
    return 0;
}

int32_t ProTableData3::GetFieldList(LBArray2 &names) {
    names.Clear();
    int32_t rc = 0;
    if (m_catalog.GetCount() == 0) {
        const ZTKeyArr none;
        rc = BuildFieldCatalog(none, none, false);
    }
    for (ZTHashObj *obj = m_catalog.First(); rc == 0 && obj; obj = m_catalog.Next()) {
        const auto *entry = static_cast<const _PTBColInfo3 *>(obj);
        if (CatalogFieldsHidden && entry->FieldId >= 400 && entry->FieldId <= 499)
            continue;
        rc = names.Add(entry->Name, entry->FieldId);
    }
    if (rc != 0)
        names.Clear();
    return rc;
}

int32_t ProTableData3::GetVaryingFields(LBArray2 &names, int32_t f) {
    names.Clear();
    ZTKeyArr all;
    int32_t rc = SelectRecords(all, 0, 0);
    ZTKeyArr candidates;
    for (ZTHashObj *obj = m_catalog.First(); rc == 0 && obj; obj = m_catalog.Next()) {
        const int32_t g = obj->Hash();
        if (g < MissingValues || (g >= 330 && g < 400) || g > Attribute)
            rc = candidates.Add(g);
    }
    if (rc == 0)
        rc = candidates.Add(PricingRun);
    for (int32_t i = 0; rc == 0 && i < candidates.GetCount(); ++i) {
        const int32_t g = candidates.GetAt(i);
        bool take = g == f;
        if (!take) {
            ZTKeyArr distinct;
            rc = GetDistinctRecords(all, distinct, g);
            take = rc == 0 && distinct.GetCount() >= 2;
        }
        if (rc == 0 && take)
            rc = names.Add(g == PricingRun ? Text(0x3000A) : GetFieldName(g), g);
    }
    if (rc != 0)
        names.Clear();
    return rc;
}

int32_t ProTableData3::GetFieldValues(int32_t f, LBArray2 &values) {
    values.Clear();
    ZTKeyArr all, distinct;
    int32_t rc = SelectRecords(all, 0, 0);
    if (rc == 0)
        rc = GetDistinctRecords(all, distinct, f);
    for (int32_t i = 0; rc == 0 && i < distinct.GetCount(); ++i)
        rc = values.Add(GetValueText(distinct.GetAt(i), f, true), distinct.GetAt(i));
    if (rc == 0 && GetGroupSelect() && GroupElement && f >= ArticleKey && f < MissingValues && HasGroupIntersection(f))
        rc = values.Add(Text(0x3000B), kGroupValueId);
    if (rc != 0)
        values.Clear();
    return rc;
}

int32_t ProTableData3::ValueTextToId(int32_t f, const ZTWString &text, int32_t &valueId) {
    valueId = -1;
    LBArray2 list;
    int32_t rc = GetVaryingFields(list, f);
    if (rc == 0 && list.FindKey(f) < 0)
        rc = TableErr::VALUE_NOTFOUND;
    if (rc == 0)
        rc = GetFieldValues(f, list);
    if (rc == 0) {
        if (text.Compare(u"<GS>") == 0 && list.FindKey(kGroupValueId) >= 0) {
            valueId = kGroupValueId;
            return 0;
        }
        int32_t found = -1;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (list.GetTextAt(i)->Compare(text) == 0)
                found = i;
        if (found >= 0)
            valueId = list.GetKeyAt(found);
        else
            rc = TableErr::VALUE_NOTFOUND;
    }
    if (rc == TableErr::VALUE_NOTFOUND) {
        const _PTBColInfo3 *entry = GetEntry(f);
        std::string detail = entry && !entry->Column.IsEmpty() ? protablevalues::Utf8(entry->Column)
                                                               : "[FieldId " + std::to_string(f) + "]";
        detail += "=" + protablevalues::Utf8(text);
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(detail.c_str(), rc);
    }
    return rc;
}

int32_t ProTableData3::ValueIdToText(int32_t f, int32_t valueId, ZTWString &text) {
    text.Empty();
    LBArray2 list;
    int32_t rc = GetVaryingFields(list, f);
    if (rc == 0 && list.FindKey(f) < 0)
        return TableErr::VALUE_NOTFOUND;
    if (rc == 0)
        rc = GetFieldValues(f, list);
    if (rc != 0)
        return rc;
    const int32_t at = list.FindKey(valueId);
    if (at < 0)
        return TableErr::VALUE_NOTFOUND;
    text = valueId == kGroupValueId ? ZTWString(u"<GS>") : *list.GetTextAt(at);
    return 0;
}

int32_t ProTableData3::GetFieldListOfTypes(int32_t elementType, int32_t articleType, LBArray2 &names) {
    names.Clear();
    Reset();
    ZTKeyArr elements, articles;
    int32_t rc = 0;
    if (elementType != 0)
        rc = elements.Add(elementType);
    if (rc == 0 && articleType != 0)
        rc = articles.Add(articleType);
    if (rc == 0)
        rc = BuildFieldCatalog(elements, articles, false);
    if (rc == 0 && articleType != 0) {
        ZTKeyArr keys;
        rc = GetAttributeTypeKeys(articleType, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            const int32_t k = keys.GetAt(i);
            if (GetEntry(Attribute + k))
                continue;
            UserFld2 definition;
            rc = GetAttributeDef(k, definition);
            if (rc != 0 || definition.label.IsEmpty())
                continue;
            _PTBColInfo3 *entry = nullptr;
            rc = AddDefined(Attribute + k, 'B', 'A', definition, &entry);
            if (rc == 0)
                entry->AttributeKey = k;
        }
    }
    for (ZTHashObj *obj = m_catalog.First(); rc == 0 && obj; obj = m_catalog.Next()) {
        const auto *entry = static_cast<const _PTBColInfo3 *>(obj);
        const int32_t g = entry->FieldId;
        if (g < MissingValues || (g >= 330 && g < 400) || g > Attribute)
            rc = names.Add(entry->Name, g);
    }
    if (rc == 0)
        rc = names.Add(Text(0x3000A), PricingRun);
    if (rc != 0)
        names.Clear();
    return rc;
}
