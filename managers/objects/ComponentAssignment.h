// A typed assignment of an object to another (table tcz), kept in the component-assignment
// stores (4712, and 4714 for the editing set of component templates), and the selector of the
// assignments of one type.
#pragma once

#include "datamodel/tczData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class ComponentAssignment : public TrackedObject<ComponentAssignment, tczKeyObj, tczData, 4592> {
public:
    ComponentAssignment(ZTUnknown *context, const tczData &row, int32_t setNumber)
        : TrackedObject(context, tczKeyObj(row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi), row),
          m_setNumber(setNumber) {}
    // Unlike the other tracked objects, a copy keeps the state kept by a deletion too.
    ComponentAssignment(const ComponentAssignment &other) : TrackedObject(other), m_setNumber(other.m_setNumber) {
        m_saved.SetState(other.m_saved.GetState());
    }

    int32_t GetSetNumber() const { return m_setNumber; }
    void SetSetNumber(int32_t set) { m_setNumber = set; }

    // A different row replaces the held one and moves the key with its four key columns.
    void SetData(const tczData &row);

    // Index 0 tczlf1i, 1 tczlf2i; other indexes give 0 and change nothing.
    int32_t GetNumber(int32_t index) const;
    void SetNumber(int32_t index, int32_t value);

    // Index 0 tcztf1c, 1 tcztf2c; other indexes give an empty text and change nothing.
    ZTWString GetText(int32_t index) const;
    void SetText(int32_t index, const ZTWString &text);

private:
    int32_t m_setNumber;
};
