// Users and workflow statuses with their rights words: a user holds the union of the rights of
// his roles, a status its own words plus those of its roles. The rights loader fills them; the
// rights checks ask them for the words of a status.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/rolData.h"
#include "datamodel/staData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
#include "managers/values/_RightsWords.h"

#include <cstdint>

// Object stores of the rights loader.
constexpr int32_t kStatusObjectStoreId = 4703;
constexpr int32_t kRoleObjectStoreId = 4704;
constexpr int32_t kUserObjectStoreId = 4705;

class UserObject : public ValueObjectOf<UserObject, 4584, bnuKeyObj, bnuData>, public _RightsWords {
public:
    // The key stays cleared: the loader files the object under the user's key.
    UserObject(ZTUnknown *context, const bnuData &row);
    // Rights words and spare number come along, the role list does not.
    UserObject(const UserObject &other);

    void Assign(const UserObject &other);

    // The rights for objects in a status: the union of the roles the user and the status have
    // in common; status key 0 gives the user's own words.
    void GetStatusRights(int32_t out[kRightsWordCount], const staKeyObj &status) const;

    int32_t GetSpare() const { return m_spare; }
    void SetSpare(int32_t spare) { m_spare = spare; }

private:
    int32_t m_spare = 0;
};
