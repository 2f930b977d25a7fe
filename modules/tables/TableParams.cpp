/*
 * Resets a table's key record or fills it from either kind of placed-table record, through one
 * shared copy routine and a flag that tells the two kinds apart.
 */
#include "modules/tables/TableParams.h"

#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"

void TableParams::Init() {
    selField = 0;
    selValue = 0;
    matrixKey = 0;
    formatKey = 0;
    formatLayout = 0;
    formatVariant = -1;
    selText = ZTWString();
    isObject = 0;
}

void TableParams::Reset() {
    Init();
}

namespace {

// A template serves both records because they name these fields alike. It leaves isObject alone,
// so each caller must set it.
template <typename Record> void TakeKeys(TableParams &params, const Record &record) {
    params.selField = record.selfld;
    params.selValue = record.selkey;
    params.matrixKey = record.tbmkeyi;
    params.formatKey = record.tbfkeyi;
    params.formatLayout = record.wrapjoin;
    params.formatVariant = record.selext;
    params.selText = record.seltext;
}

} // namespace

void TableParams::FromMark(const TableMark &mark) {
    TakeKeys(*this, mark);
    isObject = 0;
}

void TableParams::FromSlug(const TableSlug &slug) {
    TakeKeys(*this, slug);
    isObject = 1;
}
