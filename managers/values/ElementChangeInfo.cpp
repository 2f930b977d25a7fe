/*
 * Records an element's changes and copies them as a unit; Clone runs through the copy constructor
 * and so through Assign. The article lists refuse a key they already hold.
 */
#include "managers/values/ElementChangeInfo.h"

#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"

ElementChangeInfo::ElementChangeInfo(ZTUnknown *context, const proKeyObj &element) : m_context(context) {
    m_key.prokeyi = element.prokeyi;
    m_key.prokavkeyi = element.prokavkeyi;
}

// The context is passed on here because Assign leaves it out.
ElementChangeInfo::ElementChangeInfo(const ElementChangeInfo &other) : ZTUnknown(), m_context(other.m_context) {
    Assign(other);
}

void ElementChangeInfo::Assign(const ElementChangeInfo &other) {
    if (&other == this)
        return;
    m_key = other.m_key;
    m_changeFlag = other.m_changeFlag;
    m_changeDate.Assign(other.m_changeDate);
    m_number = other.m_number;
    m_changedColumns.AssignKeys(other.m_changedColumns);
    m_existingArticles.CopyFrom(other.m_existingArticles);
    m_missingArticles.CopyFrom(other.m_missingArticles);
}

// Only this list is searched, so an article already listed as missing can be added here too.
// Adding the same key twice leaves one entry.
int32_t ElementChangeInfo::AddExistingArticle(const artKeyObj &article) {
    const ZTDataSetKeyComparator byKey;
    return m_existingArticles.AddIfMissing(article, &byKey);
}

int32_t ElementChangeInfo::AddMissingArticle(const artKeyObj &article) {
    const ZTDataSetKeyComparator byKey;
    return m_missingArticles.AddIfMissing(article, &byKey);
}
