// Walks a story of the XPress-style model and produces the calls of the story driver on a target:
// the style definitions, then the text with the runs of its seven run lists merged in text order,
// so that every change of a value becomes one Begin and one End call.
#pragma once

#include "interchange/ztxp/drivers/XpStoryDriverForwarder.h"

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class XpAttributeStorage;
class XpStory;
class XpStoryThread;
struct XpStoryAttrRow;

class XpStoryReadDriver : public XpStoryDriverForwarder {
public:
    XpStoryReadDriver(IXpStoryDriver *target, int32_t documentFlag);
    ~XpStoryReadDriver() override;

    // A target's nested driver goes out wrapped in a walker of this side, which lives until the
    // Release.
    int32_t GetTabObjDriver(IXpTabObjDriver *&driver) override;
    int32_t ReleaseTabObjDriver() override;
    int32_t GetLayObjDriver(IXpLayObjDriver *&driver) override;
    int32_t ReleaseLayObjDriver() override;

    // The whole walk of one thread; the first failure ends it, EndDocument still comes.
    [[nodiscard]] int32_t ReadStoryThread(const XpStoryThread &thread);
    // A story with its frame list.
    [[nodiscard]] int32_t ReadStory(const XpStory &story);
    // One set of character attributes as a fragment pair: its Begins, one "#", its Ends.
    [[nodiscard]] int32_t ReadCharAttributeSet(const XpAttributeStorage &set);

    // Where a grouped value missing in a run is looked up: a list and the one behind it.
    struct Lookup {
        const IxAttributeArr *list;
        const IxAttributeArr *fallback;
    };

private:
    int32_t WalkStyleDefs(const XpStoryThread &thread);
    int32_t Sweep(const XpStoryThread &thread);
    // The Begins of the attributes of list that differ from before (none: all), and the Ends of
    // those that do not go on in after (none: all).
    int32_t BeginAttributes(int32_t owner, const IxAttributeArr &list, const IxAttributeArr *before,
                            const Lookup &lookup);
    int32_t EndAttributes(int32_t owner, const IxAttributeArr &list, const IxAttributeArr *after);
    // A row whose values the table does not give one by one (groups and languages).
    int32_t BeginByHand(const XpStoryAttrRow &row, const IxAttribute &met, const Lookup &lookup);
    int32_t WriteInline(class IxTextRunInline &run);

    IXpTabObjDriver *m_tabObjWalker = nullptr;
    IXpLayObjDriver *m_layObjWalker = nullptr;
    int32_t m_documentFlag;
    int32_t m_emitDocument = 1;
};
