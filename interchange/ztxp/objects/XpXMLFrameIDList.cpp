/*
 * Gathers the ids of the frame children and hands them to the story driver in one call at the end
 * tag.
 */
#include "interchange/ztxp/objects/XpXMLFrameIDList.h"

#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLInt64Attr.h"
#include "interchange/ztxp/frame/XpXMLValueChild.h"

int32_t XpXMLFrameIDList::OnStart(ZTXmlAttributes &) {
    return 0;
}

int32_t XpXMLFrameIDList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!(name == ZTWString(u"ztxp:frameid")))
        return 0;
    int32_t rc = 0;
    auto *id = XpXMLStartValueChild<XpXMLInt64Attr>(name, GetHandler(), attributes, rc);
    if (!id)
        return rc;
    // The value is taken as soon as the child has started, so text inside it plays no part. Ids 7,
    // 9, 7 leave just 7 and 9.
    return m_ids.AddUnique(id->GetValue());
}

int32_t XpXMLFrameIDList::OnEnd() {
    return m_driver ? m_driver->WriteFrameIdList(m_ids) : 0;
}
