// The schedule of documents that share one work plan: one row per document with its project,
// working pages, project variant and, per status of the plan, the planned and the actual date
// with a colour code (late, current, finished). DocScheduleSorter orders the documents.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>

class DataModelFactory;
class DocParam;
class wfsData;

class ScheduleData : public MCVarData2 {
public:
    enum : int32_t { kProject = 0, kPages = 1, kVariant = 2, kFirstStatus = 3 };
    // The cell colour codes; none is -1.
    enum : int32_t { kNoColour = -1, kLate = 1, kCurrent = 2, kFinished = 3 };
    static constexpr int32_t kColumnFlags = 521;

    ScheduleData() : MCVarData2("ScheduleList", -1, nullptr) {}
    ~ScheduleData() override = default;

    // Project, pages, project variant and one column per status (text, status key), in order.
    [[nodiscard]] int32_t DefineColumns(const LBArray2 &statuses);
    // The document's row under its file key; the names of its project and project variant come
    // from the lists. 0 or the first read error.
    [[nodiscard]] int32_t AddDocument(DataModelFactory *factory, const DocParam &document, const LBArray2 &statuses,
                                      const LBArray2 &catalogNames, const LBArray2 &variantNames, const ZTDatum &now);

    // The text of a status cell and its colour code: planned " / " actual, "-" for a missing
    // entry or date. entry may be null.
    [[nodiscard]] static int32_t StatusCell(const wfsData *entry, bool currentStatus, const ZTDatum &now, ZTWString &text);
    // The working pages: the first, or "first - last" when they differ.
    static ZTWString PagesText(int32_t first, int32_t last);
};

class DocScheduleSorter : public ZTComparator {
public:
    DocScheduleSorter(const LBArray2 &catalogNames, const LBArray2 &variantNames);

    // By project name, then first working page, then project variant name.
    int32_t CompareDocuments(const DocParam &a, const DocParam &b) const;
    // The objects are DocParam records of a DocParamArr.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    LBArray2 m_catalogNames;
    LBArray2 m_variantNames;
};
