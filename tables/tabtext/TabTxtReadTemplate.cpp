/*
 * Reads a document table into a template by running the table reader against a writer that gathers
 * aic XML in one string output; a nonzero read code clears the template and goes back to the
 * caller.
 */
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InTableReadDriver.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TabObjDocData.h"
#include "tables/tabtext/_TabObjDocDataWriterIn.h"

int32_t TabTxt::ReadTextTable(const IxTabObjInImpl &table, TabObjDocData &templ, IVeskIxTabPlhHandler *plhHandler) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    _TabObjDocDataWriterIn target(&writer, &output, &templ, plhHandler);
    InTableReadDriver reader(&target, 1);
    const int32_t rc = reader.ReadTable(table);
    // A caller never sees half a template.
    if (rc != 0)
        templ.Clear();
    return rc;
}
