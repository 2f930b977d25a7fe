// The customer edition's picture connector over the customer's own asset tables. So far its
// smallest form: the slot table with the base answers and the few answers of its own that
// need no customer table.
#pragma once

#include "modules/pictures/ZTPictCon2.h"

class DataModelFactory;

class DunkaPictCon2 : public ZTPictCon2 {
public:
    // The text is not used.
    DunkaPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &);

    // Only images collected for print.
    bool HasFeature(int32_t feature) override;
    bool IsCustomerConnector() override { return true; }
    // No asset is read yet: null and "file not found".
    [[nodiscard]] int32_t OpenPicture(int32_t key, ZTPict2 *&image) override;
    // One criterion, the asset type (text 0x10081).
    ZTWStrArr &GetCriteria(ZTWStrArr &out) override;
    // For the asset type: the one value "Dunka asset" (text 0x10082).
    ZTWStrArr &GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) override;

    DataModelFactory *GetFactory() const { return m_factory; }

private:
    DataModelFactory *m_factory; // not owned
};
