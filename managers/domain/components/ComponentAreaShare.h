/*
 * Holds one spz row together with the component and page range of its area, which the row is not
 * asked for. Component and pages are fixed at construction; the setters change the row, and for
 * the area key the value object's key with it.
 */
#pragma once

#include "datamodel/spzData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class ComponentAreaShare : public ValueObjectOf<ComponentAreaShare, 4568, spzKeyObj, spzData> {
public:
    static constexpr int32_t kStoreId = 4644;
    // spzflgi: the weight was set by hand.
    static constexpr int32_t kExplicitWeight = 1;

    // componentKey: the component of the share's area; pages -1 when not known.
    ComponentAreaShare(ZTUnknown *context, const spzData &row, int32_t componentKey, int32_t firstPage = -1,
                       int32_t lastPage = -1)
        : ValueObjectOf(context, row), m_componentKey(componentKey), m_firstPage(firstPage), m_lastPage(lastPage) {}
    // Takes component and pages along; the base class copies only what it knows of itself.
    ComponentAreaShare(const ComponentAreaShare &other)
        : ValueObjectOf(other), m_componentKey(other.m_componentKey), m_firstPage(other.m_firstPage),
          m_lastPage(other.m_lastPage) {}

    // Answers with the component key, not with a key from the row.
    int32_t SelectedLinkKey() const override { return m_componentKey; }

    int32_t GetComponentKey() const { return m_componentKey; }
    int32_t GetFirstPage() const { return m_firstPage; }
    int32_t GetLastPage() const { return m_lastPage; }
    double GetWeight() const { return m_row.spzwgtf; }

    // spzsrfkeyi in key and row.
    void SetAreaKey(int32_t areaKey);
    void SetShareFlags(int32_t flags);
    void SetWeight(double weight);

private:
    int32_t m_componentKey;
    int32_t m_firstPage;
    int32_t m_lastPage;
};
