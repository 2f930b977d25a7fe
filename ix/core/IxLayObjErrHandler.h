// Collects the names that a document read or placement does not know (fonts, styles, colours),
// reports each once per kind, and asks whether to go on after an error. It lives beside the
// plug-in object, which keeps one interactive handler per document.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxLayObjErrHandler {
public:
    // Name kinds 1 to 8: font, character style, paragraph style, colour, table style, object
    // style, H&J, frame style.
    static constexpr int32_t KindCount = 8;

    // Interactive: errors are shown to the user; else they are written to the log.
    explicit IxLayObjErrHandler(int32_t interactive);
    // Slot 0.
    virtual ~IxLayObjErrHandler();
    IxLayObjErrHandler(const IxLayObjErrHandler &) = delete;
    IxLayObjErrHandler &operator=(const IxLayObjErrHandler &) = delete;

    // Slot 1: forgets every reported name; 0.
    [[nodiscard]] virtual int32_t Clear();
    // Slot 2: non-zero when it offers a replacement for the missing name of the kind, which it then
    // puts into replacement; this handler offers none (0, replacement untouched).
    [[nodiscard]] virtual int32_t Substitute(int32_t kind, const ZTWString &name, ZTWString &replacement);
    // Slot 3: reports the name once per kind (kinds 1 to 8; other kinds report nothing).
    virtual void ReportMissing(int32_t kind, const ZTWString &name);
    // Slot 4: 0 to go on (the user said Yes), else the code; not interactive: the code.
    [[nodiscard]] virtual int32_t AskContinue(int32_t code);

    int32_t IsInteractive() const { return m_interactive; }
    // Unattended work turns the showing off for its duration and gives it back after.
    void SetInteractive(int32_t interactive) { m_interactive = interactive; }
    // What a missing swatch becomes: -1 made, 0 None, 1 Black; other values none.
    int32_t GetMissingSwatchPolicy() const { return m_missingSwatch; }
    void SetMissingSwatchPolicy(int32_t policy) { m_missingSwatch = policy; }
    // What is being placed, put before each logged report (empty: nothing).
    void SetContextText(const ZTWString &text) { m_context = text; }
    const ZTWString &GetContextText() const { return m_context; }

private:
    int32_t m_interactive;
    int32_t m_missingSwatch = -1;
    ZTWString m_context;
    ZTWStrArr m_reported[KindCount];
};
