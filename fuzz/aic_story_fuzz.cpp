// Feeds arbitrary text to the aic story reader, which builds a story of the host values as the
// interchange dispatcher does (inline tables and layout objects included). A crash, a leak, a
// time-out or a result outside the system's codes is a finding.
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/layobj/InXMLLayObj.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTable.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "interchange_fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 17)
        return 0;
    const interchangefuzz::Text in = interchangefuzz::TextOf(data, size);
    VeskSlugsXMLAttrReader slugs;
    VeskMarksXMLAttrReader marks;
    IxStoryInImpl story;
    InStoryWriteDriver builder;
    builder.AttachStoryThread(&story.GetStory().GetThread());
    InXMLStoryReadDriver reader(&builder, in.slugs ? &slugs : nullptr, in.marks ? &marks : nullptr);
    reader.SetInlineTableMaker(InXMLTable::MakeInline);
    reader.SetInlineLayObjMaker(InXMLLayObj::MakeInline);
    if (!interchangefuzz::Acceptable(reader.ReadText(in.text)))
        std::abort();
    return 0;
}
