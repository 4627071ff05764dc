#include <vq/expr/parse/impl/ValuePathGrammarDef.hpp>

#include <vq/expr/parse/impl/ParseSession.hpp>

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
    // The container is shared before the path is made, so that a path read for the first time
    // is made once, on the storage of its container read before.
    ContainerPath container(std::move(elements));
    if (!container.empty())
        container = vq::parse::shared_container(container);
    target = ValuePath(container, ValueTail(*name, parsed.tailIndex));
}

} // namespace core
} // namespace lang

template struct lang::core::ValuePathGrammar<vq::parse::Iterator>;
