/*
 * Makes a table of evenly sized rows and columns anchored in a story. Set must fill the data
 * object before the command runs; Do reads it through the command's own boss, checks it and has
 * HostTables build the table. The outcome is either the new table's UID in the item list or a
 * global error code with a reason.
 */
#include "platform/hostsim/model/tables/TableCreate.h"

#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

namespace table_create {

// What the command is given; the width and the height are the whole table's.
class CreateTableData final : public CPMUnknown<ITableCreateCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // A null width or height is stored as 0.0, which Do then refuses, so a size left out ends in
    // an error.
    void Set(IDataBase *db, UID story, int32_t position, int32_t headerRows, int32_t bodyRows, int32_t footerRows,
             int32_t cols, const double *width, const double *height, ClassID tableClass, int32_t) override {
        fDB = db;
        fStory = story;
        fPosition = position;
        fHeader = headerRows;
        fBody = bodyRows;
        fFooter = footerRows;
        fCols = cols;
        fWidth = width ? *width : 0.0;
        fHeight = height ? *height : 0.0;
        fClass = tableClass;
    }
    IDataBase *fDB = nullptr;
    UID fStory = kInvalidUID;
    int32_t fPosition = -1;
    int32_t fHeader = 0, fBody = 0, fFooter = 0, fCols = 0;
    double fWidth = 0, fHeight = 0;
    ClassID fClass = 0;
};

// Stored counts are trusted no further than this.
constexpr int32_t kMaxCount = 1 << 12;

void Fail(const char *why) {
    PMString text(why);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &text);
}

// Every row takes an equal part of the height and every column of the width; the cells are empty.
class CreateTableCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        InterfacePtr<ITableCreateCmdData> face(GetBoss(), ITableCreateCmdData::kDefaultIID);
        // The cast reads the fields directly, so the interface at this IID must be implemented by
        // CreateTableData.
        const auto *d = static_cast<const CreateTableData *>(face.get());
        // Header and footer may be zero, the body may not. The form !(x > 0) refuses NaN as well,
        // which x <= 0 would let through.
        if (!d || !d->fDB || d->fClass != hostid::kClass_B665 || d->fHeader < 0 || d->fFooter < 0 || d->fBody < 1 ||
            d->fCols < 1 || d->fHeader + d->fBody + d->fFooter > kMaxCount || d->fCols > kMaxCount ||
            !(d->fWidth > 0) || !(d->fHeight > 0)) {
            Fail("a table needs its story, a body row, a column and a size");
            return;
        }
        const int32_t rows = d->fHeader + d->fBody + d->fFooter;
        TableSpec spec;
        // With 1 header, 3 body and 1 footer row and a height of 100, rows is 5 and each is 20
        // high. The checks above keep both divisors at 1 or more.
        spec.rowHeights.assign(static_cast<size_t>(rows), d->fHeight / rows);
        spec.colWidths.assign(static_cast<size_t>(d->fCols), d->fWidth / d->fCols);
        spec.headerRows = d->fHeader;
        spec.footerRows = d->fFooter;
        const UID table = HostTables::CreateTable(d->fDB, d->fStory, d->fPosition, spec);
        // Returning here leaves the item list unset, so it names a table only when one was made.
        if (table == kInvalidUID) {
            Fail("no table can be anchored there");
            return;
        }
        UIDList made(d->fDB);
        made.Append(table);
        SetItemList(made);
    }
};

} // namespace table_create

void RegisterTableCreateImplementations(ImplementationTable &table) {
    using namespace table_create;
    table.Add(MakeFactoryRecord<CreateTableCommand, ICommand>(hostid::kImpl_7F2200, "CreateTableCommand"), 0);
    table.Add(MakeFactoryRecord<CreateTableData, ITableCreateCmdData>(hostid::kImpl_7F2201, "CreateTableData"), 0);
}

} // namespace hostsim
