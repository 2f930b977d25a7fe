// The z-order check of a document before it is saved: the stacking orders of the document's
// components are loaded for every catalogue variant that takes part; the variant of the edited
// variant file sets the order, a component that only other variants show is placed by the vote
// of its neighbours there, and every other variant is brought into that order while changing as
// few values as possible. WriteBack puts the results into the loaded components, which the save
// then collects. Made on the stack of one save.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

class ZTObjArr;
class ZTUnknown;
class _VarZOrder;
class dvfKeyObj;

class _DocZOrderCheck {
public:
    // context: the data-model context the proxies are made on; inherit: the central switch
    // "ComponentInheritance" of the group "Components".
    _DocZOrderCheck(ZTUnknown *context, int32_t inherit);
    ~_DocZOrderCheck();

    _DocZOrderCheck(const _DocZOrderCheck &) = delete;
    _DocZOrderCheck &operator=(const _DocZOrderCheck &) = delete;

    [[nodiscard]] int32_t Check(const dvfKeyObj &dvfKey) { return Check(dvfKey, 0); }
    // With a variant, only that variant and the own variant take part.
    [[nodiscard]] int32_t Check(const dvfKeyObj &dvfKey, int32_t variant);
    // countOut (may be null) receives the number of z-orders written, also after a failure.
    [[nodiscard]] int32_t WriteBack(int32_t *countOut);

    // What the last check loaded, for callers that look before writing.
    int32_t GetDocument() const { return m_document; }
    int32_t GetOwnVariant() const { return m_ownVariant; }
    const ZTKeyArr &GetVariants() const { return m_variants; }
    // Null when the variant has no list (key 0: the reference).
    _VarZOrder *FindList(int32_t variant) const;

private:
    void Reset();
    [[nodiscard]] int32_t CollectVariants();
    [[nodiscard]] int32_t Load(int32_t document);
    [[nodiscard]] int32_t LoadPass(int32_t pass, int32_t document, const ZTObjArr &elementKeys, ZTKeyArr &seen);
    // The list of a variant, made and added when missing; null without memory.
    _VarZOrder *ListOf(int32_t variant);
    [[nodiscard]] int32_t BuildReference();
    [[nodiscard]] int32_t PlaceMissing(_VarZOrder &reference, int32_t missing);
    [[nodiscard]] int32_t AlignVariants();
    [[nodiscard]] int32_t WriteVariant(int32_t variant, _VarZOrder &list, int32_t &count);

    ZTUnknown *m_context; // not owned
    int32_t m_inherit;
    int32_t m_document = 0;
    int32_t m_ownVariant = 0;
    // The catalogue and the current pages of the document: its elements are those cached there.
    int32_t m_catalog = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 0;
    ZTKeyArr m_variants;
    ZTHashTable m_orders; // _VarZOrder by variant key, owned; the reference under 0
};
