#pragma once

#include "datamodel/staData.h"
#include "managers/values/ValueObjectOf.h"
#include "managers/values/_RightsWords.h"

#include <cstdint>

class StatusObject : public ValueObjectOf<StatusObject, 4582, staKeyObj, staData>, public _RightsWords {
public:
    // Words 1 to 4 start as the row's own; the key stays cleared.
    StatusObject(ZTUnknown *context, const staData &row);
    StatusObject(const StatusObject &other);

    void Assign(const StatusObject &other);

    // The words the status grants a user with the given words; raw gives the row's own words.
    void GetRights(const int32_t user[kRightsWordCount], int32_t out[kRightsWordCount], int32_t raw) const;
    using _RightsWords::GetRights;
};
