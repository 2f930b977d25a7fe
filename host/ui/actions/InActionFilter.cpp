/*
 * The empty FilterAction body is the whole behaviour: none of its pointer arguments is read or
 * written.
 */
#include "host/ui/actions/InActionFilter.h"

InActionFilter::InActionFilter(IPMUnknown *boss) : CPMUnknown<IActionFilter>(boss) {}

InActionFilter::~InActionFilter() = default;

void InActionFilter::FilterAction(ClassID *, ActionID *, PMString *, PMString *, int32_t *) {}
