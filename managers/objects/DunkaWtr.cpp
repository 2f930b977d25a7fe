/*
 * Keeps a group's key, the mvlvlid of its VL key and its number list; a copy shares the context
 * pointer but gets its own list.
 */
#include "managers/objects/DunkaWtr.h"

#include "datamodel/mvlData.h"
#include "db/ZTTableDesc.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/values/InterfaceQuery.h"

DunkaWtr::DunkaWtr(ZTUnknown *context, const DunkaWtrKeyObj &key, const mvlKeyObj &vlKey)
    : m_context(context), m_key(key), m_vlKey(vlKey.mvlvlid) {}

DunkaWtr::DunkaWtr(const DunkaWtr &other)
    : ZTUnknown(), m_context(other.m_context), m_key(other.m_key), m_vlKey(other.m_vlKey) {
    m_numbers.AssignKeys(other.m_numbers);
}

DunkaWtr::~DunkaWtr() = default;

ZTUnknown *DunkaWtr::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

// AddUnique leaves a number that is already held as it is.
int32_t DunkaWtr::AddNumber(int32_t number) {
    return m_numbers.AddUnique(number);
}
