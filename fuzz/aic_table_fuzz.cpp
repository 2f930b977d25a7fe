// Feeds arbitrary text to the aic table reader, which builds a table value of the host values
// (cell stories included) as the interchange dispatcher does. A crash, a leak, a time-out or a
// result outside the system's codes is a finding.
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "interchange_fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 17)
        return 0;
    const interchangefuzz::Text in = interchangefuzz::TextOf(data, size);
    VeskSlugsXMLAttrReader slugs;
    VeskMarksXMLAttrReader marks;
    IxTabObjInImpl table;
    InTableWriteDriver builder;
    builder.SetTarget(&table);
    InXMLTableReadDriver reader(&builder, in.slugs ? &slugs : nullptr, in.marks ? &marks : nullptr);
    if (!interchangefuzz::Acceptable(reader.ReadText(in.text)))
        std::abort();
    return 0;
}
