// "Set boxes color to white": brings every page item below the target to one colour-separation
// state (1 black-part colours only, 2 other colours too), records both states of each item in its
// colour-separation slug and keeps the items it changed for the caller to redraw.
#pragma once

#include "base/core/container/LBArray.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class LBArray2;
class IModuleApp;

class CmdSetColor2White : public IxCommand {
public:
    static constexpr int32_t kName = 0x160002;
    static constexpr int32_t kKind = 34;
    static constexpr int32_t kMode1 = 0x10;
    static constexpr int32_t kMode2 = 0x20;

    explicit CmdSetColor2White(IModuleApp *application);
    ~CmdSetColor2White() override;

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // Bit 0x10 asks for state 1, else bit 0x20 for state 2; neither: the command does nothing.
    void SetFlags(int32_t flags) { m_flags = flags; }
    int32_t GetFlags() const { return m_flags; }
    // The page items whose colours were changed, and the table frames handled.
    const IxUIDRefList &GetChangedItems() const { return m_changed; }
    // The warnings kept while nobody may be asked, each with its code as key.
    const LBArray &GetMessages() const { return m_messages; }
    IModuleApp *GetApplication() const { return m_application; }

private:
    [[nodiscard]] int32_t Treat(const IxUIDRef &item, const LBArray2 &names, int32_t mode, IxUIDRefList &handled,
                                IxUIDRefList &tables);
    // The tables a text frame shows, those in their cells too, each as a page item of its own.
    [[nodiscard]] int32_t TreatTablesOf(const IxUIDRef &frame, const LBArray2 &names, int32_t mode,
                                        IxUIDRefList &handled, IxUIDRefList &tables);
    void Warn(int32_t code);

    IModuleApp *m_application;
    int32_t m_flags = kMode1 | kMode2;
    IxUIDRefList m_changed;
    LBArray m_messages;
};
