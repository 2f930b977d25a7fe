#include "modules/components/HWPriceReduction.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <vector>

namespace hw_price_reduction {

constexpr int16_t kLayoutObjectCategory = 2;

ZTWString Trimmed(const ZTWString &text) {
    ZTWString out(text);
    out.TrimLeft();
    out.TrimRight();
    return out;
}

ZTString KeyOf(const ZTWString &category, const char *suffix) {
    ZTString key = ZTWideToString(category, 1000);
    key += suffix;
    return key;
}

// The levels of "<cat>_Levels" in ascending order; false when one is empty, not all digits or
// above 100.
bool ReadLevels(const ZTWString &text, std::vector<int32_t> &levels) {
    levels.clear();
    const int32_t n = text.GetFieldCount(u',');
    for (int32_t i = 0; i < n; ++i) {
        const ZTWString level = Trimmed(text.GetField(i, u','));
        if (level.IsEmpty() || !level.IsDigits() || level.GetLength() > 3)
            return false;
        int32_t value = 0;
        for (int32_t c = 0; c < level.GetLength(); ++c)
            value = value * 10 + (level.GetAt(c) - u'0');
        if (value > 100)
            return false;
        auto at = levels.begin();
        while (at != levels.end() && *at < value)
            ++at;
        levels.insert(at, value);
    }
    return true;
}

} // namespace hw_price_reduction

HWReducedPriceConfig::HWReducedPriceConfig(int32_t category, int32_t lower, int32_t upper,
                                           const ZTWString &templateName, int32_t alignRight)
    : m_category(category), m_lower(lower), m_upper(upper), m_templateName(templateName), m_alignRight(alignRight) {}

HWReducedPriceConfig::HWReducedPriceConfig(const HWReducedPriceConfig &other)
    : ZTObject(other), m_category(other.m_category), m_lower(other.m_lower), m_upper(other.m_upper),
      m_templateName(other.m_templateName), m_alignRight(other.m_alignRight) {}

HWReducedPriceConfig &HWReducedPriceConfig::operator=(const HWReducedPriceConfig &other) {
    if (this != &other) {
        m_category.rakkeyi = other.m_category.rakkeyi;
        m_lower = other.m_lower;
        m_upper = other.m_upper;
        m_templateName = other.m_templateName;
        m_alignRight = other.m_alignRight;
    }
    return *this;
}

ZTObject *HWReducedPriceConfig::Clone() const {
    return new (std::nothrow) HWReducedPriceConfig(*this);
}

HWPriceReduction::HWPriceReduction(VeskLayoutAppImpl *app, DataModelFactory *factory)
    : m_app(app), m_factory(factory) {}

HWPriceReduction::~HWPriceReduction() {
    ClearList();
}

DataModelFactory *HWPriceReduction::Factory() const {
    if (m_app)
        if (DataModelFactory *factory = m_app->GetDataModelFactory())
            return factory;
    return m_factory;
}

void HWPriceReduction::ClearList() {
    m_bands.Reset(0);
    m_catalogType.ktykeyi = 0;
}

int32_t HWPriceReduction::ReadBands(ZTWConfig &section, const ZTObjArr &categories, ZTObjArr &bands) {
    bands.Reset(0);
    ZTWString names;
    if (!section.GetString("Categories", names, u""))
        return 0;
    // The categories named, in the order of the list; an empty name spoils the whole list.
    std::vector<const rakData *> taken;
    const int32_t n = names.GetFieldCount(u',');
    for (int32_t i = 0; i < n; ++i) {
        const ZTWString name = hw_price_reduction::Trimmed(names.GetField(i, u','));
        if (name.IsEmpty())
            return 0;
        for (int32_t c = 0; c < categories.GetCount(); ++c) {
            const auto *row = dynamic_cast<const rakData *>(categories.GetAt(c));
            if (row && row->raktyps == hw_price_reduction::kLayoutObjectCategory && row->rakbezc.Compare(name) == 0) {
                taken.push_back(row);
                break;
            }
        }
    }
    for (const rakData *category : taken) {
        int32_t alignRight = 0;
        ZTDiscard(section.GetBool(hw_price_reduction::KeyOf(category->rakbezc, "_AlignRight").GetText(), alignRight, 0),
                  "a missing key keeps the default");
        ZTWString levelText;
        if (!section.GetString(hw_price_reduction::KeyOf(category->rakbezc, "_Levels").GetText(), levelText, u""))
            continue;
        std::vector<int32_t> levels;
        if (!hw_price_reduction::ReadLevels(levelText, levels))
            continue;
        if (levels.empty() || levels.back() < 100)
            levels.push_back(100);
        int32_t lastUpper = 0; // of the last band added for this category
        for (size_t level = 0; level < levels.size(); ++level) {
            ZTString key = hw_price_reduction::KeyOf(category->rakbezc, "_Level");
            ZTString number;
            number.Format("%d", static_cast<int>(level + 1));
            key += number;
            key += "_Template";
            ZTString name;
            if (!section.GetStringA(key.GetText(), name, 0, nullptr))
                continue;
            auto *band = new (std::nothrow) HWReducedPriceConfig(category->rakkeyi, level == 0 ? -1 : lastUpper,
                                                                 levels[level], ZTStringToWide(name, 0), alignRight);
            if (!band || bands.AddOwned(band) != 0) {
                delete band;
                bands.Reset(0);
                return ZTErr::ALLOCERR;
            }
            lastUpper = levels[level];
        }
    }
    return 0;
}

int32_t HWPriceReduction::LoadBands(const ktyKeyObj &catalogType) {
    ClearList();
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    if (catalogType.ktykeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    int32_t rc = factory ? 0 : ZTErr::ALLOCERR;
    ZTObjArr categories;
    if (rc == 0)
        rc = ClientRakMgr(factory).LoadByKty(catalogType, categories);
    ZTWConfig *central = nullptr;
    if (rc == 0)
        rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc == 0 && central) {
        central->SetSectionA("HarnwoldPriceReduction", 0);
        rc = ReadBands(*central, categories, m_bands);
    }
    if (rc != 0)
        ClearList();
    return rc;
}

int32_t HWPriceReduction::EnsureBands(const ktyKeyObj &catalogType) {
    if (catalogType.ktykeyi != 0 && catalogType.ktykeyi == m_catalogType.ktykeyi)
        return 0;
    return LoadBands(catalogType);
}

int32_t HWPriceReduction::GetCategoryKeys(const ktyKeyObj &catalogType, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (const int32_t rc = EnsureBands(catalogType); rc != 0)
        return rc;
    for (int32_t i = 0; i < m_bands.GetCount(); ++i) {
        const auto *band = static_cast<const HWReducedPriceConfig *>(m_bands.GetAt(i));
        if (const int32_t rc = keys.AddUnique(band->GetKeyValue()); rc != 0) {
            keys.FreeBlock();
            return rc;
        }
    }
    return 0;
}

const HWReducedPriceConfig *HWPriceReduction::ChooseBand(int32_t category, int32_t reduction) const {
    for (int32_t i = 0; i < m_bands.GetCount(); ++i) {
        const auto *band = static_cast<const HWReducedPriceConfig *>(m_bands.GetAt(i));
        if (band->Takes(category, reduction))
            return band;
    }
    return nullptr;
}

bool HWPriceReduction::ReductionOfText(const ZTWString &text, int32_t &reduction) {
    reduction = 0;
    const ZTWString value = hw_price_reduction::Trimmed(text);
    int32_t at = 0;
    bool negative = false;
    if (value.GetAt(0) == u'-' || value.GetAt(0) == u'+') {
        negative = value.GetAt(0) == u'-';
        ++at;
    }
    int64_t whole = 0;
    // The digits up to the first that is none, as an integer read would take them.
    for (; at < value.GetLength() && value.GetAt(at) >= u'0' && value.GetAt(at) <= u'9'; ++at)
        if (whole <= 1000)
            whole = whole * 10 + (value.GetAt(at) - u'0');
    if (negative)
        whole = -whole;
    reduction = static_cast<int32_t>(whole);
    return whole >= 0 && whole <= 100;
}

void HWPriceReduction::ExchangeRow(komData &row, int32_t templateKey, int32_t width, int32_t height,
                                   int32_t alignRight) {
    const int32_t oldWidth = row.komwidi;
    row.komkypkeyi = templateKey;
    row.komwidi = width;
    row.komheii = height;
    row.komvnrs = static_cast<int16_t>(row.komvnrs + 1);
    if (alignRight && width != 0 && width != oldWidth)
        row.kompoxi -= width - oldWidth;
}
