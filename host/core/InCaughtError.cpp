/*
 * Turns the exception being handled into an error text and a log line. It rethrows that exception
 * inside its own try block to learn its type, and an outer catch keeps any new exception from
 * leaving.
 */
#include "host/core/InCaughtError.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"

#include <exception>
#include <new>

void InRecordCaughtError(const char *where) noexcept {
    try {
        SubErrHand *handler = SubErrHand::GetInstance();
        if (!handler)
            return;
        int32_t code = ZTErr::SYSTEM_ERR;
        ZTString line(where);
        line.Append(": ");
        try {
            // A bare throw needs an exception in flight; without one it calls std::terminate.
            throw;
        } catch (const std::bad_alloc &) {
            // bad_alloc derives from std::exception, so its handler must come first.
            code = ZTErr::ALLOCERR;
            line.Append("out of memory");
        } catch (const std::exception &e) {
            line.Append(e.what());
        } catch (...) {
            line.Append("an exception of unknown type");
        }
        handler->SetErrorText(line, code);
        ZTDiscard(handler->WriteLogA(line), "the log is the last resort; nothing to tell if it fails");
    } catch (...) {
        // Recording must not throw into the host either: what failed here stays unrecorded.
    }
}
