// What the component commands share: the title from the command texts (block 22) with the
// command number, the application they take the data-model factory, the configuration and the
// trace switches from, the shared Undo and Redo bodies, and the run of a nested command.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class IxLayObj;
class IxUIDRef;
class IModuleApp;
class komKeyObj;

// The text block of the command titles.
constexpr int32_t CompCommandTextBlock = 22;

class CompCommand : public IxCommand {
public:
    // The title is the text (block 22, textId); app may be null for the commands that hold none.
    CompCommand(IModuleApp *app, int32_t textId, int32_t number);

    IModuleApp *GetApp() const { return m_app; }
    // The logged-in session's factory; null without application or session.
    DataModelFactory *GetFactory() const;

    // The title of a command text id.
    static ZTWString Title(int32_t textId);
    // Runs a command the caller made inside the current one: a command that could not be made
    // gives 0x70019; the host command path owns it from the call on (also when it fails).
    [[nodiscard]] static int32_t RunNested(const IxUIDRef &target, IxCommand *command);

protected:
    // The shared bodies: "nothing" and "message 1030" (the placed components changed, one message
    // queued at a time).
    [[nodiscard]] static int32_t NothingBody() { return 0; }
    [[nodiscard]] static int32_t PostComponentsChanged();
    // "komkeyi: %d, komkavkeyi: %d" of a component key, for the command log.
    static ZTString ComponentLogDetails(const komKeyObj &key);
    // The commands keep a copy of the layout object they are given, of the value's own kind
    // whatever kind the session's current one is.
    [[nodiscard]] static int32_t CopyLayout(const IxLayObj &layout, std::unique_ptr<IxLayObj> &into);

private:
    IModuleApp *m_app;
};
