/*
 * Turns a search field id into the table number, field number and value kind of one image search
 * condition. The constructor looks the id up once in a fixed table and copies the three numbers
 * into the object, so later reads never go back to the table. Assign carries those numbers over
 * together with the id they came from, which keeps the two in step without a second lookup.
 */
#include "managers/impl/AssetSearchCriterium.h"

namespace asset_search_criterium {

// The table rows fill these members by position. All four have the same type, so a changed member
// order would still compile and give every condition wrong numbers.
struct SearchField {
    int32_t table;
    int32_t field;
    int32_t valueKind;
    int32_t id;
};

// The server's searchable fields: table number, field number, value kind (1, 2 or 4) and the
// search field id the image browser knows them by. The last row ends the table.
constexpr SearchField kSearchFields[] = {
    {1, 4, 2, 0}, {1, 0, 2, 1}, {1, 6, 1, 2}, {1, 7, 2, 3}, {1, 8, 2, 4}, {1, 9, 2, 5}, {1, 3, 2, 6}, {1, 23, 2, 7},
    {1, 24, 4, 8}, {1, 25, 4, 9}, {1, 12, 2, 10}, {1, 13, 2, 11}, {1, 14, 2, 12}, {1, 15, 2, 13}, {1, 16, 2, 14},
    {1, 17, 2, 15}, {1, 18, 2, 16}, {1, 19, 2, 17}, {1, 20, 2, 18}, {1, 21, 2, 19}, {3, 3, 2, 20}, {3, 0, 2, 21},
    {3, 11, 1, 22}, {3, 13, 2, 23}, {3, 15, 2, 24}, {3, 16, 2, 25}, {3, 20, 2, 26}, {3, 19, 2, 27}, {3, 18, 2, 28},
    {3, 40, 2, 29}, {3, 37, 2, 30}, {3, 47, 2, 31}, {3, 4, 2, 32}, {3, 5, 2, 33}, {3, 6, 2, 34}, {3, 7, 2, 35},
    {3, 8, 2, 36}, {3, 9, 2, 37}, {3, 10, 2, 38}, {3, 51, 2, 39}, {3, 49, 4, 40}, {3, 50, 4, 41}, {3, 27, 2, 42},
    {3, 28, 2, 43}, {3, 29, 2, 44}, {3, 30, 2, 45}, {3, 31, 2, 46}, {3, 32, 2, 47}, {3, 33, 2, 48}, {3, 34, 2, 49},
    {3, 35, 2, 50}, {3, 36, 2, 51}, {4, 10, 2, 52}, {4, 11, 2, 53}, {4, 28, 1, 54}, {4, 3, 2, 55}, {4, 5, 2, 56},
    {4, 6, 2, 57}, {4, 33, 2, 58}, {4, 18, 2, 59}, {4, 19, 2, 60}, {4, 20, 2, 61}, {4, 21, 2, 62}, {4, 22, 2, 63},
    {4, 23, 2, 64}, {4, 24, 2, 65}, {4, 25, 2, 66}, {4, 26, 2, 67}, {4, 27, 2, 68}, {16, 21, 2, 69}, {16, 22, 2, 70},
    {16, 23, 2, 71}, {16, 24, 2, 72}, {16, 25, 2, 73}, {6, 2, 2, 74}, {6, 3, 2, 75}, {9, 407, 2, 76},
    {9, 412, 2, 77}, {7, 411, 1, 78}, {9, 408, 2, 79}, {9, 207, 2, 80}, {9, 212, 2, 81}, {7, 211, 1, 82},
    {9, 208, 2, 83}, {9, 7, 2, 84}, {9, 4, 2, 85}, {7, 3, 1, 86}, {9, 8, 2, 87}, {27, 119, 2, 88}, {2, 2, 2, 89},
    {2, 3, 2, 90}, {2, 4, 2, 91}, {2, 5, 1, 92}, {2, 6, 2, 93}, {2, 7, 2, 94}, {2, 8, 2, 95}, {2, 9, 2, 96},
    {2, 10, 2, 97}, {2, 11, 2, 98}, {2, 12, 2, 99}, {18, 0, 2, 100}, {14, 0, 2, 101}, {15, 0, 2, 102},
    {13, 0, 2, 103}, {15, 3, 2, 104}, {15, 4, 1, 105}, {14, 8, 2, 106}, {14, 9, 2, 107}, {14, 10, 2, 108},
    {14, 11, 2, 109}, {14, 12, 2, 110}, {14, 13, 2, 111}, {14, 14, 2, 112}, {14, 15, 2, 113}, {14, 16, 2, 114},
    {14, 17, 2, 115}, {13, 8, 1, 116}, {13, 2, 2, 117}, {13, 7, 2, 118}, {13, 22, 2, 119}, {13, 23, 2, 120},
    {13, 24, 2, 121}, {13, 25, 2, 122}, {13, 26, 2, 123}, {13, 27, 2, 124}, {13, 28, 2, 125}, {13, 29, 2, 126},
    {13, 30, 2, 127}, {13, 31, 2, 128}, {19, 1, 2, 129}, {19, 5, 1, 130}, {19, 6, 1, 131}, {19, 11, 1, 132},
    {19, 10, 4, 133}, {19, 13, 1, 134}, {19, 12, 4, 135}, {19, 52, 4, 136}, {19, 44, 4, 137}, {19, 14, 1, 138},
    {19, 24, 1, 139}, {19, 15, 1, 140}, {19, 20, 2, 141}, {19, 21, 2, 142}, {19, 22, 2, 143}, {19, 23, 2, 144},
    {19, 9, 2, 145}, {19, 36, 2, 146}, {19, 37, 2, 147}, {19, 58, 2, 148}, {19, 48, 2, 149}, {19, 45, 2, 150},
    {19, 51, 2, 151}, {19, 35, 2, 152}, {19, 25, 1, 153}, {19, 26, 1, 154}, {19, 27, 1, 155}, {19, 28, 1, 156},
    {19, 29, 1, 157}, {19, 30, 1, 158}, {19, 31, 1, 159}, {19, 32, 1, 160}, {19, 33, 1, 161}, {19, 34, 1, 162},
    {25, 0, 2, 163}, {26, 1, 2, 164}, {9, 409, 4, 167}, {9, 410, 4, 168}, {30, 999, 1, 165}, {0, 0, 0, 0},
};

// 168 fields and the closing row. A row lost or doubled while editing stops the build, but a
// mistyped number or a repeated id does not.
static_assert(sizeof(kSearchFields) / sizeof(kSearchFields[0]) == 169);

// The first row with the id, or null; the closing row is no row of its own.
const SearchField *FindSearchField(int32_t id) {
    // The closing row carries id 0, which is also the id of the first real field, so it is kept
    // out of the search.
    constexpr size_t count = sizeof(kSearchFields) / sizeof(kSearchFields[0]) - 1;
    // The id cannot serve as an index: the row of 165 stands after that of 168, and 166 has no row
    // at all.
    for (size_t i = 0; i < count; ++i)
        if (kSearchFields[i].id == id)
            return &kSearchFields[i];
    return nullptr;
}

} // namespace asset_search_criterium

// Operator, flag and value are stored as given, without a check. An operator that takes no value
// still keeps the one passed in; TakesValue tells the two cases apart.
AssetSearchCriterium::AssetSearchCriterium(ZTUnknown *context, int32_t searchFieldId, const ZTWString &value,
                                           int32_t op, int32_t flag)
    : m_context(context), m_searchFieldId(searchFieldId), m_value(value), m_operator(op), m_flag(flag) {
    // Id 22, for example, finds the row {3, 11, 1, 22} and gives table 3, field 11 and value kind
    // 1.
    if (const auto *row = asset_search_criterium::FindSearchField(searchFieldId)) {
        m_tableNumber = row->table;
        m_fieldNumber = row->field;
        m_valueKind = row->valueKind;
    }
}

// The way to overwrite an existing condition, as the assignment operator is deleted. A member
// added to the class must be added here by hand, while the defaulted copy constructor picks it up
// by itself.
void AssetSearchCriterium::Assign(const AssetSearchCriterium &other) {
    if (&other == this)
        return;
    m_searchFieldId = other.m_searchFieldId;
    m_value = other.m_value;
    m_operator = other.m_operator;
    m_flag = other.m_flag;
    // Copied as they are, zeros included, so a source whose id has no row makes the target equally
    // unresolved.
    m_tableNumber = other.m_tableNumber;
    m_fieldNumber = other.m_fieldNumber;
    m_valueKind = other.m_valueKind;
}
