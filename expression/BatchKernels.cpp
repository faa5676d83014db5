#include "BatchKernels.h"

#include <algorithm>

#define EXPR_KERNEL_SET baseline
#define EXPR_KERNEL_TARGET
#include "BatchKernelLoops.h"
#undef EXPR_KERNEL_SET
#undef EXPR_KERNEL_TARGET

// Inlined into these, the numeric rules keep their one out-of-line form for the baseline.
#define EXPR_KERNEL_SET avx2
#define EXPR_KERNEL_TARGET __attribute__((target("avx2")))
#include "BatchKernelLoops.h"
#undef EXPR_KERNEL_SET
#undef EXPR_KERNEL_TARGET

namespace expr::batch {

const Kernels& kernels()
{
    static const Kernels& set = __builtin_cpu_supports("avx2") ? avx2::kernelSet : baseline::kernelSet;
    return set;
}

}   // namespace expr::batch
