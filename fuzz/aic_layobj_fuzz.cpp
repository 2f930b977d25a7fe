// Feeds arbitrary text to the aic layout-object reader, which builds page items and stories of
// the host values as the interchange dispatcher does. A crash, a leak, a time-out or a result
// outside the system's codes is a finding.
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange_fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 17)
        return 0;
    const interchangefuzz::Text in = interchangefuzz::TextOf(data, size);
    VeskSlugsXMLAttrReader slugs;
    VeskMarksXMLAttrReader marks;
    IxLayObjInImpl layObj;
    InLayObjWriteDriver builder;
    builder.SetTarget(&layObj);
    InXMLLayObjReadDriver reader(&builder, in.slugs ? &slugs : nullptr, in.marks ? &marks : nullptr);
    if (!interchangefuzz::Acceptable(reader.ReadText(in.text)))
        std::abort();
    return 0;
}
