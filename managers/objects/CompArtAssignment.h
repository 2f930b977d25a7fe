// The assignment of an article to a component (table kaz), kept in the component-article
// store (4709), and the selector of the assignments of one component.
#pragma once

#include "datamodel/kazData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class komKeyObj;

class CompArtAssignment : public TrackedObject<CompArtAssignment, kazKeyObj, kazData, 4587> {
public:
    CompArtAssignment(ZTUnknown *context, const kazData &row)
        : TrackedObject(context, kazKeyObj(row.kazkomkeyi, row.kazartkeyi, row.kazkavkeyi), row) {}

    // Key, row, tracking switch and state value.
    CompArtAssignment &Assign(const CompArtAssignment &other) {
        AssignTracked(other);
        return *this;
    }

    // A differing row is taken and, tracked, marks the assignment modified.
    void SetData(const kazData &row) { SetRowTracked(row); }

    int16_t GetNumber() const { return m_row.kaznums; }
    void SetNumber(int16_t number) {
        if (number != m_row.kaznums) {
            m_row.kaznums = number;
            Touch();
        }
    }
};
