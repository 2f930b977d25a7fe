// What the commands that carry components into the other project variants share: the error list
// of single variants (a variant that fails is listed, the others go on) and the write of a global
// component's counterpart row under a raised version, so that every variant's document sees it as
// changed at its next update.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>


class DataModelFactory;
class Document;
class IxUIDRef;
class LBArray2;
class VeskLayoutApp;
class TwoNumbersArr;
class komData;

// Appends (variant, code) to the error pairs and moves the error handler's detail text of the
// code, when there is one, into the detail texts under the variant; the handler forgets it.
[[nodiscard]] int32_t RecordVariantError(int32_t variant, int32_t code, TwoNumbersArr &errors, LBArray2 &details);

class CmdSpreadGlobalComp {
public:
    explicit CmdSpreadGlobalComp(DataModelFactory *factory) : m_factory(factory) {}

    // Writes the row, global (variant 0), with its version raised by one; a copy-text box first
    // raises the versions of the copy texts assigned to it (each once).
    [[nodiscard]] int32_t SaveCounterpart(const komData &row);

    // What the text spreading runs on: the application its nested save takes, the document context,
    // the target host document, and the adapt flags and type.
    void SetRun(VeskLayoutApp *app, Document *document, const IxUIDRef *target, int16_t flags, int16_t type) {
        m_app = app;
        m_document = document;
        m_target = target;
        m_flags = flags;
        m_type = type;
    }
    // A text component marked in the target document: its range is stored, then each counterpart
    // row (komData) takes its story texts (adapt type 1) or its first story's text (7), gets its
    // layout stored, its version raised and its key listed. A counterpart that fails is recorded;
    // the answer is the last error that was not. Other adapt types do nothing.
    [[nodiscard]] int32_t SpreadTextComponent(const komData &component, const ZTObjArr &counterparts,
                                              TwoNumbersArr &errors, LBArray2 &details);

    // The counterpart keys written so far.
    const ZTObjArr &GetWrittenCounterparts() const { return m_written; }
    [[nodiscard]] int32_t AddWrittenCounterpart(const komData &row);

private:
    DataModelFactory *m_factory; // not owned
    ZTObjArr m_written;
    VeskLayoutApp *m_app = nullptr;     // not owned
    Document *m_document = nullptr;     // not owned
    const IxUIDRef *m_target = nullptr; // not owned
    int16_t m_flags = 0;
    int16_t m_type = 0;
};
