/*
 * Lists the instruction-set paths that can run here and makes one active for a scope, putting the
 * earlier path back when the scope ends.
 */
#include "support/isa.h"

namespace pictorel::test {

std::vector<Isa> supportedIsas()
{
    std::vector<Isa> out;
    for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512})
        if (pictorel::platform::isaSupported(isa)) out.push_back(isa);
    return out;
}

// The old path is read before the body replaces it.
IsaScope::IsaScope(Isa isa) : previous_(pictorel::platform::testing::activeIsa())
{
    EXPECT_TRUE(pictorel::platform::testing::setActiveIsa(isa));
}

IsaScope::~IsaScope() { pictorel::platform::testing::setActiveIsa(previous_); }

std::string isaParamName(const ::testing::TestParamInfo<Isa>& info)
{
    return pictorel::platform::isaName(info.param);
}

}  // namespace pictorel::test
