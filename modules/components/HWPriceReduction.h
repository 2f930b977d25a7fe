// The price reduction of the edition that has it: per catalogue type, bands of reductions in
// percent, each naming the component template that the reduced-price components of a raster
// category show. Made at login, deleted at logout; the bands are a cache of one catalogue type.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ktyData.h"
#include "datamodel/rakData.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;
class ZTKeyArr;
class ZTWConfig;
class IxLayObj;
class LComponent;
class komData;
class proKeyObj;
class vgbKeyObj;

// One band: reductions above the lower bound up to and including the upper bound.
class HWReducedPriceConfig : public ZTObject {
public:
    static constexpr int32_t kClassId = 4575;

    HWReducedPriceConfig() = default;
    HWReducedPriceConfig(int32_t category, int32_t lower, int32_t upper, const ZTWString &templateName,
                         int32_t alignRight);
    HWReducedPriceConfig(const HWReducedPriceConfig &other);
    HWReducedPriceConfig &operator=(const HWReducedPriceConfig &other);
    ~HWReducedPriceConfig() override = default;

    int32_t HashValue() const override { return GetKeyValue(); }
    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override;
    int32_t GetKeyValue() const { return m_category.rakkeyi; }

    int32_t GetLowerBound() const { return m_lower; }
    int32_t GetUpperBound() const { return m_upper; }
    const ZTWString &GetTemplateName() const { return m_templateName; }
    int32_t IsAlignRight() const { return m_alignRight; }
    bool Takes(int32_t category, int32_t reduction) const {
        return category == m_category.rakkeyi && m_lower < reduction && reduction <= m_upper;
    }

private:
    rakKeyObj m_category;
    int32_t m_lower = -1;
    int32_t m_upper = 0;
    ZTWString m_templateName;
    int32_t m_alignRight = 0;
};

class HWPriceReduction {
public:
    // The factory is the one to use while the application has none (tests of the module).
    explicit HWPriceReduction(IModuleApp *app, DataModelFactory *factory = nullptr);
    HWPriceReduction(const HWPriceReduction &) = delete;
    HWPriceReduction &operator=(const HWPriceReduction &) = delete;
    ~HWPriceReduction();

    IModuleApp *GetApp() const { return m_app; }

    // Replaces the bands by those of the catalogue type; on an error none are left and the type
    // is cleared, so that the next call reads again.
    [[nodiscard]] int32_t LoadBands(const ktyKeyObj &catalogType);
    // Gives every reduced-price component of the element (layout objects of a band's category)
    // the template of the band its price's reduction falls into; only in the edition that has it.
    [[nodiscard]] int32_t ApplyToElement(const proKeyObj &element, const vgbKeyObj &docTemplate);
    // The category of every band of the catalogue type, each once; empty on an error.
    [[nodiscard]] int32_t GetCategoryKeys(const ktyKeyObj &catalogType, ZTKeyArr &keys);
    // Empties the bands and forgets the catalogue type.
    void ClearList();

    const ZTObjArr &GetBands() const { return m_bands; }
    const ktyKeyObj &GetCatalogType() const { return m_catalogType; }
    // The first band of the category that takes the reduction, or none.
    const HWReducedPriceConfig *ChooseBand(int32_t category, int32_t reduction) const;

    // The bands that the selected section gives for the raster categories (rows rakData) of a
    // catalogue type, in the order of reading. A bad configuration gives no bands, not an error.
    [[nodiscard]] static int32_t ReadBands(ZTWConfig &section, const ZTObjArr &categories, ZTObjArr &bands);
    // The reduction a price's value text stands for: its integer value (0 without digits); true
    // when it is within 0 to 100.
    static bool ReductionOfText(const ZTWString &text, int32_t &reduction);
    // The component row after its template was exchanged: template, size (16.16) and version;
    // with align right a changed width moves the left edge so that the right one stays.
    static void ExchangeRow(komData &row, int32_t templateKey, int32_t width, int32_t height, int32_t alignRight);

private:
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t EnsureBands(const ktyKeyObj &catalogType);
    // The reduction the component shows: that of the price its first price-bound placeholder
    // names, else the element's; false when that price cannot be read.
    bool ComponentReduction(const IxLayObj &layout, const proKeyObj &element, int32_t elementReduction,
                            int32_t &reduction) const;
    [[nodiscard]] int32_t FindBandTemplate(const HWReducedPriceConfig &band, const vgbKeyObj &docTemplate,
                                           int32_t variantType, int32_t &templateKey) const;
    [[nodiscard]] int32_t ExchangeTemplate(LComponent &component, IxLayObj &layout, int32_t templateKey,
                                           int32_t variantType, int32_t alignRight) const;

    IModuleApp *m_app;           // not owned
    DataModelFactory *m_factory; // not owned
    ktyKeyObj m_catalogType;
    ZTObjArr m_bands; // owned HWReducedPriceConfig
};
