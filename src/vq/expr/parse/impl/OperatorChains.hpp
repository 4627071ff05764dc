#pragma once

// The parsers of operator levels and postfix chains, which read an operand once and then extend
// it. Included only by the expression grammar's definitions header.

#include <vq/expr/parse/impl/ExpressionGrammar.hpp>

#include <boost/spirit/home/qi/parser.hpp>
#include <boost/spirit/home/qi/skip_over.hpp>
#include <boost/spirit/home/support/info.hpp>

#include <bitset>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {
namespace core {

namespace expression_detail {

// The byte after whitespace, or -1 at the end of the text.
template <class Iterator, class Skipper>
int next_byte(Iterator at, Iterator const& last, Skipper const& skipper) {
    boost::spirit::qi::skip_over(at, last, skipper);
    return at == last ? -1 : static_cast<unsigned char>(*at);
}

// A set of bytes; -1, the end of the text, is in none.
class ByteSet {
public:
    explicit ByteSet(std::string const& bytes) {
        for (char const byte : bytes)
            mBytes.set(static_cast<unsigned char>(byte));
    }
    bool contains(int next) const { return next >= 0 && mBytes[next]; }

private:
    std::bitset<256> mBytes;
};

} // namespace expression_detail

// A primary expression and the postfix elements after it, each applied by apply_postfix to the
// expression before it, as the rule of the primary expression followed by a repetition of the
// element rule would be; an element is tried only where its first byte stands.
template <class Iterator>
class PostfixChain : public boost::spirit::qi::primitive_parser<PostfixChain<Iterator>> {
public:
    template <class Context, class It>
    struct attribute {
        using type = Expression;
    };

    PostfixChain(lang::core::RuleBase<Expression()> const& primary,
                 lang::core::RuleBase<PostfixElementV()> const& element,
                 std::string const& elementStart)
        : mPrimary(std::addressof(primary))
        , mElement(std::addressof(element))
        , mElementStart(elementStart) {}

    template <class Context, class Skipper>
    bool parse(Iterator& first, Iterator const& last, Context&, Skipper const& skipper,
               Expression& out) const {
        Expression current;
        if (!mPrimary->parse(first, last, boost::spirit::unused, skipper, current))
            return false;
        while (mElementStart.contains(expression_detail::next_byte(first, last, skipper))) {
            Iterator const start = first;
            PostfixElementV element;
            if (!mElement->parse(first, last, boost::spirit::unused, skipper, element)) {
                first = start;
                break;
            }
            // Applied at once: a chain as long as its text keeps no list of its elements.
            current = apply_postfix(element, std::move(current));
        }
        out = std::move(current);
        return true;
    }

    template <class Context>
    boost::spirit::info what(Context&) const {
        return boost::spirit::info("postfix-chain");
    }

private:
    lang::core::RuleBase<Expression()> const* mPrimary;
    lang::core::RuleBase<PostfixElementV()> const* mElement;
    expression_detail::ByteSet mElementStart;
};

// Consecutive operator levels over one operand rule, tightest first: each level reads its
// operand (the level before, or the operand rule), then as long as one of its operators and
// another operand follow, those; the chain is folded by fold_infix when it ends. This parses and
// folds exactly as a pair of rules per level would, chain and fold, but without their calls and
// without a chain tuple for the many operands that no operator follows. With no level it parses
// as the operand rule.
template <class Iterator>
class InfixLevels : public boost::spirit::qi::primitive_parser<InfixLevels<Iterator>> {
public:
    using Operand = lang::core::RuleBase<Expression()>;
    using OpTable = boost::spirit::qi::symbols<char, lang::core::op::Id>;

    template <class Context, class It>
    struct attribute {
        using type = Expression;
    };

    explicit InfixLevels(Operand const& operand)
        : mOperand(std::addressof(operand)) {}

    // Adds the next looser level; firstBytes are the bytes its operators begin with.
    void add_level(OpTable const& table, std::string const& firstBytes) {
        mLevels.push_back(Level{std::addressof(table), expression_detail::ByteSet(firstBytes)});
    }

    template <class Context, class Skipper, class Attribute>
    bool parse(Iterator& first, Iterator const& last, Context&, Skipper const& skipper,
               Attribute& attribute) const {
        Expression result;
        if (!parse_levels(mLevels.size(), first, last, skipper, result))
            return false;
        if constexpr (std::is_same<Attribute, Expression>::value)
            attribute = std::move(result);
        else
            boost::spirit::traits::assign_to(result, attribute);
        return true;
    }

    template <class Context>
    boost::spirit::info what(Context&) const {
        return boost::spirit::info("infix-levels");
    }

private:
    // A level's table, and the bytes its operators begin with: where the next byte is none of
    // them, the table would not match, and the chain ends untried.
    struct Level {
        OpTable const* table;
        expression_detail::ByteSet starts;
    };

    // The chain of the count tightest levels. Its first operand is the first operand of each of
    // them: it is read once, then each level in turn, tightest first, extends what the levels
    // before it made with its operators and their operands, each operand a chain of the levels
    // tighter than it, and folds its chain before the next level looks for its operators.
    template <class Skipper>
    bool parse_levels(std::size_t count, Iterator& first, Iterator const& last,
                      Skipper const& skipper, Expression& out) const {
        if (!mOperand->parse(first, last, boost::spirit::unused, skipper, out))
            return false;
        int next = expression_detail::next_byte(first, last, skipper);
        for (std::size_t k = 0; k < count; ++k) {
            Level const& level = mLevels[k];
            if (!level.starts.contains(next))
                continue;
            InfixChainV chain{std::move(out), {}};
            for (;;) {
                Iterator const start = first;
                lang::core::op::Id op = lang::core::op::Uminus;
                Expression operand;
                if (!level.starts.contains(next) ||
                    !level.table->parse(first, last, boost::spirit::unused, skipper, op) ||
                    !parse_levels(k, first, last, skipper, operand)) {
                    first = start;
                    break;
                }
                chain.rest.emplace_back(op, std::move(operand));
                next = expression_detail::next_byte(first, last, skipper);
            }
            fold_infix(out, std::move(chain));
        }
        return true;
    }

    Operand const* mOperand;
    std::vector<Level> mLevels;
};

} // namespace core
} // namespace vq
