// Running tests on every instruction-set path the processor supports.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace pictorel::test {

using pictorel::platform::Isa;

std::vector<Isa> supportedIsas();

// Makes `isa` the active path for the scope's lifetime.
class IsaScope {
public:
    explicit IsaScope(Isa isa);
    ~IsaScope();
    IsaScope(const IsaScope&) = delete;
    IsaScope& operator=(const IsaScope&) = delete;

private:
    Isa previous_;
};

// Calls f(isa) once per supported path, with that path active.
template <class F>
void forEachIsa(F&& f)
{
    for (Isa isa : supportedIsas()) {
        IsaScope scope(isa);
        SCOPED_TRACE(std::string("isa ") + pictorel::platform::isaName(isa));
        f(isa);
    }
}

// For value-parameterised suites: INSTANTIATE_TEST_SUITE_P(Isas, Suite,
// ::testing::ValuesIn(pictorel::test::supportedIsas()), pictorel::test::isaParamName);
std::string isaParamName(const ::testing::TestParamInfo<Isa>& info);

// While alive, every platform allocation fails.
class AllocationFailure {
public:
    AllocationFailure() { pictorel::platform::testing::setAllocationsFail(true); }
    ~AllocationFailure() { pictorel::platform::testing::setAllocationsFail(false); }
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;
};

}  // namespace pictorel::test
