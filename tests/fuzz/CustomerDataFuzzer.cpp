// libFuzzer entry of the customer-data fuzz target (built with -DPARDEX_FUZZ=ON and clang).

#include "fuzz/CustomerDataFuzzTarget.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (const auto finding = pardex::test::FuzzCustomerData(data, size)) {
        std::fprintf(stderr, "customer-data fuzz finding: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}
