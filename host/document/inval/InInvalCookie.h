// The undo record of one step of a document: its cramps in the order they were recorded. The host
// owns a cookie it was handed; destroying the cookie deletes every cramp and with them the
// recorded framework commands.
#pragma once

#include <memory>
#include <vector>

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/UIDList.h"

class IInInvalCramp;
class IxCommand;

using InInvalCrampArr = std::vector<std::unique_ptr<IInInvalCramp>>;

class InInvalCookie : public IInvalCookie {
public:
    InInvalCookie();
    ~InInvalCookie() override;
    InInvalCookie(const InInvalCookie &) = delete;
    InInvalCookie &operator=(const InInvalCookie &) = delete;

    // Takes over the other cookie's cramps, in their order; the other keeps none.
    void Merge(IInvalCookie *other) override;
    // Undo and AfterUndo go from the last cramp to the first, Redo and AfterRedo from the first.
    void Undo() override;
    void AfterUndo() override;
    void Redo() override;
    void AfterRedo() override;

    void AddItemsCramp(const UIDList &items, int16_t created);
    // Takes the command over.
    void AddCommandCramp(IxCommand *command);
    bool HasCramps() const { return !m_cramps.empty(); }
    const InInvalCrampArr &GetCramps() const { return m_cramps; }

private:
    InInvalCrampArr m_cramps;
};
