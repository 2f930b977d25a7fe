/*
 * Keeps its own copy of an mvl row beside a borrowed context pointer, and answers interface
 * queries through the shared value helper.
 */
#include "managers/domain/dunka/DunkaVL.h"

#include "managers/objects/DunkaList.h"
#include "managers/values/InterfaceQuery.h"

DunkaVL::DunkaVL(ZTUnknown *context, const mvlData &row) : m_context(context) {
    m_row = row;
}

// The clone copies the row and shares the context.
DunkaVL::DunkaVL(const DunkaVL &other) : ZTUnknown(), m_context(other.m_context) {
    m_row = other.m_row;
}

DunkaVL::~DunkaVL() = default;

ZTUnknown *DunkaVL::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}
