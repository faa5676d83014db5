/*
 * Parses text into a postfix list and compiles a typed program only when the parse succeeds. The
 * variables are kept in two parallel vectors sorted by upper-cased name, and typedReads_ is
 * recomputed whenever the program or the variable list changes. The postfix list can be written
 * back as text.
 */
#include "CExpression.h"

#include "Evaluator.h"
#include "Parser.h"
#include "Tokens.h"

#include <algorithm>

namespace expr {

namespace {

// Double quotes are preferred, then single; when the text holds both, its double quotes are
// doubled, so a"b'c becomes "a""b'c".
QString quoted(const QString& text)
{
    if (!text.contains(u'"')) return u'"' + text + u'"';
    if (!text.contains(u'\'')) return u'\'' + text + u'\'';
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString entryText(const PostfixEntry& e)
{
    if (e.variable) return e.variable->Name;
    if (e.code != Code::Operand) return QString::fromLatin1(kTokens[e.code].text.data(), kTokens[e.code].text.size());
    return e.value.kind == Kind::Text ? quoted(e.value.text) : textOf(e.value);
}

}   // namespace

// Everything is reset before the parse. The parse creates each new name through Variable(name,
// true), which inserts it in sorted order.
void CExpression::setExpression(const QString& text)
{
    text_ = text;
    postfix_.clear();
    fast_.reset();
    error_.code = 0;
    error_.description.clear();
    parse(text_, postfix_, error_, [this](const QString& name) { return Variable(name, true); });
    if (error_.code == 0) fast_ = FastProgram::compile(postfix_);
    countTypedReads();
}

// SIZE_MAX means there is no typed program, or it reads a variable that is not in the list.
// Otherwise the result is one more than the highest position read: reads at positions 0 and 2 give
// 3.
void CExpression::countTypedReads()
{
    typedReads_ = fast_ ? 0 : SIZE_MAX;
    if (!fast_) return;
    for (const CVariable* v : fast_->variables()) {
        const auto it = std::find_if(variables_.begin(), variables_.end(), [&](const auto& p) { return p.get() == v; });
        typedReads_ =
            it == variables_.end() ? SIZE_MAX : std::max(typedReads_, std::size_t(it - variables_.begin()) + 1);
        if (typedReads_ == SIZE_MAX) return;
    }
}

std::shared_ptr<CVariable> CExpression::Variable(int32_t position) const
{
    if (position < 1 || position > VariablesCount()) return nullptr;
    return variables_[position - 1];
}

// Binary search over the upper-cased keys, so "x" and "X" name one variable.
std::shared_ptr<CVariable> CExpression::Variable(const QString& name, bool create)
{
    const QString key = name.toUpper();
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (it != keys_.end() && *it == key) return variables_[it - keys_.begin()];
    if (!create) return nullptr;
    auto variable = std::make_shared<CVariable>(name);
    AddVariable(variable);
    return variable;
}

// A matching key replaces the pointer in place and keeps every position. A new key is inserted at
// its sorted place and shifts later positions up by one. The result is 1-based.
int32_t CExpression::AddVariable(std::shared_ptr<CVariable> variable)
{
    const QString key = variable->Name.toUpper();
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    const auto index = it - keys_.begin();
    if (it != keys_.end() && *it == key) {
        variables_[index] = std::move(variable);
        countTypedReads();
        return int32_t(index + 1);
    }
    keys_.insert(it, key);
    variables_.insert(variables_.begin() + index, std::move(variable));
    countTypedReads();
    return int32_t(index + 1);
}

Variant CExpression::evaluateVariants() { return evaluatePostfix(postfix_, error_); }

// Each entry is preceded by a space, so a non-empty result starts with one.
QString CExpression::RPNExpression() const
{
    if (text_.isEmpty() || error_.code != 0) return {};
    QString rpn;
    for (const PostfixEntry& e : postfix_) rpn += u' ' + entryText(e);
    return rpn;
}

}   // namespace expr
