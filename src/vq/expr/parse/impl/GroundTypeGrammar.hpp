#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <lang/core/ArraySize.hpp>
#include <lang/core/Type.hpp>

#include <boost/spirit/include/qi_symbols.hpp>

#include <vector>

namespace lang {
namespace core {

// The array size of the dimensions in their order, each kept as written.
ArraySize make_array_size(std::vector<unsigned long> const& dims);

// The name of a scalar type, the longest entry of the type-id table.
template <class Iterator>
struct GroundTypeGrammar : boost::spirit::qi::grammar<Iterator, type::Id(), vq::parse::Skipper> {
    GroundTypeGrammar();

    boost::spirit::qi::symbols<char, type::Id> mTypeIdTable;
    RuleBase<type::Id()> mTypeId;
};

extern template struct GroundTypeGrammar<vq::parse::Iterator>;

} // namespace core
} // namespace lang
