#include "managers/objects/ObjectMgr.h"

#include "platform/sys/Memory.h"

ObjectMgr::ObjectMgr(ZTUnknown *factory, int32_t interfaceId) : m_factory(factory), m_interfaceId(interfaceId) {
    if (factory)
        m_impl = dynamic_cast<IObjectMgr *>(factory->QueryInterface(interfaceId));
}

ObjectMgr::~ObjectMgr() {
    if (m_impl)
        m_impl->Release();
}

void *ObjectMgr::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}
void ObjectMgr::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *ObjectMgr::QueryInterface(int32_t id) {
    return m_impl ? m_impl->QueryInterface(id) : nullptr;
}

ZTObject *ObjectMgr::Find(const ZTObject &key) {
    return m_impl ? m_impl->Find(key) : nullptr;
}

bool ObjectMgr::AnyMatches(const ZTSelector2 &selector) {
    return m_impl ? m_impl->AnyMatches(selector) : false;
}

int32_t ObjectMgr::Select(const ZTSelector2 &selector, ZTObjArr &out, int32_t sort) {
    return m_impl ? m_impl->Select(selector, out, sort) : 0;
}

int32_t ObjectMgr::Add(const ZTObject &key, ZTObject *object) {
    return m_impl ? m_impl->Add(key, object) : 0;
}

void ObjectMgr::Remove(const ZTObject &key) {
    if (m_impl)
        m_impl->Remove(key);
}

void ObjectMgr::RemoveMany(const ZTObjArr &keys) {
    if (m_impl)
        m_impl->RemoveMany(keys);
}

void ObjectMgr::RemoveAll() {
    if (m_impl)
        m_impl->RemoveAll();
}

int32_t ObjectMgr::GetCount() {
    return m_impl ? m_impl->GetCount() : 0;
}

ZTWString ObjectMgr::GetName() {
    return m_impl ? m_impl->GetName() : ZTWString();
}
