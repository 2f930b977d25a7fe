// While unattended work runs nobody answers an alert: a place command switches the document's
// layout-object error handler to the log for its run and gives it its own switch back after,
// on every path out.
#pragma once

#include <cstdint>

class IxLayObjErrHandler;

class QuietLayObjErrors {
public:
    // Null handler: nothing to do.
    explicit QuietLayObjErrors(IxLayObjErrHandler *errors);
    ~QuietLayObjErrors();
    QuietLayObjErrors(const QuietLayObjErrors &) = delete;
    QuietLayObjErrors &operator=(const QuietLayObjErrors &) = delete;

private:
    IxLayObjErrHandler *m_errors;
    int32_t m_interactive = 0;
};
