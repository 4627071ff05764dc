#pragma once

#include <vq/expr/parse/impl/ScalarConstantGrammar.hpp>
#include <vq/expr/parse/impl/TypeGrammar.hpp>

#include <lang/core/Constant.hpp>

#include <vector>

namespace lang {
namespace core {

// A typed default array is read as an array type is, after a keyword of its own.
using TypedArrayV = ArrayTypeV;

// The scalars of a matrix as read: all rows in one array, one after the other, and where each
// row ends in it. A matrix as long as its text then takes no block per row.
struct MatrixScalars {
    std::vector<ScalarConstant> scalars;
    std::vector<std::size_t> rowEnds;
};

void transform(Constant& target, ScalarConstant const& parsed);
// A matrix, once its closing bracket has matched: each row's scalars side by side (dimension 1),
// the rows one under the other (dimension 0).
void transform(Constant& target, MatrixScalars const& parsed);
// A bracket list: its matrices stacked along the dimension after the last dimension of the one
// with the most dimensions.
void transform(Constant& target, Constants const& parsed);
// An array of default elements.
void transform(Constant& target, TypedArrayV const& parsed);
void transform(Tuple& target, Constants const& parsed);

} // namespace core
} // namespace lang

namespace boost {
namespace spirit {
namespace traits {

// A list of rows read into MatrixScalars appends each row's scalars to the one array.
template <>
struct is_container<lang::core::MatrixScalars> : mpl::true_ {};
template <>
struct container_value<lang::core::MatrixScalars> {
    using type = std::vector<lang::core::ScalarConstant>;
};
template <>
struct push_back_container<lang::core::MatrixScalars, std::vector<lang::core::ScalarConstant>> {
    static bool call(lang::core::MatrixScalars& matrix,
                     std::vector<lang::core::ScalarConstant> const& row) {
        matrix.scalars.insert(matrix.scalars.end(), row.begin(), row.end());
        matrix.rowEnds.push_back(matrix.scalars.size());
        return true;
    }
};

} // namespace traits
} // namespace spirit
} // namespace boost

namespace vq {
namespace core {

// A constant: a scalar, a matrix ([1, 2; 3, 4]), a bracket list of matrices ([[1, 2], [3, 4]]),
// a typed default array (zeros<real, 2, 3>) or a tuple ({1, [1, 2], {}}). Arrays are assembled
// by the kernel's concatenation while parsing, so its exceptions leave the parse.
template <class Iterator>
struct ConstantGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::Constant(), parse::Skipper> {
    ConstantGrammar();

    // The bytes a constant can begin with, as a character-set definition.
    std::string first_bytes() const;

    template <class T>
    using Rule = lang::core::RuleBase<T()>;

    lang::core::GroundTypeGrammar<Iterator> mGroundTypeGrammar;
    lang::core::ScalarConstantGrammar<Iterator> mScalarConstantGrammar;
    Rule<std::vector<lang::core::ScalarConstant>> mRow;
    Rule<lang::core::MatrixScalars> mMatrixV;
    Rule<lang::core::Constant> mMatrix;
    Rule<lang::core::Constants> mConstantList;
    Rule<lang::core::Constants> mTupleElements;
    Rule<lang::core::Tuple> mTuple;
    Rule<std::vector<unsigned long>> mDims;
    Rule<lang::core::TypedArrayV> mTypedArrayV;
    Rule<lang::core::Constant> mTypedArray;
    Rule<lang::core::Constant> mConstant;
};

extern template struct ConstantGrammar<parse::Iterator>;

} // namespace core
} // namespace vq
