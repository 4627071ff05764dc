/*
 * Parses the list sections of a system and compares each resulting list with one built by
 * constructors. Every table goes through expect_lists, which puts the section keyword before the
 * text, has try_parse read it as a whole system and fetches the list through a member pointer. An
 * expected none means that the system text is refused. One event test builds its objects directly
 * instead, to reach a chain length that the tables do not.
 */
#include "EntrySupport.hpp"

namespace {

using namespace vq::testing;
using namespace vq::core;
using boost::none;

template <class T>
using ListCase = EntryCase<Vector<T>>;

// Parses each text as the section of the given keyword and compares its list.
template <class T>
void expect_lists(std::string const& keyword, Vector<T> const& (System::*section)() const,
                  std::vector<ListCase<T>> const& cases) {
    // The return type is spelled out because none and a list would otherwise give the lambda two
    // different types. The list is copied into the result, since the parsed system ends with the
    // call.
    expect_entries(cases, [&](std::string const& text) -> boost::optional<Vector<T>> {
        boost::optional<System> const got = try_parse(keyword + " " + text);
        if (!got)
            return boost::none;
        return ((*got).*section)();
    });
}

Equation eq(std::string const& text, zvx::SharedVector<zvx::VxId> const& t = {}) {
    return Equation(expr(text), t);
}

TEST(Equations, SemicolonsAreOptionalAndTagsKeepTheirOrder) {
    Vector<Equation> const abc = {eq("a"), eq("b"), eq("c")};
    // One semicolon may follow an equation, also the last one, but it needs an equation before it,
    // so "a;;" and a lone ";" are refused. Tags are a list and not a set: "#a # b #a" stays a, b,
    // a.
    expect_lists<Equation>("equations", &System::equations,
                           {
                               {"{}", Vector<Equation>()},
                               {"{ a; b; c }", abc},
                               {"{ a b c }", abc},
                               {"{a;b c;}", abc},
                               {"{ x == y + 1 #a # b #a; z }",
                                Vector<Equation>{eq("x == y + 1", tags({"a", "b", "a"})), eq("z")}},
                               {"{ a;; }", none},
                               {"{ ; }", none},
                               {"{ a # }", none},
                               {"{ a #1 }", none},
                           });
}

TEST(Equations, ConstraintEquationsReadAsEquations) {
    expect_lists<ConstraintEquation>(
        "constraint_equations", &System::constraintEquations,
        {
            {"{ a #t; b }", Vector<ConstraintEquation>{ConstraintEquation(expr("a"), tags({"t"})),
                                                       ConstraintEquation(expr("b"), tags({}))}},
            {"{ a;; }", none},
        });
}

TEST(Equations, InitialEquationsNeedTheirPriority) {
    // The priority stands between the expression and the tags, so "a #t low" is refused although
    // both parts are there.
    expect_lists<InitialEquation>(
        "initial_equations", &System::initialEquations,
        {
            {"{ a low #t; b required c none }",
             Vector<InitialEquation>{InitialEquation(expr("a"), Priority::Low, tags({"t"})),
                                     InitialEquation(expr("b"), Priority::Required, tags({})),
                                     InitialEquation(expr("c"), Priority::None, tags({}))}},
            {"{ a }", none},
            {"{ a #t low }", none},
        });
}

Event event(std::string const& condition, Vector<Equation> const& equations = {},
            Vector<Event> const& events = {}, boost::optional<Event> const& elseEvent = none) {
    return Event(expr(condition), equations, events, elseEvent);
}

TEST(Events, BothBlocksAreRequiredAndElseChainsNest) {
    // The first block holds equations and the second nested events, and both braces are needed
    // even when empty. An else chain is one list entry: in the case with a, b and c, c is the else
    // event of b, and b that of a. The keyword needs no blank after it, so "whenc{}{}" reads as
    // when c.
    expect_lists<Event>(
        "events", &System::events,
        {
            {"{ when c {} {} }", Vector<Event>{event("c")}},
            {"{ whenc{}{} }", Vector<Event>{event("c")}},
            {"{ when c { x; y #t } {} when d {} {} }",
             Vector<Event>{event("c", {eq("x"), eq("y", tags({"t"}))}), event("d")}},
            {"{ when a {} {} else when b {} {} else when c { x } {} }",
             Vector<Event>{event("a", {}, {}, event("b", {}, {}, event("c", {eq("x")})))}},
            {"{ when a {} { when b { x } { when c {} {} } else when d {} {} } }",
             Vector<Event>{event("a", {}, {event("b", {eq("x")}, {event("c")}, event("d"))})}},
            {"{ when c {} }", none},
            {"{ when c }", none},
            {"{ when {} {} }", none},
            {"{ when c {} {} else }", none},
            {"{ when c {} {} else {} {} }", none},
        });
}

TEST(Events, LongElseChainsCompareAndDestroyWithoutDeepRecursion) {
    Expression const condition = expr("c");
    // Builds the chain from its tail: each round wraps the event made before as the else event of
    // a new one. The length must be at least 1, since with 0 there is no event to dereference at
    // the end.
    auto chain = [&condition](std::size_t length) {
        boost::optional<Event> next;
        for (std::size_t i = 0; i < length; ++i)
            next = Event(condition, {}, {}, next);
        return *next;
    };
    // A comparison or destructor that called itself once per link would nest 200000 calls here and
    // could exhaust the stack.
    std::size_t const length = 200000;
    Event const a = chain(length);
    Event const b = chain(length);
    EXPECT_EQ(a, b);
    // The two chains have equal events and differ only in having 200000 and 199999 links.
    EXPECT_NE(a, chain(length - 1));
    // A copy shares the chain; dropping one holder leaves the other whole.
    Event copy = a;
    copy = Event();
    EXPECT_EQ(a, b);
}

TEST(Zcs, TheOriginSetIsRequiredAndMayBeEmpty) {
    std::string const o1 = origin_text(1);
    // Origins form a set, so giving the same one twice yields a single element. A comma between
    // them is optional and one may stand before the first, but a comma after the last is refused.
    expect_lists<Zc>("zcs", &System::zcs,
                     {
                         {"{ x rising {} }", Vector<Zc>{Zc(expr("x"), ZcType::Rising, {})}},
                         {"{ x - 1 falling {" + o1 + " " + o1 + "} y either {," + o1 + "} }",
                          Vector<Zc>{Zc(expr("x - 1"), ZcType::Falling, {origin(1)}),
                                     Zc(expr("y"), ZcType::Either, {origin(1)})}},
                         {"{ x rising }", none},
                         {"{ x {} }", none},
                         {"{ x rising {" + o1 + ",} }", none},
                     });
}

} // namespace
