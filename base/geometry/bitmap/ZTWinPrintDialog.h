#pragma once

#include <cstdint>

class ZTWinPrinter;

// The print dialog over the printer's settings; the system's default printer is offered.
class ZTWinPrintDialog {
public:
    // The owner window (null for none).
    explicit ZTWinPrintDialog(void *ownerWindow);

    // True when the user confirmed; the printer then has its surface, pages, copies and
    // measures. A cancelled dialog leaves the printer unchanged.
    bool Run(ZTWinPrinter &printer);

private:
    void *m_ownerWindow;
};
