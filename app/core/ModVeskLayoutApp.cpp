/*
 * Starts the core module by making its listed event receivers.
 */
#include "app/core/ModVeskLayoutApp.h"

#include <new>

int32_t ModVeskLayoutApp::Init() {
    return CreateListedReceivers();
}

ModVeskLayoutBase *MakeModVeskLayoutApp() {
    return new (std::nothrow) ModVeskLayoutApp;
}
