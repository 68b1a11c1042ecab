// Processor clock queries: forwards to the platform's core.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/cpu.h"

bool Pictorel::GetCpuFreqMhz(int* pMhz) { return pictorel::frame::ok(ippGetCpuFreqMhz(pMhz)); }

unsigned long long Pictorel::GetCpuClocks() { return ippGetCpuClocks(); }
