#include "base/core/value/ZTAttribStore.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

// --- nodes ---

_ZTAttrib::_ZTAttrib(int32_t id, int32_t typeId, const ZTWString &text) : m_id(id), m_typeId(typeId), m_text(text) {
    m_variants.SetSorted(1);
}

_ZTAttrib::~_ZTAttrib() = default;

void *_ZTAttrib::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _ZTAttrib::operator delete(void *block) noexcept {
    psys::Free(block);
}

void _ZTAttrib::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

_AttrTypeVar::_AttrTypeVar(int32_t typeId) : m_typeId(typeId) {
    m_attribs.SetSorted(1);
}

_AttrTypeVar::~_AttrTypeVar() = default;

void *_AttrTypeVar::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _AttrTypeVar::operator delete(void *block) noexcept {
    psys::Free(block);
}

void _AttrTypeVar::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

// --- store ---

ZTAttribStore::ZTAttribStore(int32_t buckets) : m_attribs(buckets) {}

ZTAttribStore::~ZTAttribStore() = default;

void ZTAttribStore::Reset(int32_t buckets) {
    m_attribs.Clear(buckets);
    m_types.Clear();
}

_ZTAttrib *ZTAttribStore::FindAttribNode(int32_t id) const {
    return static_cast<_ZTAttrib *>(m_attribs.Find(id));
}

_AttrTypeVar *ZTAttribStore::FindTypeNode(int32_t typeId) const {
    return static_cast<_AttrTypeVar *>(m_types.Find(typeId));
}

int32_t ZTAttribStore::AddAttrib(int32_t id, int32_t typeId, const ZTWString &text) {
    if (FindAttribNode(id))
        return ZTErr::HSH_DUPKEY;
    auto *attrib = new (std::nothrow) _ZTAttrib(id, typeId, text);
    if (!attrib)
        return ZTErr::ALLOCERR;
    int32_t rc = m_attribs.Insert(attrib);
    if (rc != 0) {
        delete attrib;
        return rc;
    }
    _AttrTypeVar *type = FindTypeNode(typeId);
    if (!type) {
        type = new (std::nothrow) _AttrTypeVar(typeId);
        if (!type) {
            rc = ZTErr::ALLOCERR;
        } else if ((rc = m_types.Insert(type)) != 0) {
            delete type;
            type = nullptr;
        }
    }
    if (rc == 0)
        rc = type->m_attribs.AddUnique(id);
    if (rc != 0)
        RemoveAttrib(id);
    return rc;
}

void ZTAttribStore::RemoveAttrib(int32_t id) {
    _ZTAttrib *attrib = FindAttribNode(id);
    if (!attrib)
        return;
    if (_AttrTypeVar *type = FindTypeNode(attrib->m_typeId)) {
        type->m_variants.RemoveValue(id);
        type->m_attribs.RemoveKey(id);
        if (type->m_attribs.GetCount() == 0)
            m_types.RemoveObject(type);
    }
    m_attribs.RemoveObject(attrib);
}

int32_t ZTAttribStore::AddVariant(int32_t id, int32_t variant) {
    _ZTAttrib *attrib = FindAttribNode(id);
    if (!attrib)
        return 0;
    int32_t rc = attrib->m_variants.AddUnique(variant);
    _AttrTypeVar *type = FindTypeNode(attrib->m_typeId);
    if (rc != 0 || !type)
        return rc;
    if (type->m_attribs.Find(id) < 0)
        return 0;
    int32_t mapped = 0;
    if (!type->m_variants.Lookup(variant, mapped))
        return type->m_variants.Set(variant, id);
    if (mapped == id)
        return 0;
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText("ZTAttribStore::AddVariant()", ZTErr::HSH_DUPKEY);
    return ZTErr::HSH_DUPKEY;
}

int32_t ZTAttribStore::GetAttribText(int32_t id, ZTWString &text) const {
    const _ZTAttrib *attrib = FindAttribNode(id);
    if (!attrib) {
        text.Empty();
        return -1;
    }
    text = attrib->m_text;
    return 0;
}

int32_t ZTAttribStore::FindAttrib(int32_t typeId, int32_t variant) const {
    const _AttrTypeVar *type = FindTypeNode(typeId);
    if (!type)
        return 0;
    int32_t mapped = 0;
    if (type->m_variants.Lookup(variant, mapped))
        return mapped;
    const ZTKeyArr &ids = type->m_attribs;
    if (type->m_variants.GetCount() == 0)
        return ids.GetCount() == 1 ? ids.GetAt(0) : 0;
    // The fallback is the type's one attribute without variants; two such make it ambiguous.
    int32_t found = 0;
    for (int32_t i = 0; i < ids.GetCount(); ++i) {
        const _ZTAttrib *attrib = FindAttribNode(ids.GetAt(i));
        if (!attrib || attrib->m_variants.GetCount() != 0)
            continue;
        if (found != 0)
            return 0;
        found = attrib->m_id;
    }
    return found;
}

int32_t ZTAttribStore::GetTextFor(int32_t typeId, int32_t variant, ZTWString &text) const {
    const int32_t id = FindAttrib(typeId, variant);
    if (id == 0) {
        text.Empty();
        return -1;
    }
    return GetAttribText(id, text);
}
