/*
 * Works out which component keys a deletion covers. Build collects every variant's copy of the
 * given components and notes which choices the dialog may offer, DialogFlags passes that on, and
 * Choose turns the answer into deletable and refused keys. Build must run before the other two, as
 * they read what it stored.
 */
#include "modules/compui/CompDeletionScope.h"

#include "app/ui/DlgLocalGlobal.h"
#include "datamodel/komData.h"

namespace comp_deletion_scope {

bool SameKey(const komKeyObj &a, const komKeyObj &b) {
    return a.komkeyi == b.komkeyi && a.komkavkeyi == b.komkavkeyi;
}

// Both halves of the key must match, so copies of one component in different variants count as
// different keys.
bool Contains(const ZTObjArr &keys, const komKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *k = dynamic_cast<const komKeyObj *>(keys.GetAt(i)); k && SameKey(*k, key))
            return true;
    return false;
}

// Each key once: a copy reached through two given keys is deleted once.
int32_t AddOnce(ZTObjArr &keys, const komKeyObj &key) {
    return Contains(keys, key) ? 0 : keys.Add(key);
}

} // namespace comp_deletion_scope

int32_t CompDeletionScope::Build(const ZTObjArr &given, const VariantLister &copiesOf) {
    using namespace comp_deletion_scope;
    m_keys.CopyFrom(ZTObjArr());
    m_severalVariants = false;
    m_currentChoice = kCurrentVariant;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < given.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(given.GetAt(i));
        if (!key)
            continue;
        if (key->komkavkeyi == 0) {
            // A global component is one row for every variant: only "all variants" fits it.
            m_severalVariants = true;
            m_currentChoice = 0;
            rc = AddOnce(m_keys, *key);
            continue;
        }
        // For a given key (7, 2) whose copies are (7, 1), (7, 2) and (7, 3), all three are listed
        // and the choice of all variants opens up. A single copy leaves that choice closed.
        ZTObjArr copies;
        if ((rc = copiesOf(key->komkeyi, copies)) != 0)
            break;
        if (copies.GetCount() > 1)
            m_severalVariants = true;
        for (int32_t c = 0; rc == 0 && c < copies.GetCount(); ++c)
            if (const auto *copy = dynamic_cast<const komKeyObj *>(copies.GetAt(c)))
                rc = AddOnce(m_keys, *copy);
    }
    // An incomplete key list would make "all variants" delete too little, so a failure leaves
    // none.
    if (rc != 0) {
        m_keys.CopyFrom(ZTObjArr());
        m_severalVariants = false;
    }
    return rc;
}

int32_t CompDeletionScope::DialogFlags() const {
    return (m_severalVariants ? DlgLocalGlobal::kAllowAll : 0) | DlgLocalGlobal::kTitleDelete |
           DlgLocalGlobal::kNoPreset | m_currentChoice;
}

int32_t CompDeletionScope::Choose(int32_t choice, const ZTObjArr &given, const RightsFilter &filter,
                                  ZTObjArr &deletable, ZTObjArr &refused) const {
    using namespace comp_deletion_scope;
    deletable.CopyFrom(ZTObjArr());
    refused.CopyFrom(ZTObjArr());
    ZTObjArr wanted;
    int32_t rc = 0;
    // The current variant means exactly the given keys, without repeats; any other choice takes
    // the full list from Build.
    if (choice == kCurrentVariant) {
        for (int32_t i = 0; rc == 0 && i < given.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const komKeyObj *>(given.GetAt(i)))
                rc = AddOnce(wanted, *key);
    } else {
        rc = wanted.CopyFrom(m_keys);
    }
    // With nothing wanted the filter is not asked, and both results stay empty.
    if (rc != 0 || wanted.GetCount() == 0)
        return rc;
    ZTObjArr allowed;
    if ((rc = filter(wanted, allowed)) != 0)
        return rc;
    // Kept in the order of the list, each only when it was asked for.
    for (int32_t i = 0; rc == 0 && i < wanted.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*wanted.GetAt(i));
        // Every wanted key lands in exactly one of the two lists. Going through wanted also drops
        // any key the filter might return beyond it.
        rc = Contains(allowed, key) ? deletable.Add(key) : refused.Add(key);
    }
    // After a failure neither list may be used in part, so both are emptied.
    if (rc != 0) {
        deletable.CopyFrom(ZTObjArr());
        refused.CopyFrom(ZTObjArr());
    }
    return rc;
}
