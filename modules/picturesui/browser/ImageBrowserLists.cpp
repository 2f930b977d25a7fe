/*
 * Fills the choice lists of the criteria rows from constant tables that pair stored codes with
 * text ids. A row's value kind and field are first mapped to a list number, and that number then
 * selects the function that fills the list. The fillers clear the target first, so a list can be
 * reused, and return 0 or the code of the step that failed. The keyword and cluster lists take
 * their entries from the caller instead of a table.
 */
#include "modules/picturesui/browser/ImageBrowserLists.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"

namespace vesk::modPict {

namespace {

// Packs the block into the high 16 bits and the number into the low ones: Text(6, 774) is 0x60306.
// The number must stay below 65536 or it would spill into the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

struct Choice {
    int32_t key;
    int32_t text;
};

// Operator codes 0 to 16 with their texts (9 is no operator).
constexpr int32_t kOperatorText[] = {Text(6, 774),  Text(6, 1850), Text(6, 779),  Text(6, 1854), Text(6, 778),
                                     Text(6, 1855), Text(6, 1856), Text(6, 1857), Text(6, 1858), 0,
                                     Text(6, 775),  Text(6, 1851), Text(6, 776),  Text(6, 1873), Text(6, 777),
                                     Text(6, 1874), Text(6, 1875)};

// The order in these arrays is the order in which the operators are listed; the values are indexes
// into kOperatorText. They must lie between 0 and 16 and skip 9, which has no text, because
// FillCodes does not check them.
constexpr int32_t kAllOperators[] = {0, 1, 10, 11, 12, 13, 14, 15, 4, 5, 2, 3, 6, 16, 7, 8};
constexpr int32_t kTextOperators[] = {0, 1, 10, 11, 12, 13, 14, 15, 7, 8};
constexpr int32_t kCompareOperators[] = {0, 1, 4, 5, 2, 3, 7, 8};
constexpr int32_t kEqualityOperators[] = {0, 1};
constexpr int32_t kDefinedOperators[] = {6, 16};
constexpr int32_t kMetadataOperators[] = {0, 10, 12, 14, 4, 2};
// Cluster rows: 6 and 16 read "contains" and "does not contain" there.
constexpr Choice kExactOperators[] = {{0, Text(6, 1965)}, {1, Text(6, 1966)}, {6, Text(6, 775)}, {16, Text(6, 1851)}};

// The list shows the fields in this order, not by key: 31 stands between 3 and 4, and 15 before
// 12.
constexpr Choice kFields[] = {
    {1, Text(108, 4)},   {2, Text(108, 26)},  {3, Text(108, 6)},   {31, Text(108, 44)}, {4, Text(108, 7)},
    {5, Text(108, 8)},   {6, Text(108, 9)},   {7, Text(108, 10)},  {8, Text(108, 11)},  {9, Text(108, 12)},
    {10, Text(108, 13)}, {11, Text(108, 14)}, {15, Text(108, 15)}, {12, Text(108, 17)}, {13, Text(108, 43)},
    {14, Text(108, 27)}, {17, Text(108, 19)}, {18, Text(108, 20)}, {19, Text(108, 21)}, {20, Text(108, 33)},
    {21, Text(108, 22)}, {22, Text(108, 23)}, {23, Text(108, 32)}, {24, Text(108, 34)}, {25, Text(108, 35)},
    {26, Text(108, 36)}, {27, Text(108, 37)}, {28, Text(108, 38)}, {30, Text(108, 48)}};

// Takes the array by reference so that its length comes from the type. The first failing Add ends
// the loop, and the entries added until then stay in the list.
template <size_t N> int32_t FillCodes(const int32_t (&codes)[N], LBArray2 &out) {
    out.Clear();
    int32_t rc = 0;
    for (size_t i = 0; rc == 0 && i < N; ++i)
        rc = out.Add(GetTextById(kOperatorText[codes[i]]), codes[i]);
    return rc;
}

} // namespace

// A section that cannot be selected means that indexing is off, just like a missing flag; the
// caller gets no error.
bool ReadAssetIndexing(ZTWConfig &central) {
    if (central.SetSectionA("IndexedSearch", 0) != 0)
        return false;
    int32_t on = 0;
    ZTDiscard(central.GetBool("EnableAssetIndexing", on, 0), "a missing flag is off");
    return on != 0;
}

int32_t BuildFieldList(int32_t useCluster, bool assetIndexing, LBArray2 &out) {
    out.Clear();
    int32_t rc = 0;
    for (const Choice &field : kFields) {
        // Without clusters and asset indexing, 27 of the 29 fields remain.
        if ((field.key == kFieldFullText && !assetIndexing) || (field.key == kFieldClusters && !useCluster))
            continue;
        if ((rc = out.Add(GetTextById(field.text), field.key)) != 0)
            break;
    }
    return rc;
}

int32_t MakeAllOperatorList(LBArray2 &out) {
    return FillCodes(kAllOperators, out);
}

int32_t MakeTextOperatorList(LBArray2 &out) {
    return FillCodes(kTextOperators, out);
}

int32_t MakeCompareOperatorList(LBArray2 &out) {
    return FillCodes(kCompareOperators, out);
}

int32_t MakeEqualityOperatorList(LBArray2 &out) {
    return FillCodes(kEqualityOperators, out);
}

int32_t MakeDefinedOperatorList(LBArray2 &out) {
    return FillCodes(kDefinedOperators, out);
}

int32_t MakeMetadataOperatorList(LBArray2 &out) {
    return FillCodes(kMetadataOperators, out);
}

int32_t MakeExactOperatorList(LBArray2 &out) {
    out.Clear();
    int32_t rc = 0;
    for (const Choice &op : kExactOperators)
        if ((rc = out.Add(GetTextById(op.text), op.key)) != 0)
            break;
    return rc;
}

int32_t MakeYesNoList(LBArray2 &out) {
    out.Clear();
    int32_t rc = out.Add(GetTextById(Text(1, 9)), 0);
    if (rc == 0)
        rc = out.Add(GetTextById(Text(1, 8)), 1);
    return rc;
}

// The order of the steps decides which error survives: a failed Add comes before the read's
// result, and a list still empty replaces either with the outcome of adding "-".
int32_t MakeKeywordList(const std::vector<std::pair<ZTWString, int32_t>> &words, int32_t readResult, bool dunkaEdition,
                        LBArray2 &out) {
    out.Clear();
    // This edition gets a truly empty list, without the "-" row.
    if (dunkaEdition)
        return 0;
    int32_t rc = 0;
    for (size_t i = 0; rc == 0 && i < words.size(); ++i)
        if (words[i].second != 0)
            rc = out.Add(words[i].first, words[i].second);
    if (rc == 0)
        rc = readResult;
    if (out.GetCount() == 0)
        rc = out.Add(ZTWString(u"-"), 0);
    // Sorting happens only after full success, so a list returned with an error keeps its words in
    // the order they were read.
    if (rc == 0)
        rc = out.SortByText(1);
    return rc;
}

// Unlike the keyword list, this one does not filter by key, so a cluster passed with key 0 would
// share the key of "global".
int32_t MakeClusterList(const std::vector<std::pair<ZTWString, int32_t>> &clusters, LBArray2 &out) {
    out.Clear();
    int32_t rc = out.Add(ZTWString(u"global"), 0);
    for (size_t i = 0; rc == 0 && i < clusters.size(); ++i)
        rc = out.Add(clusters[i].first, clusters[i].second);
    return rc;
}

int32_t MakeOperatorList(int32_t list, LBArray2 &out) {
    switch (list) {
    case 0:
        return MakeAllOperatorList(out);
    case 1:
        return MakeTextOperatorList(out);
    case 2:
    case 3:
        return MakeCompareOperatorList(out);
    case 4:
        return MakeEqualityOperatorList(out);
    case 5:
        return MakeDefinedOperatorList(out);
    case 6:
        return MakeExactOperatorList(out);
    case 7:
        return MakeMetadataOperatorList(out);
    default:
        // An unknown number is no error: the list is emptied and 0 returned.
        out.Clear();
        return 0;
    }
}

// The result is a list number for MakeOperatorList, not an operator code. Kind 1 with field 23
// gives 6, the four exact operators, while kind 1 with another field gives 4, the two equality
// operators. The numbers do not follow the kinds: kind 5 gives 5, but kind 6 gives 7. An unknown
// kind gets list 0 with all operators.
int32_t OperatorListOfRow(int32_t valueKind, int32_t fieldKey) {
    switch (valueKind) {
    case 0:
        return 1;
    case 1:
        return fieldKey == kFieldClusters ? 6 : 4;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return fieldKey == kFieldClusters ? 0 : 4;
    case 5:
        return 5;
    case 6:
        return 7;
    default:
        return 0;
    }
}

} // namespace vesk::modPict
