#include "tables/document/_DocTxtRowFmt3.h"

void _DocTxtRowFmt3::Normalize() {
    const ZTWString marker(u"<>");
    for (ZTWString *text : {&FirstStartText, &StartText, &AltStartText, &TabStopsText})
        if (*text == marker)
            *text = ZTWString();
}
