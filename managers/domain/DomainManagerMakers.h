// The registered managers written by hand in this library are made by the registry through the
// makers installed here. The application calls this once at start-up, before the first login;
// calling it again changes nothing.
#pragma once

void InstallDomainManagerMakers();
