// What the matrix editor's tests share: the sample data with the labels of the tree, and
// matrices made in code.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/TableMatrix3.h"
#include "tables/matrix/_FieldEntry3.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace matrixtestdata {

using memtable::MemTableData;

constexpr uint32_t V = _FieldEntry3::Vertical;
constexpr uint32_t E = _FieldEntry3::ExtraRows;
constexpr uint32_t Show = _FieldEntry3::Show;

// The sample data with the two labels of the tree.
class LabelledData : public MemTableData {
public:
    using MemTableData::MemTableData;
    // The records of the sample data: three groups of sizes with their prices and names.
    LabelledData()
        : MemTableData({{1, u"group"}, {2, u"size"}, {3, u"price"}, {4, u"name"}},
                       {{1, {{1, u"A"}, {2, u"S"}, {3, u"10"}, {4, u"nA"}}},
                        {2, {{1, u"A"}, {2, u"M"}, {3, u"11"}, {4, u"nA"}}},
                        {3, {{1, u"B"}, {2, u"S"}, {3, u"20"}, {4, u"nB"}}},
                        {4, {{1, u"B"}, {2, u"M"}, {3, u"21"}, {4, u"nB"}}},
                        {5, {{1, u"B"}, {2, u"L"}, {3, u"22"}, {4, u"nB"}}},
                        {6, {{1, u"C"}, {2, u"S"}, {3, u"30"}, {4, u"nC"}}}}) {}
    int32_t GetText(int32_t textId, ZTWString &text) override {
        if (textId == TableText::CriterionLabel || textId == TableText::BodyLabel) {
            text = ZTWString(textId == TableText::CriterionLabel ? criterionLabel.c_str() : u"dependent fields");
            return 0;
        }
        return MemTableData::GetText(textId, text);
    }
    std::u16string criterionLabel = u"Criterion %d";
};

inline ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

inline void AddCriterion(TableMatrix3 &m, _FieldEntry3 entry, std::initializer_list<int32_t> fields) {
    const uint16_t i = m.GetCriterionCount();
    ASSERT_EQ(m.SetCriterion(i, entry), 0);
    if (fields.size() > 0) {
        ASSERT_EQ(m.SetCriterionFieldIds(i, Keys(fields)), 0);
    }
}

// Grouped by group, its name in a group row; then by size, shown; the price in the body.
inline void TwoCriteria(TableMatrix3 &m) {
    AddCriterion(m, {1, 0, V | E}, {4});
    AddCriterion(m, {2, 0, V | Show}, {2, -1});
    EXPECT_EQ(m.SetBodyFieldIds(Keys({3})), 0);
}

} // namespace matrixtestdata
