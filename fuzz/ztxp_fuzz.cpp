// Feeds arbitrary text to the ztxp readers, each building its model object: the story reader,
// the table-object reader and the layout-object reader (boxes with their geometries, tables and
// stories), chosen by the first byte. A crash, a leak, a time-out or a result outside the
// system's codes is a finding.
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "interchange_fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 17)
        return 0;
    const interchangefuzz::Text in = interchangefuzz::TextOf(data, size);
    VeskSlugsXMLAttrReader slugs;
    VeskMarksXMLAttrReader marks;
    IxStorageXMLAttrReader *slugReader = in.slugs ? &slugs : nullptr;
    IxStorageXMLAttrReader *markReader = in.marks ? &marks : nullptr;
    int32_t r = 0;
    switch ((in.mode >> 3) % 3) {
    case 0: {
        XpStory story;
        XpStoryWriteDriver builder;
        builder.SetStory(&story);
        XpXMLStoryReadDriver reader(&builder, slugReader, markReader);
        r = reader.ReadString(in.text);
        break;
    }
    case 1: {
        IxTabObjXpImpl table;
        XpTabObjWriteDriver builder;
        builder.SetTarget(&table);
        XpXMLTabObjReadDriver reader(&builder, slugReader, markReader);
        r = reader.ReadString(in.text);
        break;
    }
    default: {
        IxLayObjXpImpl layObj;
        XpLayObjWriteDriver builder;
        builder.SetTarget(&layObj);
        XpXMLLayObjReadDriver reader(&builder, slugReader, markReader);
        r = reader.ReadString(in.text);
        break;
    }
    }
    if (!interchangefuzz::Acceptable(r))
        std::abort();
    return 0;
}
