#include "interchange/aic/story/InXMLTBStp.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/story/InXMLPTabR.h"
#include "interchange/aic/story/InXMLValueRead.h"
#include "platform/sys/Memory.h"

int32_t InXMLTBStp::Start(ZTXmlAttributes &attributes) {
    auto *tab = psys::New<InTabStop>();
    if (!tab)
        return ZTErr::ALLOCERR;
    tab->alignment = static_cast<int16_t>(InXMLReadInt(attributes, "tbalign"));
    tab->alignOnChar = InXMLReadInt(attributes, "tbatoc");
    tab->tbidef = static_cast<int16_t>(InXMLReadInt(attributes, "tbidef"));
    tab->leader = InXMLReadText(attributes, "tbldr");
    tab->position = InXMLReadHexReal(attributes, "tbpos");
    const int32_t r = m_list->GetTabs().Add(tab);
    if (r)
        psys::Delete(tab);
    return r;
}
