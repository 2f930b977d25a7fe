// "Set automatic hyphenation": for the edition that lists catalogue variant types without
// automatic hyphenation, hands the switch to the host when the document's variant type is listed.
// Undo and Redo do nothing.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class Document;
class IModuleApp;
class ZTNotify;

class CmdSetAutoHyphenation : public IxCommand {
public:
    static constexpr int32_t kName = 0x160067;
    static constexpr int32_t kKind = 107;

    explicit CmdSetAutoHyphenation(IModuleApp *application);

    void SetDocument(Document *document) { m_document = document; }
    // The value handed to the host; the document update sets 0.
    void SetHyphenation(int32_t on) { m_hyphenation = on; }
    void SetProgress(ZTNotify *progress) { m_progress = progress; }

    // 0 without a target or document object, or when the variant type is not listed; else the
    // host's answer.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModuleApp *m_application;
    Document *m_document = nullptr;
    int32_t m_hyphenation = 0;
    ZTNotify *m_progress = nullptr;
};
