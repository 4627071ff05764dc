#include <vq/expr/parse/impl/ValuePathGrammarDef.hpp>

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <cstddef>
#include <utility>

namespace lang {
namespace core {

namespace {

// The container path of the names before the last, as read before in the call, or null.
ContainerPath const* container_read_before(ValuePathV const& parsed) {
    vq::parse::ParseSession const* session = vq::parse::ParseSession::current();
    if (!session || parsed.steps.empty())
        return nullptr;
    zvx::KeyedHashBytes hash;
    PathElementName const* name = &parsed.first;
    for (ValuePathStepV const& step : parsed.steps) {
        add_element(hash, *name, step.index);
        name = &step.name;
    }
    return session->find_container(hash.value(), [&](ContainerPath const& container) {
        if (container.size() != parsed.steps.size())
            return false;
        PathElementName const* elementName = &parsed.first;
        for (std::size_t i = 0; i < parsed.steps.size(); ++i) {
            ContainerPathElement const& element = container.elements()[i];
            if (element.name() != *elementName || element.index() != parsed.steps[i].index)
                return false;
            elementName = &parsed.steps[i].name;
        }
        return true;
    });
}

} // namespace

void transform(ValuePath& target, ValuePathV const& parsed) {
    PathElementName const& last = parsed.steps.empty() ? parsed.first : parsed.steps.back().name;
    ValueTail const tail(last, parsed.tailIndex);
    // A container read before is found without building it; a path read for the first time is
    // made once, on the storage of its container.
    if (ContainerPath const* container = container_read_before(parsed)) {
        target = ValuePath(*container, tail);
        return;
    }
    ContainerPathElements elements;
    elements.reserve(parsed.steps.size());
    PathElementName const* name = &parsed.first;
    for (ValuePathStepV const& step : parsed.steps) {
        elements.emplace_back(*name, step.index);
        name = &step.name;
    }
    ContainerPath container(std::move(elements));
    if (!container.empty())
        container = vq::parse::shared_container(container);
    target = ValuePath(container, tail);
}

} // namespace core
} // namespace lang

template struct lang::core::ValuePathGrammar<vq::parse::Iterator>;
