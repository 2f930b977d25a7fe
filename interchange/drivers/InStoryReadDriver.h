// Sends the interchange value of a host story (InStoryThread, InStory, or a holder of
// character attributes) as a story stream to a target; inline tables and layout objects go
// through nested readers on the drivers the target hands out.
#pragma once

#include "interchange/drivers/InStoryDriverForwarder.h"

#include <cstdint>

class IxAttribute;
class IxAttributeStorage;
class IxTextRunMark;
class InLayObjReadDriver;
class InStory;
class InStoryThread;
class InTableReadDriver;
class InTextRunStyleArr;

class InStoryReadDriver : public InStoryDriverForwarder {
public:
    InStoryReadDriver(IInStoryDriver *target, int32_t documentFlag);
    InStoryReadDriver(const InStoryReadDriver &) = delete;
    InStoryReadDriver &operator=(const InStoryReadDriver &) = delete;
    ~InStoryReadDriver() override;

    [[nodiscard]] int32_t ReadThread(const InStoryThread &thread);
    [[nodiscard]] int32_t ReadStory(const InStory &story);
    // The holder's character attributes on a one-character story "#".
    [[nodiscard]] int32_t ReadStyleAttributes(const IxAttributeStorage &holder);

    [[nodiscard]] int32_t GetTableDriver(IInTableDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseTableDriver() override;
    [[nodiscard]] int32_t GetLayObjDriver(IInLayObjDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseLayObjDriver() override;

private:
    enum : int32_t { kCharLevel = 0, kParaLevel = 1 };

    // The Set (or Clear) of one stored attribute through its host class; 0 and nothing sent for
    // a class outside the level or of another kind.
    int32_t SendAttribute(const IxAttribute &attribute, int32_t level, bool set);
    int32_t SendAttributeRun(const InTextRunStyleArr &runs, int32_t index, int32_t level);
    int32_t ClearAttributeRun(const InTextRunStyleArr &runs, int32_t index, int32_t level);
    int32_t SendMarks(const IxTextRunMark &run, bool begin);
    int32_t SendInline(const InStoryThread &thread, int32_t index);

    InTableReadDriver *m_tableReader = nullptr;
    InLayObjReadDriver *m_layObjReader = nullptr;
    int32_t m_documentFlag;
    int32_t m_bracketing = 1;
};
