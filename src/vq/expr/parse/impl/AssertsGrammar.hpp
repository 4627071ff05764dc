#pragma once

#include <vq/expr/parse/impl/AssertGrammar.hpp>

#include <vq/core/Vector.hpp>

namespace vq {
namespace core {

// A braced block of asserts, in text order.
template <class Iterator>
struct AssertsGrammar : boost::spirit::qi::grammar<Iterator, Vector<Assert>(), parse::Skipper> {
    explicit AssertsGrammar(ExpressionGrammar<Iterator>& parent);

    AssertGrammar<Iterator> mAssertGrammar;
    lang::core::RuleBase<Vector<Assert>()> mAssert;
};

extern template struct AssertsGrammar<parse::Iterator>;

} // namespace core
} // namespace vq
