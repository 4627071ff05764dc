#pragma once

#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/VxIdGrammar.hpp>

#include <lang/core/Path.hpp>

namespace lang {
namespace core {

void transform(PathElementName& target, QuotedString const& parsed);
void transform(PathElementName& target, zvx::VxId const& parsed);

} // namespace core
} // namespace lang

namespace vq {
namespace core {

// A quoted text or an identifier, tried in this order.
template <class Iterator>
struct PathElementNameGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::PathElementName(), parse::Skipper> {
    PathElementNameGrammar();

    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    VxIdGrammar<Iterator> mVxIdGrammar;
    lang::core::RuleBase<lang::core::PathElementName()> mPathElementName;
};

extern template struct PathElementNameGrammar<parse::Iterator>;

} // namespace core
} // namespace vq
