#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>

namespace lang {
namespace core {

template <class Iterator>
ValuePathGrammar<Iterator>::ValuePathGrammar()
    : ValuePathGrammar::base_type(mValuePath) {
    auto const& name = mPathElementNameGrammar.mPathElementName;
    auto const& index = mPathElementIndexGrammar.mPathElementIndex;
    // A step ends at the name after the dot, so no name is read twice: where no step follows a
    // name, the reading goes back to the end of that name, and it is the tail.
    mValuePathStep = -('(' >> index >> ')') >> '.' >> name;
    mValuePathV = name >> *mValuePathStep >> -('{' >> index >> '}');
    mValuePath = mValuePathV;
}

} // namespace core
} // namespace lang
