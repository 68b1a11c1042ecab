// Hooks for the test suite. The library itself never calls them and reads no
// environment variable or file to reach them.
#pragma once

#include "platform/dispatch.h"
#include "platform/memory.h"

namespace pictorel::platform::testing {

// Makes `isa` the active path when the processor supports it; returns
// whether it did.
bool setActiveIsa(Isa isa) noexcept;
Isa activeIsa() noexcept;

}  // namespace pictorel::platform::testing
