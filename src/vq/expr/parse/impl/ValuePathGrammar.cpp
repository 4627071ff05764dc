#include <vq/expr/parse/impl/ValuePathGrammarDef.hpp>

#include <utility>

namespace lang {
namespace core {

void transform(ValuePath& target, ValuePathV const& parsed) {
    ContainerPathElements elements;
    elements.reserve(parsed.steps.size());
    PathElementName const* name = &parsed.first;
    for (ValuePathStepV const& step : parsed.steps) {
        elements.emplace_back(*name, step.index);
        name = &step.name;
    }
    target = ValuePath(ContainerPath(std::move(elements)), ValueTail(*name, parsed.tailIndex));
}

} // namespace core
} // namespace lang

template struct lang::core::ValuePathGrammar<vq::parse::Iterator>;
