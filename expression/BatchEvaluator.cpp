#include "BatchEvaluator.h"

#include "BatchKernels.h"
#include "Evaluator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace expr {

using namespace typed;
using batch::Kernel;
using batch::kLanes;
using batch::Step;

namespace {

// What a step does, as far as the refusal checks need to know.
struct Shape {
    enum Kind : uint8_t { Binary, Function, Square, Copy, Negate, Whole, Iif } kind;
    int code = 0;   // the operator or function, for Binary and Function
};

bool canBeRefused(const Shape& s)
{
    return s.kind == Shape::Square || ((s.kind == Shape::Binary || s.kind == Shape::Function) && isChecked(s.code));
}

// Whether a result out of the finite range in operand `position` always gives one out of
// it too (infinity and NaN carry through sums, products, numerators, sines, roots), so
// that the check at the end sees it and the step need not check on its own.
bool carries(const Shape& s, int position)
{
    switch (s.kind) {
    case Shape::Square:
    case Shape::Negate:
    case Shape::Whole: return true;
    case Shape::Binary:
        return s.code == Code::Add || s.code == Code::Subtract || s.code == Code::Multiply ||
               (s.code == Code::Divide && position == 0);
    case Shape::Function:
        return s.code != Code::Sgn && s.code != Code::Exp && s.code != Code::Atn && s.code != Code::Atan;
    default: return false;
    }
}

}   // namespace

// Follows the typed program's stack: the value at depth d lives in temp column d, so a
// push moves nothing but the new operand.
class BatchEvaluator::Builder {
public:
    Builder(const FastProgram& program, const Variables& variables, BatchEvaluator& out)
        : program_(program), variables_(variables), out_(out)
    {}

    bool build()
    {
        for (const FastProgram::Instruction& in : program_.code()) {
            if (!step(in)) return false;
            depth_ = std::max(depth_, level_);
        }
        chooseKernels();
        const int temps = depth_ + 1 + program_.slotCount();
        out_.temps_.assign(std::size_t(temps) * kLanes, 0);
        out_.inputs_ = temps + int(constants_.size());
        for (Step& s : out_.steps_)
            for (int16_t* index : {&s.out, &s.a, &s.b, &s.c}) *index = resolve(*index, temps);
        for (double v : constants_) out_.constants_.insert(out_.constants_.end(), kLanes, v);
        out_.result_ = level_;
        out_.boolean_ = program_.boolean();
        return true;
    }

private:
    // Until the stack depth is known, the columns of kept values are numbered from kKept
    // upwards, those of constants from kConstant, and the inputs have numbers of their own.
    static constexpr int16_t kConstant = 10000;
    static constexpr int16_t kKept = 20000;
    static constexpr int16_t kFirst = -1;
    static constexpr int16_t kSecond = -2;

    bool step(const FastProgram::Instruction& in)
    {
        const int op = in.op;
        switch (op) {
        case OpEnd: return true;
        case OpPush: return pushed({Shape::Copy}, in.operand);
        case OpPushSquare: return pushed({Shape::Square}, in.left);
        case OpNegate: return add({Shape::Negate}, level_, level_);
        case OpWhole: return add({Shape::Whole}, level_, level_);
        case OpSquare: return add({Shape::Square}, level_, level_);
        case OpKeep: return add({Shape::Copy}, kKept + program_.slotOf(in.slot), level_);
        case OpIif: level_ -= 2; return add({Shape::Iif}, level_, level_, level_ + 1, level_ + 2);
        default: break;
        }
        if (op >= OpFnAbs) {
            add({Shape::Function, functionCode(op)}, level_, level_);
            out_.steps_.back().keepOnDomain = in.keepOnDomain;
            return true;
        }
        const Shape shape{Shape::Binary, binaryCode((op - OpPower) % kBinaryOps)};
        if (op < OpFusedPower) {
            --level_;
            return add(shape, level_, level_, level_ + 1);
        }
        const auto b = column(in.operand);
        if (!b) return false;
        if (op < OpPairPower) return add(shape, level_, level_, *b);
        const auto a = column(in.left);
        if (!a) return false;
        ++level_;
        return add(shape, level_, *a, *b);
    }

    static int functionCode(int op)
    {
        static const int codes[] = {
#define EXPR_CODE(c) Code::c,
            EXPR_FUNCTION_CODES(EXPR_CODE)
#undef EXPR_CODE
        };
        return codes[op - OpFnAbs];
    }

    static int binaryCode(int form)
    {
        static const int codes[] = {
#define EXPR_CODE(c) Code::c,
            EXPR_BINARY_CODES(EXPR_CODE)
#undef EXPR_CODE
        };
        return codes[form];
    }

    // A pushed operand, on its own or squared.
    bool pushed(Shape shape, const double* operand)
    {
        const auto a = column(operand);
        if (!a) return false;
        ++level_;
        return add(shape, level_, *a);
    }

    bool add(Shape shape, int out, int a, int b = 0, int c = 0)
    {
        out_.steps_.push_back({nullptr, int16_t(out), int16_t(a), int16_t(b), int16_t(c)});
        shapes_.push_back(shape);
        return true;
    }

    // The column an operand is read from; nothing for a variable that is neither of the
    // two inputs nor a finite double, which would keep its value through the batch.
    std::optional<int16_t> column(const double* operand)
    {
        if (const int slot = program_.slotOf(operand); slot >= 0) return int16_t(kKept + slot);
        const auto& used = program_.variables();
        const auto v =
            std::find_if(used.begin(), used.end(), [&](const CVariable* u) { return &u->Value.num == operand; });
        if (v == used.end()) return constant(*operand);
        const auto position =
            std::find_if(variables_.begin(), variables_.end(), [&](const auto& p) { return p.get() == *v; }) -
            variables_.begin();
        if (position == 0 || position == 1) {
            (position == 0 ? out_.usesFirst_ : out_.usesSecond_) = true;
            return position == 0 ? kFirst : kSecond;
        }
        const Variant& value = (*v)->Value;
        if (value.kind != Kind::Double || !std::isfinite(value.num)) return std::nullopt;
        return constant(value.num);
    }

    int16_t constant(double v)
    {
        const auto index =
            std::find_if(constants_.begin(), constants_.end(),
                         [&](double c) { return std::bit_cast<uint64_t>(c) == std::bit_cast<uint64_t>(v); }) -
            constants_.begin();
        if (index == std::ssize(constants_)) constants_.push_back(v);
        return int16_t(kConstant + index);
    }

    // A step that can be refused checks its own result unless the result carries on to
    // the end, where one check per lane sees it.
    void chooseKernels()
    {
        const std::size_t n = out_.steps_.size();
        std::vector<int> producer(std::size_t(depth_) + 1, -1);
        std::vector<std::pair<int, int>> consumer(n, {-1, 0});   // step and operand position
        for (std::size_t i = 0; i < n; ++i) {
            const Step& s = out_.steps_[i];
            const int16_t operands[] = {s.a, s.b, s.c};
            for (int position = 0; position < operandCount(shapes_[i]); ++position) {
                const int16_t column = operands[position];
                if (column >= 0 && column < kConstant && producer[std::size_t(column)] >= 0)
                    consumer[std::size_t(producer[std::size_t(column)])] = {int(i), position};
            }
            if (s.out < kConstant) producer[std::size_t(s.out)] = int(i);
        }
        std::vector<bool> reachesEnd(n, false);
        for (std::size_t i = n; i-- > 0;) {
            const auto [next, position] = consumer[i];
            reachesEnd[i] = next < 0 ? int(i) == producer[std::size_t(level_)]
                                     : reachesEnd[std::size_t(next)] && carries(shapes_[std::size_t(next)], position);
        }
        const batch::Kernels& k = batch::kernels();
        for (std::size_t i = 0; i < n; ++i) {
            const Shape& shape = shapes_[i];
            const bool checked = canBeRefused(shape) && !reachesEnd[i];
            Kernel& run = out_.steps_[i].run;
            switch (shape.kind) {
            case Shape::Binary: run = k.binary[checked][binaryForm(shape.code)]; break;
            case Shape::Function: run = k.function[checked][functionForm(shape.code)]; break;
            case Shape::Square: run = k.square[checked]; break;
            case Shape::Copy: run = k.copy; break;
            case Shape::Negate: run = k.negate; break;
            case Shape::Whole: run = k.whole; break;
            case Shape::Iif: run = k.iif; break;
            }
        }
    }

    static int operandCount(const Shape& s) { return s.kind == Shape::Iif ? 3 : s.kind == Shape::Binary ? 2 : 1; }

    static int binaryForm(int code)
    {
        for (int form = 0;; ++form)
            if (binaryCode(form) == code) return form;
    }

    static int functionForm(int code) { return code - Code::Abs; }

    int16_t resolve(int16_t index, int temps) const
    {
        if (index == kFirst) return int16_t(out_.inputs_);
        if (index == kSecond) return int16_t(out_.inputs_ + 1);
        if (index >= kKept) return int16_t(depth_ + 1 + index - kKept);
        if (index >= kConstant) return int16_t(temps + index - kConstant);
        return index;
    }

    const FastProgram& program_;
    const Variables& variables_;
    BatchEvaluator& out_;
    std::vector<Shape> shapes_;   // beside out_.steps_
    std::vector<double> constants_;
    int level_ = 0;
    int depth_ = 0;
};

BatchEvaluator::BatchEvaluator(BatchEvaluator&&) noexcept = default;
BatchEvaluator& BatchEvaluator::operator=(BatchEvaluator&&) noexcept = default;
BatchEvaluator::~BatchEvaluator() = default;

std::optional<BatchEvaluator> BatchEvaluator::of(const CExpression& e)
{
    if (e.text_.isEmpty() || e.error_.code != 0 || !e.fast_) return std::nullopt;
    BatchEvaluator batch;
    if (!Builder(*e.fast_, e.variables_, batch).build()) return std::nullopt;
    batch.check_.resize(kLanes);
    batch.zeros_.resize(kLanes);
    batch.columns_.resize(std::size_t(batch.inputs_) + 2);
    // The variant evaluator's copy reads private variables of the same values.
    std::map<const CVariable*, std::shared_ptr<CVariable>> copies;
    batch.postfix_ = e.postfix_;
    for (PostfixEntry& entry : batch.postfix_) {
        if (!entry.variable) continue;
        auto& copy = copies[entry.variable.get()];
        if (!copy) copy = std::make_shared<CVariable>(*entry.variable);
        entry.variable = copy;
    }
    for (std::size_t position = 0; position < 2 && position < e.variables_.size(); ++position) {
        const auto it = copies.find(e.variables_[position].get());
        if (it != copies.end()) (position == 0 ? batch.firstVariable_ : batch.secondVariable_) = it->second;
    }
    return batch;
}

void BatchEvaluator::run(const double* first, const double* second, std::size_t count, double* values, uint8_t* errors)
{
    const int temps = int(temps_.size() / kLanes);
    for (int t = 0; t < temps; ++t) columns_[std::size_t(t)] = temps_.data() + std::size_t(t) * kLanes;
    for (int c = temps; c < inputs_; ++c)
        columns_[std::size_t(c)] = constants_.data() + std::size_t(c - temps) * kLanes;
    for (std::size_t start = 0; start < count; start += kLanes) {
        const int n = int(std::min<std::size_t>(kLanes, count - start));
        runBlock(first + start, second + start, n, values + start, errors + start);
    }
}

void BatchEvaluator::runBlock(const double* first, const double* second, int count, double* values, uint8_t* errors)
{
    columns_[std::size_t(inputs_)] = first;
    columns_[std::size_t(inputs_) + 1] = second;
    const batch::Kernels& k = batch::kernels();
    // A point whose variables are not finite is the variant evaluator's to decide; an
    // input not read is no reason to, so it reads as a zero column then.
    double* check = check_.data();
    k.begin(usesFirst_ ? first : zeros_.data(), usesSecond_ ? second : zeros_.data(), check, count);
    std::fill_n(errors, count, uint8_t(0));
    const batch::Block block{columns_.data(), temps_.data(), check, errors, count};
    for (const Step& s : steps_) s.run(s, block);
    const double* result = columns_[std::size_t(result_)];
    if (k.finish(result, check, boolean_, values, count)) return;
    for (int i = 0; i < count; ++i)
        if (check[i] + result[i] * 0 != 0) alone(first[i], second[i], values[i], errors[i]);
}

void BatchEvaluator::alone(double first, double second, double& value, uint8_t& error)
{
    if (firstVariable_) firstVariable_->Value.setReal(first);
    if (secondVariable_) secondVariable_->Value.setReal(second);
    ErrorState state;
    const Variant v = evaluatePostfix(postfix_, state);
    // A typed program's operands are all numbers, so its result is one too.
    value = toNumber(v).value_or(0);
    error = state.code == 5 ? state.evaluationMessage : 0;
}

}   // namespace expr
