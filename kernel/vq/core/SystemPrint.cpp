#include <vq/core/SystemPrint.hpp>

#include <vq/core/ExpressionPrint.hpp>

#include <lang/core/QuotedString.hpp>
#include <lang/core/WriteText.hpp>

#include <ostream>
#include <string>

namespace vq {
namespace core {
namespace {

std::string spaces(unsigned long count) {
    return std::string(count, ' ');
}

// Kept off the stream's own <<, which by default rounds to six significant digits and would turn
// 0.1234567 into 0.123457.
void write_real(std::ostream& out, double value) {
    lang::core::write_scalar(out, value);
}

// An absent origin writes nothing, while a present but empty one writes " :: {null}", so the text
// keeps the two apart.
void write_origin(std::ostream& out, boost::optional<Origin> const& origin) {
    if (origin)
        out << " :: " << *origin;
}

void write_tags(std::ostream& out, zvx::SharedVector<zvx::VxId> const& tags) {
    for (zvx::VxId const& tag : tags)
        out << " #" << tag;
}

// "{o1, o2}": the origins of a mode or a zero crossing.
void write_origin_set(std::ostream& out, std::set<Origin> const& origins) {
    out << '{';
    lang::core::write_joined(out, origins.begin(), origins.end(), ", ",
                             [](std::ostream& out, Origin const& o) { out << o; });
    out << '}';
}

// The bounds need no separated_text, because each follows a bracket or a comma rather than another
// expression.
void write_range(std::ostream& out, boost::optional<Range> const& range) {
    if (range)
        out << " [" << range->lower() << ", " << range->upper() << ']';
}

void write_transform_info(std::ostream& out, boost::optional<TransformInfo> const& info) {
    if (info)
        out << ' ' << *info;
}

// Writes its own leading blank, so callers put none before it.
void write_priority(std::ostream& out, Priority::Type priority) {
    out << ' ';
    output(out, priority, 0);
}

// A value kind that is a keyword, an expression and an optional origin.
template <class Kind>
void write_expression_kind(std::ostream& out, char const* keyword, Kind const& kind) {
    out << keyword << ' ' << kind.expression();
    write_origin(out, kind.origin());
}

// One printer per value kind, each writing the text that mValue reads as that kind.
struct ValueWriter {
    std::ostream& out;

    void operator()(ConstantValue const& v) const {
        out << "ConstantValue " << v.constant();
        write_origin(out, v.origin());
    }
    void operator()(Parameter const& v) const {
        out << "Parameter " << v.type();
        write_origin(out, v.origin());
    }
    void operator()(DerivedParameter const& v) const {
        write_expression_kind(out, "DerivedParameter", v);
    }
    void operator()(Continuous const& v) const {
        out << "Continuous";
        write_priority(out, v.priority());
        out << ' ' << v.expression() << ' ';
        write_real(out, v.number().value());
        write_tags(out, v.tags());
        write_origin(out, v.origin());
        // Here the range comes before the transform info, while Discrete and DiscreteExplicit
        // write it after. The order belongs to the text form of each kind, so do not unify them.
        write_range(out, v.range());
        write_transform_info(out, v.transformInfo());
    }
    void operator()(Discrete const& v) const {
        out << "Discrete";
        write_priority(out, v.priority());
        out << ' ' << v.expression();
        write_origin(out, v.origin());
        write_transform_info(out, v.transformInfo());
        write_range(out, v.range());
    }
    void operator()(Input const& v) const {
        out << "Input " << v.type() << " \"" << v.unit().str() << '"';
        write_origin(out, v.origin());
    }
    void operator()(Mode const& v) const {
        // An origin set never reads as an asserts block, so the condition before it needs no
        // enclosing.
        out << "Mode " << v.expression();
        // Without origins the braces are left out altogether, whereas write_zc writes them even
        // when empty.
        if (!v.origins().empty())
            write_origin_set(out << ' ', v.origins());
    }
    void operator()(Delayed const& v) const {
        // The first expression follows the keyword and can stand as it is. The other three follow
        // an expression, where a leading sign would be read as an operator: x and then -1 must
        // become "x (-1)", because "x -1" is a subtraction.
        out << "Delayed " << v.expression(0);
        for (unsigned i = 1; i < 4; ++i)
            out << ' ' << separated_text(v.expression(i));
        write_origin(out, v.origin());
    }
    void operator()(DiscreteExplicit const& v) const {
        out << "DiscreteExplicit";
        write_priority(out, v.priority());
        out << ' ' << v.expression() << ' ' << separated_text(v.secondExpression());
        write_origin(out, v.origin());
        write_transform_info(out, v.transformInfo());
        write_range(out, v.range());
    }
    void operator()(Cache const& v) const { write_expression_kind(out, "Cache", v); }
    void operator()(Intermediate const& v) const { write_expression_kind(out, "Intermediate", v); }
    void operator()(SampleHit const& v) const {
        out << "SampleHit ";
        write_real(out, v.first().value());
        out << ' ';
        write_real(out, v.second());
    }
};

// Finds the kind that the value holds by trying each in turn. get_if gives a null pointer for the
// wrong kinds; the first match is written and yields true, which stops the || fold, so at most one
// kind is printed.
template <class... Kinds>
void write_value(std::ostream& out, Value const& value, detail::TypeList<Kinds...>) {
    ValueWriter const writer{out};
    (void)((value.get_if<Kinds>() ? (writer(*value.get_if<Kinds>()), true) : false) || ...);
}

void write_observable(std::ostream& out, Observable const& o) {
    // Flags come out in index order, not in the order they were set, each followed by a blank that
    // parts it from the next item.
    for (unsigned i = 0; i < ObservableFlags::count; ++i) {
        if (o.flags().has(ObservableFlags::flag(i)))
            output(out << '#', ObservableFlags::flag(i), 0) << ' ';
    }
    // With no flags set, this expression directly follows the observable's path, so a leading sign
    // or bracket would attach to that path without separated_text.
    out << separated_text(o.firstExpression()) << " \"" << o.firstUnit().str() << "\" \""
        << o.secondUnit().str() << '"';
    write_priority(out, o.priority());
    // The second expression follows the priority, not another expression, and so is written as it
    // is.
    out << ' ' << o.secondExpression() << ' ';
    write_real(out, o.number().value());
    // None is shown by leaving the word out.
    if (o.nominalSource() != NominalSource::None)
        output(out << ' ', o.nominalSource(), 0);
    // The integer token is signed; its 32 bits read back as the stored number.
    if (o.integer())
        out << ' ' << static_cast<int>(*o.integer());
    write_origin(out, o.origin());
}

void write_instance(std::ostream& out, SubsystemInstance const& instance) {
    // The parentheses are written even when there are no arguments, as in "p()".
    out << instance.path() << '(';
    lang::core::write_joined(out, instance.arguments().begin(), instance.arguments().end(), ", ",
                             [](std::ostream& out, InstanceArgument const& argument) {
                                 out << argument.path() << " = " << argument.expression();
                             });
    out << ')';
    write_origin(out, instance.origin());
}

// An equation is closed by ";", so that the next one cannot continue its expression.
template <class Kind>
void write_equation(std::ostream& out, Kind const& equation) {
    out << equation.expression();
    write_tags(out, equation.tags());
    out << ';';
}

void write_equation(std::ostream& out, InitialEquation const& equation) {
    out << equation.expression();
    // The priority stands between the expression and the tags; the template version above would
    // leave it out.
    write_priority(out, equation.priority());
    write_tags(out, equation.tags());
    out << ';';
}

void write_zc(std::ostream& out, Zc const& zc) {
    out << zc.expression() << ' ';
    output(out, zc.type(), 0) << ' ';
    write_origin_set(out, zc.origins());
}

// "{}", or "{", the items one per line indented by indent + 4, and "}" at indent.
template <class Items, class WriteItem>
void write_block(std::ostream& out, Items const& items, unsigned long indent,
                 WriteItem write_item) {
    if (items.empty()) {
        out << "{}";
        return;
    }
    out << "{\n";
    for (auto const& item : items) {
        out << spaces(indent + 4);
        // The item writer is told the column its item starts at. With indent 0, items start at
        // column 4 and receive 4, so a block nested in an item closes its brace at column 4 too.
        write_item(out, item, indent + 4);
        out << '\n';
    }
    out << spaces(indent) << '}';
}

// Declared ahead because the two event functions call each other: write_events passes this one to
// write_block, and its body calls write_events for nested events. Recursion therefore goes one
// round deeper per nesting level.
void write_event(std::ostream& out, Event const& event, unsigned long indent);

void write_events(std::ostream& out, Vector<Event> const& events, unsigned long indent) {
    write_block(out, events, indent, write_event);
}

// The else-chain is walked in a loop, so that long chains print at any length.
void write_event(std::ostream& out, Event const& event, unsigned long indent) {
    for (Event const* current = &event;;) {
        write_before_brace(out << "when ", current->condition()) << ' ';
        write_block(
            out, current->equations(), indent,
            [](std::ostream& out, Equation const& e, unsigned long) { write_equation(out, e); });
        out << ' ';
        write_events(out, current->events(), indent);
        if (!current->elseEvent())
            return;
        out << " else ";
        current = current->elseEvent().get_ptr();
    }
}

// A section keyword and its block, left out when it has no entries (absent, it parses as empty).
template <class Items, class WriteItem>
void write_section(std::ostream& out, char const* keyword, Items const& items, unsigned long indent,
                   WriteItem write_item) {
    if (items.empty())
        return;
    // The keyword line is indented here, since write_block indents only the items and the closing
    // brace.
    out << spaces(indent) << keyword << ' ';
    write_block(out, items, indent, write_item);
    out << '\n';
}

// A writer of list items that need no indentation of their own.
template <class Item>
auto flat(void (*write)(std::ostream&, Item const&)) {
    // Adds the indent parameter that write_block passes and ignores it. The function pointer is
    // captured by value, so the lambda stays valid after flat returns.
    return [write](std::ostream& out, Item const& item, unsigned long) { write(out, item); };
}

void write_notes(std::ostream& out, Notes const& notes, unsigned long indent) {
    write_section(out, "notes", notes.noteMap(), indent,
                  [](std::ostream& out, auto const& note, unsigned long) {
                      // Keys are written as signed numbers with the same 32 bits: 7 stays 7, while
                      // 4294967295 becomes -1.
                      out << static_cast<int>(note.first) << ": \""
                          << lang::core::QuotedStringConversion::serialize(note.second.str())
                          << '"';
                  });
}

} // namespace

std::ostream& output(std::ostream& out, System const& system, unsigned long indent) {
    // Sections appear in the order of the System constructor's parameters, and a system with
    // nothing in it writes no text.
    write_section(out, "values", system.values(), indent,
                  [](std::ostream& out, auto const& entry, unsigned long) {
                      out << entry.first << ' ';
                      // The Kinds object carries no data; its type lets write_value deduce the
                      // list of kinds to try.
                      write_value(out, entry.second, Value::Kinds());
                  });
    write_section(out, "observables", system.observables(), indent,
                  [](std::ostream& out, auto const& entry, unsigned long) {
                      out << entry.first << ' ';
                      write_observable(out, entry.second);
                  });
    write_section(out, "subsystem_instances", system.subsystemInstances(), indent,
                  [](std::ostream& out, auto const& entry, unsigned long) {
                      out << '<' << entry.first << "> ";
                      write_instance(out, entry.second);
                  });
    write_section(out, "equations", system.equations(), indent,
                  flat<Equation>(write_equation<Equation>));
    write_section(out, "constraint_equations", system.constraintEquations(), indent,
                  flat<ConstraintEquation>(write_equation<ConstraintEquation>));
    // write_equation names both a template and a plain function. The parameter type of
    // flat<InitialEquation> fits both, and the plain function wins, which keeps the priority in
    // the text.
    write_section(out, "initial_equations", system.initialEquations(), indent,
                  flat<InitialEquation>(write_equation));
    // Passed without flat, because events contain blocks and need the indent.
    write_section(out, "events", system.events(), indent, write_event);
    write_section(out, "asserts", system.asserts(), indent,
                  [](std::ostream& out, Assert const& a, unsigned long) { out << a; });
    write_section(out, "zcs", system.zcs(), indent, flat<Zc>(write_zc));
    // The origin is a single line rather than a braced block, so it does not go through
    // write_section.
    if (system.origin())
        out << spaces(indent) << "origin :: " << *system.origin() << '\n';
    write_notes(out, system.notes(), indent);
    return out;
}

std::ostream& output(std::ostream& out, SystemBundle const& bundle, unsigned long indent) {
    output(out, bundle.system(), indent);
    // Without subsystems, a bundle prints exactly like its system alone.
    if (bundle.subsystems().empty())
        return out;
    out << spaces(indent) << "subsystems {\n";
    for (auto const& [path, system] : bundle.subsystems()) {
        out << spaces(indent + 4) << path << " {\n";
        // Four columns lead to the subsystem's path and four more to its sections: with indent 0,
        // "subsystems {" is at column 0, the path at 4 and the sections at 8. An empty subsystem
        // still gets its path and braces, so its name is kept.
        output(out, system, indent + 8);
        out << spaces(indent + 4) << "}\n";
    }
    return out << spaces(indent) << "}\n";
}

} // namespace core
} // namespace vq
