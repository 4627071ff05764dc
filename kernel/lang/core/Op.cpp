/*
 * Answers questions about operators from one constant table indexed by operator id. The lookups go
 * through info, which refuses ids outside the table. tokens splits the format templates with
 * regular expressions on its first call and keeps the results, so the template is the single
 * source of an operator's spelling. The accumulations take their link to an operator from the same
 * table, while they and the extrema have name lists of their own.
 */
#include <lang/core/Op.hpp>

#include <boost/regex.hpp>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace lang {
namespace core {
namespace op {
namespace {

struct OpInfo {
    char const* name;
    // Its shape matters beyond printing: tokens derives the infix, prefix and postfix texts from
    // it, so a changed space or placeholder can change how the operator is classed.
    char const* format;
    // With 6 for times and 8 for plus, a + b .* c groups as a + (b .* c). Function-style templates
    // and transpose carry 0.
    unsigned precidence;
    unsigned binding;
    unsigned arity;
    accum::Id accum;
};

// Left folding makes a - b - c into (a - b) - c; right folding makes a .^ b .^ c into a .^ (b .^
// c).
constexpr unsigned L = 1;
constexpr unsigned R = 2;

// The one table of the 42 operators, in id order.
constexpr OpInfo kOps[count] = {
    {"uminus", "-%0", 4, L, 1, accum::None},
    {"uplus", "+%0", 4, L, 1, accum::None},
    {"not", "!%0", 4, L, 1, accum::None},
    {"plus", "%0 + %1", 8, L, 2, accum::Sum},
    {"minus", "%0 - %1", 8, L, 2, accum::None},
    {"times", "%0 .* %1", 6, L, 2, accum::Prod},
    {"mtimes", "%0 * %1", 6, L, 2, accum::None},
    {"rdivide", "%0 ./ %1", 6, L, 2, accum::None},
    {"mrdivide", "%0 / %1", 6, L, 2, accum::None},
    {"power", "%0 .^ %1", 2, R, 2, accum::None},
    {"mpower", "%0 ^ %1", 2, R, 2, accum::None},
    {"lt", "%0 < %1", 10, L, 2, accum::None},
    {"le", "%0 <= %1", 10, L, 2, accum::None},
    {"gt", "%0 > %1", 10, L, 2, accum::None},
    {"ge", "%0 >= %1", 10, L, 2, accum::None},
    {"eq", "%0 == %1", 12, L, 2, accum::None},
    {"ne", "%0 != %1", 12, L, 2, accum::None},
    {"and", "%0 && %1", 14, L, 2, accum::All},
    {"or", "%0 || %1", 16, L, 2, accum::Any},
    {"xor", "xor(%0, %1)", 0, L, 2, accum::None},
    {"mod", "mod(%0, %1)", 0, L, 2, accum::None},
    {"rem", "rem(%0, %1)", 0, L, 2, accum::None},
    {"abs", "abs(%0)", 0, L, 1, accum::None},
    {"sign", "sign(%0)", 0, L, 1, accum::None},
    {"sqrt", "sqrt(%0)", 0, L, 1, accum::None},
    {"exp", "exp(%0)", 0, L, 1, accum::None},
    {"log", "log(%0)", 0, L, 1, accum::None},
    {"log10", "log10(%0)", 0, L, 1, accum::None},
    {"sin", "sin(%0)", 0, L, 1, accum::None},
    {"cos", "cos(%0)", 0, L, 1, accum::None},
    {"tan", "tan(%0)", 0, L, 1, accum::None},
    {"asin", "asin(%0)", 0, L, 1, accum::None},
    {"acos", "acos(%0)", 0, L, 1, accum::None},
    {"atan", "atan(%0)", 0, L, 1, accum::None},
    {"atan2", "atan2(%0, %1)", 0, L, 2, accum::None},
    {"sinh", "sinh(%0)", 0, L, 1, accum::None},
    {"cosh", "cosh(%0)", 0, L, 1, accum::None},
    {"tanh", "tanh(%0)", 0, L, 1, accum::None},
    {"floor", "floor(%0)", 0, L, 1, accum::None},
    {"ceil", "ceil(%0)", 0, L, 1, accum::None},
    {"transpose", "%0'", 0, L, 1, accum::None},
    {"round", "round(%0)", 0, L, 1, accum::None},
};

// Throws std::out_of_range for an id outside the table, and so do the functions that read their
// answer through it.
OpInfo const& info(Id id) {
    if (id < 0 || id >= count)
        throw std::out_of_range("lang::core::op: no operator " + std::to_string(id));
    return kOps[id];
}

} // namespace

std::string format(Id id) {
    return info(id).format;
}
unsigned precidence(Id id) {
    return info(id).precidence;
}
unsigned binding(Id id) {
    return info(id).binding;
}
unsigned arity(Id id) {
    return info(id).arity;
}
std::ostream& operator<<(std::ostream& out, Id id) {
    return out << info(id).name;
}

Tokens const& tokens(Id id) {
    // Built under the thread-safe initialisation of statics; afterwards only read.
    static std::vector<Tokens> const all = [] {
        // The whole template must match: "%0 .* %1" gives the infix ".*", while "mod(%0, %1)"
        // fails because text stands before "%0".
        boost::regex const infix("%0 *(\\S*) *%1", boost::regex::perl);
        // "-%0" gives the prefix "-"; "abs(%0)" gives none, since a bracket follows the
        // placeholder.
        boost::regex const prefix("(.*)%0", boost::regex::perl);
        // "%0'" gives the postfix "'". An infix template matches too, "%0 + %1" giving " + %1", so
        // a non-empty postfix alone does not mark a postfix operator; infixLevel tells them apart.
        boost::regex const postfix("%0(.*)", boost::regex::perl);
        std::vector<Tokens> result(count);
        for (int i = 0; i < count; ++i) {
            std::string const format = kOps[i].format;
            Tokens& own = result[i];
            boost::smatch match;
            own.infixLevel = boost::regex_match(format, match, infix);
            if (own.infixLevel)
                own.infix = match.str(1);
            if (boost::regex_match(format, match, prefix))
                own.prefix = match.str(1);
            if (boost::regex_match(format, match, postfix))
                own.postfix = match.str(1);
        }
        return result;
    }();
    // Called only for its range check, since the vector's subscript has none.
    info(id);
    return all[id];
}

} // namespace op

namespace accum {

// Plus gives Sum, times Prod, and And, or Any; the other operators, mtimes among them, give None.
// Cumsum and Cumprod are not reached from an operator.
Id from_base(op::Id id) {
    return op::info(id).accum;
}

// None is -1 and has no name, so printing it throws; callers test for it first if it can occur.
std::ostream& operator<<(std::ostream& out, Id id) {
    static char const* const names[count] = {"sum", "prod", "all", "any", "cumsum", "cumprod"};
    if (id < 0 || id >= count)
        throw std::out_of_range("lang::core::accum: no accumulation " + std::to_string(id));
    return out << names[id];
}

} // namespace accum

namespace extrema {

// The range check comes before the read and before any output, so a refused id leaves the stream
// untouched.
std::ostream& operator<<(std::ostream& out, Id id) {
    static char const* const names[count] = {"min", "max"};
    if (id < 0 || id >= count)
        throw std::out_of_range("lang::core::extrema: no extremum " + std::to_string(id));
    return out << names[id];
}

} // namespace extrema
} // namespace core
} // namespace lang
