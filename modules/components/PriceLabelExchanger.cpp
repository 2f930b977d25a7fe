#include "modules/components/PriceLabelExchanger.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ktyData.h"
#include "datamodel/rakData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/CompErrors.h"

namespace price_label_exchanger {

constexpr int16_t kBrastowEdition = 5;

bool EndsWith(const ZTWString &text, const ZTWString &end) {
    const int32_t at = text.GetLength() - end.GetLength();
    return at >= 0 && text.Mid(at).Compare(end) == 0;
}

int64_t LeadingInteger(const ZTWString &text) {
    int32_t at = 0;
    while (at < text.GetLength() && text.GetAt(at) == u' ')
        ++at;
    bool negative = false;
    if (text.GetAt(at) == u'-' || text.GetAt(at) == u'+')
        negative = text.GetAt(at++) == u'-';
    int64_t value = 0;
    for (; at < text.GetLength() && text.GetAt(at) >= u'0' && text.GetAt(at) <= u'9'; ++at)
        if (value < (int64_t{1} << 40))
            value = value * 10 + (text.GetAt(at) - u'0');
    return negative ? -value : value;
}

} // namespace price_label_exchanger

PriceLabelExchanger::PriceLabelExchanger(VeskLayoutAppImpl *app, DataModelFactory *factory)
    : m_app(app), m_factory(factory) {}

DataModelFactory *PriceLabelExchanger::Factory() const {
    if (m_app)
        if (DataModelFactory *factory = m_app->GetDataModelFactory())
            return factory;
    return m_factory;
}

int32_t PriceLabelExchanger::FieldCodeOfColumn(int32_t column) {
    if (column >= 5 && column <= 14)
        return column + 70;
    if (column >= 15 && column <= 24)
        return column + 33;
    return kNoCode;
}

int32_t PriceLabelExchanger::ColumnOfName(const ZTString &name) {
    if (name.GetLength() == 0)
        return kNoColumn;
    const prsData row;
    for (int32_t i = 0; i < row.ColumnCount(); ++i)
        if (row.ColumnName(i).Compare(name) == 0)
            return i;
    return kNoColumn;
}

int32_t PriceLabelExchanger::TakeCategories(const ZTObjArr &categories, const ZTWString &name, ZTKeyArr &keys) {
    for (int32_t i = 0; i < categories.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rakData *>(categories.GetAt(i));
        if (row && row->rakbezc.Compare(name) == 0)
            if (const int32_t rc = keys.AddUnique(row->rakkeyi); rc != 0)
                return rc;
    }
    return 0;
}

int32_t PriceLabelExchanger::TemplateRole(const ZTWString &name, const ZTWString &suffix, ZTWString &partner) {
    partner.Empty();
    const int32_t at = suffix.IsEmpty() ? -1 : name.Find(suffix);
    if (at < 0) {
        partner = name;
        partner += suffix;
        return 0;
    }
    if (at == name.GetLength() - suffix.GetLength() && price_label_exchanger::EndsWith(name, suffix)) {
        partner = name.Mid(0, at);
        return 1;
    }
    return -1;
}

bool PriceLabelExchanger::SavingOfText(const ZTWString &text, const ZTWString &separator, int32_t hundredths,
                                       int64_t &value) {
    value = 0;
    if (text.IsEmpty())
        return false;
    if (!hundredths) {
        value = price_label_exchanger::LeadingInteger(text);
        return true;
    }
    const int32_t at = separator.IsEmpty() ? -1 : text.Find(separator);
    ZTWString digits = at < 0 ? text : text.Mid(0, at);
    ZTWString cents = at < 0 ? ZTWString() : text.Mid(at + separator.GetLength(), 2);
    while (cents.GetLength() < 2)
        cents.AppendChar(u'0');
    digits += cents;
    value = price_label_exchanger::LeadingInteger(digits);
    return true;
}

void PriceLabelExchanger::SavingComparison::Take(int64_t value, const prsKeyObj &price) {
    if (!taken) {
        taken = 1;
        largest = value;
        ZTDiscard(largestPrice = price, "a key copy cannot fail");
        return;
    }
    if (value != largest)
        differs = 1;
    if (value > largest) {
        largest = value;
        ZTDiscard(largestPrice = price, "a key copy cannot fail");
    }
}

int32_t PriceLabelExchanger::ReadSection(ZTWConfig &section) {
    ZTWString categoryName;
    ZTDiscard(section.GetString("CategoryName", categoryName, u""), "a missing key reads as empty");
    if (!categoryName.IsEmpty()) {
        DataModelFactory *factory = Factory();
        ZTObjArr types;
        if (const int32_t rc = ClientKtyMgr(factory).LoadAllKeys(types); rc != 0)
            return rc;
        for (int32_t i = 0; i < types.GetCount(); ++i) {
            const auto *type = dynamic_cast<const ktyKeyObj *>(types.GetAt(i));
            if (!type)
                continue;
            ZTObjArr categories;
            if (const int32_t rc = ClientRakMgr(factory).LoadByKty(*type, categories); rc != 0)
                return rc;
            if (const int32_t rc = TakeCategories(categories, categoryName, m_categories); rc != 0)
                return rc;
        }
        if (m_categories.GetCount() == 0)
            return CompErr::PRICE_LABEL_CATEGORY_NOT_FOUND;
    }
    if (m_categories.GetCount() == 0)
        return 0;
    ZTString absolute;
    ZTString percentage;
    ZTDiscard(section.GetStringA("AbsoluteSavingField", absolute, 0, ""), "a missing key reads as empty");
    ZTDiscard(section.GetStringA("PercentualSavingField", percentage, 0, ""), "a missing key reads as empty");
    if (absolute.GetLength() != 0 || percentage.GetLength() != 0) {
        m_absoluteColumn = ColumnOfName(absolute);
        m_percentageColumn = ColumnOfName(percentage);
        m_absoluteCode = FieldCodeOfColumn(m_absoluteColumn);
        m_percentageCode = FieldCodeOfColumn(m_percentageColumn);
    }
    ZTDiscard(section.GetString("TemplateNameSuffix", m_suffix, u""), "a missing key reads as empty");
    if (!m_suffix.IsEmpty()) {
        ZTDiscard(section.GetBool("ShowMessage", m_showMessage, 0), "a missing key keeps the default");
        // Unattended work asks no one.
        if (m_app && m_app->GetAutomationMode())
            m_showMessage = 0;
        m_active = 1;
    }
    return 0;
}

int32_t PriceLabelExchanger::ReadConfiguration() {
    if (m_active)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return CompErr::PRICE_LABEL_CONFIG_INCOMPLETE;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    int32_t rc = 0;
    if (central) {
        CentralConfig customer(factory);
        central->SetSectionA(customer.IsCustomer(price_label_exchanger::kBrastowEdition) ? "BrastowPriceLabel"
                                                                                         : "PriceLabelExchange",
                             0);
        rc = ReadSection(*central);
    }
    if (rc == 0 && !m_active)
        rc = CompErr::PRICE_LABEL_CONFIG_INCOMPLETE;
    return rc;
}
