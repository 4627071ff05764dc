/*
 * Reads a scalar type name by looking it up in a table filled from the printed type ids.
 */
#pragma once

#include <vq/expr/parse/impl/GroundTypeGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace lang {
namespace core {

template <class Iterator>
GroundTypeGrammar<Iterator>::GroundTypeGrammar()
    : GroundTypeGrammar::base_type(mTypeId) {
    // Ids from scalar_count up get no entry, so their names do not match here.
    vq::parse::fill_printed(mTypeIdTable, type::scalar_count);
    mTypeId = mTypeIdTable;
}

} // namespace core
} // namespace lang
