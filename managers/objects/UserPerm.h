// The record lives with the manager interfaces, which hand it out by value.
#pragma once

#include "managers/impl/UserPerm.h"
