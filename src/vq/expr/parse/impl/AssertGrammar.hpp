#pragma once

#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/MessageIdGrammar.hpp>
#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>

#include <vq/core/Assert.hpp>

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/spirit/include/qi_symbols.hpp>

namespace vq {
namespace core {

// The parts of one assert in text order.
struct AssertV {
    Expression condition;
    lang::core::AssertType type = lang::core::AssertType::Error;
    zvx::MessageId id = zvx::detail::MessageIdCheck()(u"", 0);
    lang::core::QuotedString message;
    zvx::SharedVector<zvx::VxId> tags;
};

void transform(Assert& target, AssertV const& parsed);

// Files each assert type under its printed text; a text already filed keeps its first type.
void fill_assert_types(boost::spirit::qi::symbols<char, lang::core::AssertType>& table);

// condition, assert type, message identifier, message text, then "#" tags.
template <class Iterator>
struct AssertGrammar : boost::spirit::qi::grammar<Iterator, Assert(), parse::Skipper> {
    explicit AssertGrammar(ExpressionGrammar<Iterator>& parent);
    AssertGrammar(AssertGrammar const&) = delete;
    AssertGrammar& operator=(AssertGrammar const&) = delete;

    ExpressionGrammar<Iterator>& mParent;
    boost::spirit::qi::symbols<char, lang::core::AssertType> mAssertTypes;
    MessageIdGrammar<Iterator> mMessageIdGrammar;
    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    lang::core::RuleBase<AssertV()> mAssertV;
    lang::core::RuleBase<Assert()> mAssert;
};

extern template struct AssertGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::AssertV, condition, type, id, message, tags)
