// An in-memory data source for the table tests: records by key, each a text per field; values
// compare as texts, marks are made from the record keys (type '3', field 'A' + field id, the
// record key as article key).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "tables/data/TableData3.h"
#include "tables/data/TableErrors.h"
#include "tests/support/TestText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace memtable {

using testsupport::W;

// Answers the table data contract out of two ordered maps, one of field names and one of record
// texts. A value id is simply the key of a record that carries the value, so looking up a text,
// reading it back and selecting its records all go through Text(), which gives an empty text for
// an unknown record or field. A missing value and an empty one therefore compare as equal. List
// results are emptied before they are filled, and the first failing add ends a call with its code.
// The public members let a test steer and observe the calls.
class MemTableData : public TableData3 {
public:
    // fields: id -> name; records: key -> (field id -> text).
    MemTableData(std::map<int32_t, std::u16string> fields, std::map<int32_t, std::map<int32_t, std::u16string>> records)
        : m_fields(std::move(fields)), m_records(std::move(records)) {}

    int32_t GetDataKind() const override { return 1; }
    int32_t GetRecordCount() const override { return static_cast<int32_t>(m_records.size()); }

    // Adds one entry per distinct text, keyed by the record that stands for it. With the sample
    // data, field 1 gives A with key 1, B with key 3 and C with key 6.
    int32_t GetFieldValues(int32_t fieldId, LBArray2 &values) override {
        values.Clear();
        ZTKeyArr all, distinct;
        for (const auto &r : m_records)
            (void)all.Add(r.first);
        int32_t rc = GetDistinctRecords(all, distinct, fieldId);
        for (int32_t i = 0; rc == 0 && i < distinct.GetCount(); ++i)
            rc = values.Add(GetValueText(distinct.GetAt(i), fieldId, true), distinct.GetAt(i));
        return rc;
    }
    // The map runs in ascending key order, so the lowest key with the text wins: "B" in field 1
    // gives 3. An empty text matches the first record that has nothing in the field.
    int32_t ValueTextToId(int32_t fieldId, const ZTWString &text, int32_t &valueId) override {
        for (const auto &r : m_records)
            if (Text(r.first, fieldId) == std::u16string(text.GetText())) {
                valueId = r.first;
                return 0;
            }
        valueId = 0;
        return TableErr::VALUE_NOTFOUND;
    }
    // Fails for an unknown record and leaves text as it was. A known record without the field
    // succeeds with an empty text.
    int32_t ValueIdToText(int32_t fieldId, int32_t valueId, ZTWString &text) override {
        if (!m_records.count(valueId))
            return TableErr::VALUE_NOTFOUND;
        text = W(Text(valueId, fieldId));
        return 0;
    }
    // A field or value of 0 means no restriction and gives all records. Otherwise valueId names a
    // record whose text is the pattern: field 1 with value 4 gives records 3, 4 and 5.
    int32_t SelectRecords(ZTKeyArr &records, int32_t fieldId, int32_t valueId) override {
        records.FreeBlock();
        for (const auto &r : m_records)
            if (fieldId == 0 || valueId == 0 || Text(r.first, fieldId) == Text(valueId, fieldId))
                if (int32_t rc = records.Add(r.first))
                    return rc;
        return 0;
    }
    // Each call is counted, also one with an id that is not in the map, which gets an empty text
    // and still 0.
    int32_t GetText(int32_t textId, ZTWString &text) override {
        ++textRequests;
        static const std::map<int32_t, std::u16string> texts = {{TableText::None, u"<none>"},
                                                                {TableText::TableBody, u"table body"},
                                                                {TableText::EmptyField, u"empty field"},
                                                                {TableText::List, u"%s list"},
                                                                {TableText::Ascending, u" ascending"},
                                                                {TableText::Descending, u" descending"}};
        auto it = texts.find(textId);
        text = W(it == texts.end() ? u"" : it->second);
        return 0;
    }
    int32_t GetFieldList(LBArray2 &names) override {
        names.Clear();
        for (const auto &f : m_fields)
            if (int32_t rc = names.Add(W(f.second), f.first))
                return rc;
        return 0;
    }
    // A field counts as a catalog field when its id is a key of the map; the mapped number is not
    // looked at.
    bool IsCatalogField(int32_t fieldId) override { return catalogFields.count(fieldId) != 0; }
    // Leaves one record per text, ordered by text, the earliest in the input standing for its
    // value. Records 1 to 6 on field 2 give 5 (L), 2 (M) and 1 (S). The output is emptied before
    // the input is read, so the two must be different arrays.
    int32_t GetDistinctRecords(const ZTKeyArr &records, ZTKeyArr &distinct, int32_t fieldId) override {
        distinct.FreeBlock();
        std::vector<int32_t> reps;
        for (int32_t i = 0; i < records.GetCount(); ++i) {
            const int32_t r = records.GetAt(i);
            // reps stays sorted by text, which the binary search needs. The position found is
            // either the record with the same text or the place where a new one keeps the order.
            auto at = std::lower_bound(reps.begin(), reps.end(), r,
                                       [&](int32_t a, int32_t b) { return Text(a, fieldId) < Text(b, fieldId); });
            if (at != reps.end() && Text(*at, fieldId) == Text(r, fieldId))
                continue;
            reps.insert(at, r);
        }
        for (int32_t r : reps)
            if (int32_t rc = distinct.Add(r))
                return rc;
        return 0;
    }
    // Keeps the order of the input. The representative lends its text for the comparison and need
    // not be among the records itself.
    int32_t GetEqualRecords(const ZTKeyArr &records, ZTKeyArr &equal, int32_t fieldId,
                            int32_t representative) override {
        equal.FreeBlock();
        for (int32_t i = 0; i < records.GetCount(); ++i)
            if (Text(records.GetAt(i), fieldId) == Text(representative, fieldId))
                if (int32_t rc = equal.Add(records.GetAt(i)))
                    return rc;
        return 0;
    }
    ZTWString GetValueText(int32_t record, int32_t fieldId, bool) override { return W(Text(record, fieldId)); }
    // The form is record, dot, field: record 1 and field 4 give "[1.4]". It is made without
    // looking at the value, whereas GetMark leaves the mark blank for an empty text.
    ZTWString GetMarkText(int32_t record, int32_t fieldId, bool) override {
        return W(u"[" + Number(record) + u"." + Number(fieldId) + u"]");
    }
    // The keys are copied out before the array is emptied, so sorting in place works, and records
    // with equal texts keep their order. The comparison is by text, so "9" would come after "10";
    // the sample prices all have two digits and sort like numbers.
    int32_t SortRecords(ZTKeyArr &records, int32_t fieldId) override {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < records.GetCount(); ++i)
            keys.push_back(records.GetAt(i));
        std::stable_sort(keys.begin(), keys.end(),
                         [&](int32_t a, int32_t b) { return Text(a, fieldId) < Text(b, fieldId); });
        records.FreeBlock();
        for (int32_t k : keys)
            if (int32_t rc = records.Add(k))
                return rc;
        return 0;
    }
    // An empty value succeeds with a default mark. Record 5 and field 3 give type '3', field 'D'
    // and article key 5, and GetFieldIdOfMark turns 'D' back into 3. Field ids have to be small
    // enough for 'A' plus the id to fit a char.
    int32_t GetMark(int32_t record, int32_t fieldId, PlhMark &mark) override {
        mark = PlhMark();
        if (Text(record, fieldId).empty())
            return 0;
        mark = PlhMark('3', static_cast<char>('A' + fieldId));
        mark.artkeyi = record;
        return 0;
    }
    ZTWString GetFieldName(int32_t fieldId) override {
        auto it = m_fields.find(fieldId);
        return W(it == m_fields.end() ? u"" : it->second);
    }
    ZTWString GetAltMarkText(int32_t, int32_t fieldId) override { return GetFieldName(fieldId); }
    int32_t GetFieldIdOfMark(const PlhMark &mark) override { return mark.plhtype == '3' ? mark.plhfield - 'A' : 0; }
    // Replaces the list of the call before, so usedFields shows the latest one.
    int32_t SetUsedFields(const ZTKeyArr &fieldIds) override {
        usedFields.clear();
        for (int32_t i = 0; i < fieldIds.GetCount(); ++i)
            usedFields.push_back(fieldIds.GetAt(i));
        return 0;
    }

    // Takes its result by value and adds nothing to the maps, so asking for an unknown record or
    // field leaves the data unchanged.
    std::u16string Text(int32_t record, int32_t fieldId) const {
        auto r = m_records.find(record);
        if (r == m_records.end())
            return u"";
        auto f = r->second.find(fieldId);
        return f == r->second.end() ? u"" : f->second;
    }
    static std::u16string Number(int32_t n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }

    // Number of GetText calls so far.
    int32_t textRequests = 0;
    // Filled by a test that wants catalog fields; empty, it makes every field a plain one.
    std::map<int32_t, int32_t> catalogFields;
    std::vector<int32_t> usedFields;

private:
    std::map<int32_t, std::u16string> m_fields;
    std::map<int32_t, std::map<int32_t, std::u16string>> m_records;
};

// Six records in three groups: field 1 group (A, A, B, B, B, C), 2 size (S, M, S, M, L, S),
// 3 price, 4 a name that is constant inside each group.
inline MemTableData SampleData() {
    // Prices differ inside groups A and B, so price cannot stand there as a single value, while
    // the name can. Size L occurs in group B alone, which leaves gaps when sizes are crossed with
    // groups. Each caller gets its own copy.
    return MemTableData({{1, u"group"}, {2, u"size"}, {3, u"price"}, {4, u"name"}},
                        {{1, {{1, u"A"}, {2, u"S"}, {3, u"10"}, {4, u"nA"}}},
                         {2, {{1, u"A"}, {2, u"M"}, {3, u"11"}, {4, u"nA"}}},
                         {3, {{1, u"B"}, {2, u"S"}, {3, u"20"}, {4, u"nB"}}},
                         {4, {{1, u"B"}, {2, u"M"}, {3, u"21"}, {4, u"nB"}}},
                         {5, {{1, u"B"}, {2, u"L"}, {3, u"22"}, {4, u"nB"}}},
                         {6, {{1, u"C"}, {2, u"S"}, {3, u"30"}, {4, u"nC"}}}});
}

} // namespace memtable
