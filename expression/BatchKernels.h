#pragma once
// The loops of the batch evaluator: one per step kind, each over every lane of a block.
// They are built twice, for the processors of the platform's baseline and for those with
// AVX2 (wider vectors), and the wider set is taken when the processor has it; both round
// exactly alike, since neither fuses a multiply and an add.
#include "FastProgram.h"

#include <cstddef>
#include <cstdint>

namespace expr::batch {

// Lanes per block: a few columns of them stay in the first-level cache.
inline constexpr int kLanes = 256;

struct Step;

// The columns of one block: temps (stack depths), constants and the two inputs.
struct Block {
    const double* const* column;
    double* temps;
    double* check;     // per lane: NaN once a step was refused
    uint8_t* domain;   // per lane: the last checked failure (numeric::Domain)
    int count;
};

using Kernel = void (*)(const Step&, const Block&);

// One step over every lane of a block: out := op(a, b, c), columns by index. A checked
// kernel records in the lane's check a result out of the finite range.
struct Step {
    Kernel run;
    int16_t out;
    int16_t a;
    int16_t b = 0;
    int16_t c = 0;
    bool keepOnDomain = false;
};

inline constexpr int kFunctions = typed::OpCount - typed::OpFnAbs;

// Indexed [checked] where a step can be refused.
struct Kernels {
    // Every lane's check starts as what its inputs make it: NaN for one not finite.
    void (*begin)(const double* first, const double* second, double* check, int count);
    // The lanes' values from the result column (booleans as -1 and 0); false when some
    // lane was refused, its value then to be decided alone.
    bool (*finish)(const double* result, const double* check, bool boolean, double* values, int count);
    Kernel binary[2][typed::kBinaryOps];
    Kernel function[2][kFunctions];
    Kernel square[2];
    Kernel copy;
    Kernel negate;
    Kernel whole;
    Kernel iif;
};

// The set this processor runs best.
const Kernels& kernels();

}   // namespace expr::batch
