// The price-label exchange of the edition that has it: made at login when the exchange is on,
// configured at once, deleted at logout. A price-label component shows the saving of its
// element's prices; when those savings differ it must use the label template (the normal
// template's name followed by the configured suffix), else the normal one.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/prsData.h"

#include <cstdint>
#include <vector>

class DataModelFactory;
class IxLayObj;
class IxUIDRef;
class komKeyObj;
class LComponent;
class proKeyObj;
class vgbKeyObj;
class IModuleApp;
class ZTObjArr;
class ZTString;
class ZTWConfig;

class PriceLabelExchanger {
public:
    static constexpr int32_t kNoColumn = -1;
    static constexpr int32_t kNoCode = 255;

    // The factory is the one to use while the application has none (tests of the module).
    explicit PriceLabelExchanger(IModuleApp *app, DataModelFactory *factory = nullptr);
    PriceLabelExchanger(const PriceLabelExchanger &) = delete;
    PriceLabelExchanger &operator=(const PriceLabelExchanger &) = delete;

    // Reads the configuration once; active only when it is complete.
    [[nodiscard]] int32_t ReadConfiguration();
    // Checks every price-label component of the element against the savings of its prices.
    [[nodiscard]] int32_t UpdateElement(const IxUIDRef &document, const proKeyObj &element,
                                        const vgbKeyObj &docTemplate);
    // After a component was put into the document: checks it as the element update does, with
    // the given price; when its template was exchanged it is updated in the document, and the
    // placeholders of its page items after it.
    [[nodiscard]] int32_t UpdatePlacedComponent(const IxUIDRef &document, const komKeyObj &component,
                                                const proKeyObj &element, const vgbKeyObj &docTemplate,
                                                const prsKeyObj &price);
    // Puts the component on the label template when the savings it shows differ, on the normal
    // one when they are equal; switched is 1 when its template was exchanged.
    [[nodiscard]] int32_t CheckComponent(const IxUIDRef &document, LComponent &component, const proKeyObj &element,
                                         const prsKeyObj &price, int32_t &switched);
    int32_t IsPriceLabelCategory(int32_t categoryKey) const { return m_categories.Find(categoryKey) >= 0 ? 1 : 0; }

    IModuleApp *GetApp() const { return m_app; }
    int32_t IsActive() const { return m_active; }
    const ZTKeyArr &GetCategories() const { return m_categories; }
    const ZTWString &GetSuffix() const { return m_suffix; }
    int32_t GetAbsoluteColumn() const { return m_absoluteColumn; }
    int32_t GetPercentageColumn() const { return m_percentageColumn; }
    int32_t GetAbsoluteCode() const { return m_absoluteCode; }
    int32_t GetPercentageCode() const { return m_percentageCode; }
    int32_t IsShowMessage() const { return m_showMessage; }

    // The placeholder field code of a column of the price row: 'K' to 'T' for the value fields 1
    // to 10, '0' to '9' for 11 to 20, kNoCode for any other column.
    [[nodiscard]] static int32_t FieldCodeOfColumn(int32_t column);
    // The index of the named column among those of the price row, kNoColumn when it has none.
    [[nodiscard]] static int32_t ColumnOfName(const ZTString &name);
    // The keys of the categories (rows rakData) named exactly so, each once.
    [[nodiscard]] static int32_t TakeCategories(const ZTObjArr &categories, const ZTWString &name, ZTKeyArr &keys);
    // What the suffix makes of a template name: 0 a normal template whose label template is
    // the name followed by the suffix, 1 a label template whose normal one is the name without
    // it, -1 neither (the suffix stands elsewhere in the name). The partner name goes to partner.
    [[nodiscard]] static int32_t TemplateRole(const ZTWString &name, const ZTWString &suffix, ZTWString &partner);
    // A saving of a price text: in hundredths with the decimal separator (12,5 is 1250 with
    // ","), or as a whole number for a percentage. False for an empty text, which takes no part.
    static bool SavingOfText(const ZTWString &text, const ZTWString &separator, int32_t hundredths, int64_t &value);

    // The comparison of the savings of an element's prices: the largest one with its price, and
    // whether any differs from another.
    struct SavingComparison {
        void Take(int64_t value, const prsKeyObj &price);
        int32_t taken = 0;
        int32_t differs = 0;
        int64_t largest = 0;
        prsKeyObj largestPrice;
    };

private:
    struct MapEntry {
        ZTWString name;
        int32_t key;
        int32_t variantType;
    };
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t BuildTemplateMap(const vgbKeyObj &docTemplate, int32_t variant);
    // The entry of the name, looked up from the end of the map; null when none.
    const MapEntry *FindByName(const ZTWString &name) const;
    const MapEntry *FindByKey(int32_t key, int32_t variantType) const;
    [[nodiscard]] int32_t AssignTemplate(LComponent &component, const MapEntry &target, int32_t absoluteDiffers,
                                         const prsKeyObj &largestAbsolute, int32_t percentageDiffers,
                                         const prsKeyObj &largestPercentage, const prsKeyObj &price) const;
    [[nodiscard]] int32_t ReadSection(ZTWConfig &section);

    IModuleApp *m_app;           // not owned
    DataModelFactory *m_factory; // not owned
    int32_t m_active = 0;
    ZTKeyArr m_categories;
    ZTWString m_suffix;
    int32_t m_absoluteColumn = kNoColumn;
    int32_t m_percentageColumn = kNoColumn;
    int32_t m_absoluteCode = kNoCode;
    int32_t m_percentageCode = kNoCode;
    int32_t m_showMessage = 0;
    int32_t m_cachedTemplate = 0;
    int32_t m_cachedVariant = 0;
    std::vector<MapEntry> m_templates;
};
