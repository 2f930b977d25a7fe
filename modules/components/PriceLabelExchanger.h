// The price-label exchange of the edition that has it: made at login when the exchange is on,
// configured at once, deleted at logout. A price-label component shows the saving of its
// element's prices; when those savings differ it must use the label template (the normal
// template's name followed by the configured suffix), else the normal one.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/prsData.h"

#include <cstdint>

class DataModelFactory;
class VeskLayoutAppImpl;
class ZTObjArr;
class ZTString;
class ZTWConfig;

class PriceLabelExchanger {
public:
    static constexpr int32_t kNoColumn = -1;
    static constexpr int32_t kNoCode = 255;

    // The factory is the one to use while the application has none (tests of the module).
    explicit PriceLabelExchanger(VeskLayoutAppImpl *app, DataModelFactory *factory = nullptr);
    PriceLabelExchanger(const PriceLabelExchanger &) = delete;
    PriceLabelExchanger &operator=(const PriceLabelExchanger &) = delete;

    // Reads the configuration once; active only when it is complete.
    [[nodiscard]] int32_t ReadConfiguration();
    int32_t IsPriceLabelCategory(int32_t categoryKey) const { return m_categories.Find(categoryKey) >= 0 ? 1 : 0; }

    VeskLayoutAppImpl *GetApp() const { return m_app; }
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
    static int32_t FieldCodeOfColumn(int32_t column);
    // The index of the named column among those of the price row, kNoColumn when it has none.
    static int32_t ColumnOfName(const ZTString &name);
    // The keys of the categories (rows rakData) named exactly so, each once.
    [[nodiscard]] static int32_t TakeCategories(const ZTObjArr &categories, const ZTWString &name, ZTKeyArr &keys);
    // What the suffix makes of a template name: 0 a normal template whose label template is
    // the name followed by the suffix, 1 a label template whose normal one is the name without
    // it, -1 neither (the suffix stands elsewhere in the name). The partner name goes to partner.
    static int32_t TemplateRole(const ZTWString &name, const ZTWString &suffix, ZTWString &partner);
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
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t ReadSection(ZTWConfig &section);

    VeskLayoutAppImpl *m_app;    // not owned
    DataModelFactory *m_factory; // not owned
    int32_t m_active = 0;
    ZTKeyArr m_categories;
    ZTWString m_suffix;
    int32_t m_absoluteColumn = kNoColumn;
    int32_t m_percentageColumn = kNoColumn;
    int32_t m_absoluteCode = kNoCode;
    int32_t m_percentageCode = kNoCode;
    int32_t m_showMessage = 0;
};
