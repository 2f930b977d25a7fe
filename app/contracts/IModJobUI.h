// The contract of ModJobUI: what other subsystems call on it. The image browser makes a new job
// for the assets chosen in it; the document synchronisation has its user assignments chosen.
#pragma once

#include <cstdint>

class LBArray2;
class LanguageContext;
class ZTObjArr;

class IModJobUI {
public:
    virtual ~IModJobUI() = default;

    // The assets are the operation's own copy (bldKeyObj); 0 also on Cancel.
    [[nodiscard]] virtual int32_t CreateJobForImages(ZTObjArr assets) = 0;
    // The recipients dialog with the users (text = name) and work groups (key, name) chosen so
    // far; after OK both lists hold the new choice and chosen is 1, after Cancel they stay as
    // they were and chosen is 0.
    [[nodiscard]] virtual int32_t ChooseRecipients(LBArray2 &users, LBArray2 &groups, int32_t &chosen) = 0;
    // The language of the context, for the job list (message 1109); a module without a job list
    // does nothing.
    virtual void SetLanguageContext(const LanguageContext &language) { (void)language; }
};
