#include "interchange/xpimport/XpImportRoutines.h"

#include "host/values/layout/IxLayObjInImpl.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xpimport/XpInLayObjReadDriver.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"

int32_t XpImportLayObjToHost(IxLayObj &xpress, IxFontFaceConverter *fonts, IxLayObj &host) {
    if (xpress.GetLibType() != IxHostKind::XPress || host.GetLibType() != IxHostKind::Host || !xpress.GetImpl() ||
        !host.GetImpl())
        return 0;
    auto *target = static_cast<IxLayObjInImpl *>(host.GetImpl());
    InLayObjWriteDriver writer;
    writer.SetTarget(target);
    XpInLayObjReadDriver reader(&writer, 1);
    XpImportContext context;
    context.fonts = fonts;
    reader.SetContext(context);
    return reader.ReadLayObj(*static_cast<const IxLayObjXpImpl *>(xpress.GetImpl()));
}

IxInterchangeRoutines XpImportInterchangeRoutines() {
    IxInterchangeRoutines routines;
    routines.convertLayObj = XpImportLayObjToHost;
    return routines;
}
