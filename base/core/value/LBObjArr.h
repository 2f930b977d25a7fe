// List of named entries, each a wide name and its own copy of a data set (usually a key
// object): the name lists of list boxes and trees whose entries carry more than a number.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDataSet2;

class LBObjArr {
public:
    LBObjArr() = default;
    ~LBObjArr() { DeleteAll(); }
    LBObjArr(const LBObjArr &) = delete;
    LBObjArr &operator=(const LBObjArr &) = delete;

    int32_t GetCount() const { return m_data.GetCount(); }
    // An index outside the list gives an empty name and a null data set.
    const ZTWString &GetName(int32_t i) const;
    const ZTDataSet2 *GetDataSet(int32_t i) const;
    // Appends the name with a clone of the data set; 0x70019 leaves the list as it was.
    int32_t Add(const ZTWString &name, const ZTDataSet2 &data);
    // Replaces the entries with copies of the other list's; 0x70019 leaves it empty.
    int32_t Assign(const LBObjArr &other);
    // The last entry with an equal name, -1 when none.
    int32_t FindName(const ZTWString &name) const;
    // The first entry whose data set is of the same class with equal columns, -1 when none.
    int32_t FindDataSet(const ZTDataSet2 &data) const;
    // Removes the entry (name and data set); an index outside the list changes nothing.
    void RemoveAt(int32_t i);
    void DeleteAll();
    // Exchanges two entries with their data sets; indexes outside the list change nothing.
    int32_t Swap(int32_t i, int32_t j);
    // Orders the entries by name, without regard to case when asked; equal names in no set order.
    void SortByName(int32_t ignoreCase);

private:
    ZTWStrArr m_names;
    ZTObjArr m_data; // owns the clones
};
