#include "modules/pictures/UserfieldHelper.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"

namespace userfield_helper {

ZTWString *Field(bldData &row, int32_t number) {
    ZTWString *fields[vesk::modPict::UserfieldHelper::kFieldCount] = {
        &row.bldvf1c, &row.bldvf2c, &row.bldvf3c, &row.bldvf4c, &row.bldvf5c,
        &row.bldvf6c, &row.bldvf7c, &row.bldvf8c, &row.bldvf9c, &row.bldvf10c};
    return number >= 0 && number < vesk::modPict::UserfieldHelper::kFieldCount ? fields[number] : nullptr;
}

int32_t OutOfRange(const char *operation) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(operation, ZTErr::SYSTEM_ERR);
    return ZTErr::SYSTEM_ERR;
}

} // namespace userfield_helper

namespace vesk::modPict {

int32_t UserfieldHelper::getUserFieldValueById(int32_t number, const bldData &row, ZTWString &value) {
    const ZTWString *field = userfield_helper::Field(const_cast<bldData &>(row), number);
    if (!field)
        return userfield_helper::OutOfRange("vesk::modPict::UserfieldHelper::getUserFieldValueById");
    value = *field;
    return 0;
}

int32_t UserfieldHelper::setUserFieldValueById(int32_t number, bldData &row, const ZTWString &value) {
    ZTWString *field = userfield_helper::Field(row, number);
    if (!field)
        return userfield_helper::OutOfRange("vesk::modPict::UserfieldHelper::setUserFieldValueById");
    *field = value;
    return 0;
}

} // namespace vesk::modPict

int32_t GetUserFieldNumber(int32_t number, const bldData &row) {
    ZTWString text;
    if (vesk::modPict::UserfieldHelper::getUserFieldValueById(number, row, text) != 0 || text.GetLength() == 0)
        return 0;
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit < u'0' || unit > u'9')
            return 0;
        value = value * 10 + (unit - u'0');
        // A count beyond 32 bits is no count.
        if (value > INT32_MAX)
            return 0;
    }
    return static_cast<int32_t>(value);
}
