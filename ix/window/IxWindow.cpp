#include "ix/window/IxWindow.h"

IxWindow::~IxWindow() = default;
