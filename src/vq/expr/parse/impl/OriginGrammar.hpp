#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <vq/core/Origin.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

namespace vq {
namespace core {

// The seven numbers of an origin in text order. The first three stay 64 bits wide here so that
// the origin can refuse, rather than truncate, a number beyond 32 bits.
struct OriginV {
    unsigned long a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

void transform(Origin& target, OriginV const& parsed);

// "{a,b,c,[{d,e},{f,g})}" or "{null}".
template <class Iterator>
struct OriginGrammar : boost::spirit::qi::grammar<Iterator, Origin(), parse::Skipper> {
    OriginGrammar();

    lang::core::RuleBase<OriginV()> mOriginV;
    lang::core::RuleBase<Origin()> mNullOrigin;
    lang::core::RuleBase<Origin()> mOrigin;
};

extern template struct OriginGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::OriginV, a, b, c, d, e, f, g)
