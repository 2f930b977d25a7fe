#include "services/soap/SpellResults.h"

#include "datamodel/SpellcheckImprovementsData.h"

SpellResults::SpellResults(ZTUnknown *context)
    : m_begin(0), m_length(0), m_originalBegin(0), m_originalLength(0), m_context(context) {}

SpellResults::SpellResults(ZTUnknown *context, const SpellcheckImprovementsData &row)
    : m_begin(row.beginIndex), m_length(row.length), m_originalBegin(row.beginIndex),
      m_originalLength(row.length), m_suggestions{row.improvement1, row.improvement2, row.improvement3,
                                                  row.improvement4, row.improvement5, row.improvement6,
                                                  row.improvement7, row.improvement8, row.improvement9,
                                                  row.improvement10},
      m_context(context) {}

SpellResults::SpellResults(const SpellResults &other)
    : ZTUnknown(other), m_begin(other.m_begin), m_length(other.m_length), m_originalBegin(other.m_originalBegin),
      m_originalLength(other.m_originalLength), m_context(other.m_context) {
    for (int32_t i = 0; i < kSuggestionCount; ++i)
        m_suggestions[i] = other.m_suggestions[i];
}

SpellResults &SpellResults::operator=(const SpellResults &other) {
    if (this == &other)
        return *this;
    m_begin = other.m_begin;
    m_length = other.m_length;
    m_originalBegin = other.m_originalBegin;
    m_originalLength = other.m_originalLength;
    for (int32_t i = 0; i < kSuggestionCount; ++i)
        m_suggestions[i] = other.m_suggestions[i];
    m_context = other.m_context;
    return *this;
}

ZTUnknown *SpellResults::QueryInterface(int32_t id) {
    if (id == kClassId) {
        AddRef();
        return this;
    }
    return m_context ? m_context->QueryInterface(id) : nullptr;
}

const ZTWString &SpellResults::GetSuggestion(int32_t i) const {
    static const ZTWString empty;
    return i >= 0 && i < kSuggestionCount ? m_suggestions[i] : empty;
}
