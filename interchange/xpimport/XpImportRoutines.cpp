/*
 * Converts an XPress-style layout object into a host one by joining two drivers: the reader walks
 * the source and passes what it finds to a writer bound to the host implementation. The framework
 * reaches this conversion through the routine table returned here.
 */
#include "interchange/xpimport/XpImportRoutines.h"

#include "host/values/AsInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xpimport/XpInLayObjReadDriver.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"

int32_t XpImportLayObjToHost(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host) {
    auto *source = AsXpImpl<const IxLayObjXpImpl>(xpress.GetImpl());
    auto *target = AsInImpl<IxLayObjInImpl>(host.GetImpl());
    // With either implementation missing, nothing is converted and the result is still 0.
    if (!source || !target)
        return 0;
    InLayObjWriteDriver writer;
    writer.SetTarget(target);
    XpInLayObjReadDriver reader(&writer, 1);
    XpImportContext context;
    context.fonts = fonts;
    reader.SetContext(context);
    return reader.ReadLayObj(*source);
}

IxInterchangeRoutines XpImportInterchangeRoutines() {
    IxInterchangeRoutines routines;
    routines.convertLayObj = XpImportLayObjToHost;
    return routines;
}
