// The two-column property list of the element list palette: for the one selected element or
// price, every property type its element type (or its article's type) defines, with the
// object's value; a type without a stored value shows an empty value.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IModuleApp;
class ZTDataSet2;

class GenericPropertyListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20027;
    enum : int32_t { kNameColumn = 1, kValueColumn = 2 };

    explicit GenericPropertyListBoxData(IModuleApp *app);
    ~GenericPropertyListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();
    // The key is a proKeyObj, a prsKeyObj or null (empties the list); force reads the values
    // again for the object already shown.
    [[nodiscard]] int32_t Fill(const ZTDataSet2 *key, int32_t force);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

    const LBArray2 &PropertyTypes() const { return m_propertyTypes; }
    int32_t TypeNumber() const { return m_typeNumber; }

private:
    // The values of the object for each listed property type, as rows of the list.
    template <class Owner> [[nodiscard]] int32_t TakeValues(const Owner &owner);

    IModuleApp *m_app;
    LanguageContext m_languageContext;
    int32_t m_objectClassId = 0;
    int32_t m_objectNumber = 0;
    int32_t m_priceNumber = 0;
    int32_t m_variantNumber = 0;
    int32_t m_typeNumber = 0;
    ZTHashTable m_properties;
    LBArray2 m_propertyTypes;
};
