/*
 * Stores the application twice, converting to its contract where the class is complete.
 */
#include "app/core/ModVeskLayoutBase.h"

#include "app/core/VeskLayoutAppImpl.h"

void ModVeskLayoutBase::SetApp(VeskLayoutAppImpl *app) {
    m_impl = app;
    m_app = app;
}
