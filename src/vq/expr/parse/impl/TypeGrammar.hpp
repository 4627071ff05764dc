#pragma once

#include <vq/expr/parse/impl/GroundTypeGrammar.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

#include <vector>

namespace lang {
namespace core {

// The element type and the dimensions of an array type, in text order.
struct ArrayTypeV {
    type::Id base = type::Real;
    std::vector<unsigned long> dims;
};

void transform(ScalarType& target, type::Id const& parsed);
void transform(ArrayType& target, ArrayTypeV const& parsed);
void transform(TupleType& target, Types const& parsed);

} // namespace core
} // namespace lang

BOOST_FUSION_ADAPT_STRUCT(lang::core::ArrayTypeV, base, dims)

namespace vq {
namespace core {

// A whole type: a scalar type name, array<T, d1, d2, ...> or tuple<T1, T2, ...>, tuples nesting.
template <class Iterator>
struct TypeGrammar : boost::spirit::qi::grammar<Iterator, lang::core::Type(), parse::Skipper> {
    TypeGrammar();

    template <class T>
    using Rule = lang::core::RuleBase<T()>;

    lang::core::GroundTypeGrammar<Iterator> mGroundTypeGrammar;
    Rule<lang::core::ScalarType> mScalarType;
    Rule<std::vector<unsigned long>> mDims;
    Rule<lang::core::ArrayTypeV> mArrayTypeV;
    Rule<lang::core::ArrayType> mArrayType;
    Rule<lang::core::Types> mTypes;
    Rule<lang::core::TupleType> mTupleType;
    Rule<lang::core::Type> mType;
};

extern template struct TypeGrammar<parse::Iterator>;

} // namespace core
} // namespace vq
