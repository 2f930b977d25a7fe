// Users and workflow statuses with their rights words: a user holds the union of the rights of
// his roles, a status its own words plus those of its roles. The rights loader fills them; the
// rights checks ask them for the words of a status.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/rolData.h"
#include "datamodel/staData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

// Word 0 to word 4; a role row carries words 1 to 4.
constexpr int32_t kRightsWordCount = 5;

// Object stores of the rights loader.
constexpr int32_t kStatusObjectStoreId = 4703;
constexpr int32_t kRoleObjectStoreId = 4704;
constexpr int32_t kUserObjectStoreId = 4705;

// The rights words of a user or a status and the roles they were joined from.
class _RightsWords {
public:
    // A role not yet in the list joins it and its words are ORed in; a known role changes
    // nothing. 0x70019 when the key cannot be kept (the words stay as they were).
    int32_t AddRole(const rolKeyObj &role, const int32_t words[kRightsWordCount]);

    const int32_t *GetRights() const { return m_rights; }
    const ZTObjArr &GetRoles() const { return m_roles; }

protected:
    // The words only: a copy starts without roles.
    void CopyWords(const _RightsWords &other);

    int32_t m_rights[kRightsWordCount] = {};
    ZTObjArr m_roles;
};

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
