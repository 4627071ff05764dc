/*
 * Checks the entries of a system's values, observables and subsystem_instances sections against
 * objects built from their parts. For each section a small reader puts one entry's text into a
 * section of its own, parses it into a copy of the sentinel, and gives the entry, or none where
 * the text is refused with SyntaxError; expect_entries runs the tables of cases through that
 * reader. Expressions, types and paths inside the expected objects are read by the same grammar's
 * rules, so the tables pin how parts are put together, not how each is read. Other tests run a
 * single rule on a prefix to see where it stops, or look for the exceptions of conversions, which
 * pass through the readers uncaught.
 */
#include "EntrySupport.hpp"

#include <zvx/MessageException.hpp>
#include <zvx/Positive.hpp>

#include <cmath>
#include <limits>

namespace {

using namespace vq::testing;
using namespace vq::core;
using boost::none;
using Optional = boost::optional<Origin>;

// The closing brace follows the value directly, so text that the value rule leaves unread refuses
// the whole system and gives none here.
boost::optional<Value> value_of(std::string const& valueText) {
    return only_entry(try_parse("values { v " + valueText + " }"), &System::values);
}

// Reads as {1,1,1,[{1,2},{3,4})}, the text form of origin(1); the round bracket near the end
// belongs to the form.
std::string const O1 = origin_text(1);
std::string const O2 = origin_text(2);
// Used both inside the case texts and through info(kInfo), so the expected part comes from the
// rule alone and the other from its place in a value.
std::string const kInfo = "<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:3}";

TEST(Values, EveryKindWithItsPartsInItsOrder) {
    // The order of the trailing parts depends on the kind: after the origin, Continuous takes the
    // range and then the transform information, Discrete and DiscreteExplicit the reverse, and the
    // swapped texts are refused. Tags keep their order and repeats, as a, b, a shows. The origins
    // of a Mode do not: O2, O1 O2 equals the list of origin(1) and origin(2). There a comma may
    // lead or be left out, but may not trail or be doubled.
    std::vector<EntryCase<Value>> const cases = {
        {"ConstantValue [1, 2; 3, 4]", Value(ConstantValue(constant("[1, 2; 3, 4]"), none))},
        {"ConstantValue 2.5 :: " + O1, Value(ConstantValue(constant("2.5"), origin(1)))},
        {"Parameter array<int, 2, 3>", Value(Parameter(type("array<int, 2, 3>"), none))},
        {"Parameter real::" + O1, Value(Parameter(type("real"), origin(1)))},
        {"DerivedParameter a + b * c", Value(DerivedParameter(expr("a + b * c"), none))},
        {"Continuous low x 2 #a # b #a :: " + O1 + " [lo, hi] " + kInfo,
         Value(Continuous(Priority::Low, expr("x"), zvx::Positive<double>(2), tags({"a", "b", "a"}),
                          origin(1), Range(expr("lo"), expr("hi")), info(kInfo)))},
        {"Continuous required x inf",
         Value(Continuous(Priority::Required, expr("x"),
                          zvx::Positive<double>(std::numeric_limits<double>::infinity()), tags({}),
                          none, none, none))},
        // The number ends the expression only where the expression cannot go on.
        {"Continuous none x - 1 3",
         Value(Continuous(Priority::None, expr("x - 1"), zvx::Positive<double>(3), tags({}), none,
                          none, none))},
        {"Discrete high x :: " + O1 + " " + kInfo + " [lo, hi]",
         Value(Discrete(Priority::High, expr("x"), origin(1), info(kInfo),
                        Range(expr("lo"), expr("hi"))))},
        // Without origin or transform information the bracketed pair indexes the expression.
        {"Discrete low x [lo, hi]",
         Value(Discrete(Priority::Low, expr("x [lo, hi]"), none, none, none))},
        {"Input int \"kg*m^2/s^2\" :: " + O1,
         Value(Input(type("int"), unit("kg*m^2/s^2"), origin(1)))},
        {"Input real \"\"", Value(Input(type("real"), unit(""), none))},
        {"Mode m", Value(Mode(expr("m"), {}))},
        {"Mode m {}", Value(Mode(expr("m"), {}))},
        {"Mode m {" + O2 + ", " + O1 + " " + O2 + "}",
         Value(Mode(expr("m"), {origin(1), origin(2)}))},
        {"Mode m {," + O1 + "}", Value(Mode(expr("m"), {origin(1)}))},
        {"Delayed a b c d :: " + O1,
         Value(Delayed(expr("a"), expr("b"), expr("c"), expr("d"), origin(1)))},
        // Discrete matches the start of the keyword, finds no priority at "Explicit" and backs out.
        {"DiscreteExplicit high a b",
         Value(DiscreteExplicit(Priority::High, expr("a"), expr("b"), none, none, none))},
        {"DiscreteExplicit low a b :: " + O1 + " " + kInfo + " [lo, hi]",
         Value(DiscreteExplicit(Priority::Low, expr("a"), expr("b"), origin(1), info(kInfo),
                                Range(expr("lo"), expr("hi"))))},
        {"Cachex", Value(Cache(expr("x"), none))},
        {"Intermediate y :: " + O1, Value(Intermediate(expr("y"), origin(1)))},
        {"SampleHit 0.5 -2", Value(SampleHit(zvx::Positive<double>(0.5), -2))},
        // Refused texts.
        {"Continuous low x -1", none}, // x - 1, and the number is missing
        {"Continuous low x", none},
        {"Continuous low x 1 " + kInfo + " [lo, hi]", none},
        {"Discrete low x :: " + O1 + " [lo, hi] " + kInfo, none},
        {"Continuous low x 1 # :: " + O1, none},
        {"Mode m {" + O1 + ",}", none},
        {"Mode m {" + O1 + ",," + O2 + "}", none},
        {"SampleHit 1 2 :: " + O1, none},
        {"SampleHit 1", none},
        {"Cache x :: {1,2}", none},
        {"Delayed a b c", none},
        {"Parameter", none},
        {"Unknown x", none},
    };
    // A case whose presence differs from the expected one ends the table, while an unequal value
    // is reported and the later cases still run.
    expect_entries(cases, value_of);
}

// An optional last part that cannot be completed is given back whole and the rule still matches.
// For the Mode with a trailing comma the rest starts at the opening brace, not at the comma,
// although an origin had been read by then.
TEST(Values, TheValueRuleLeavesWhatFollowsItsLastPart) {
    struct RestCase {
        std::string text;
        std::string rest;
    };
    for (RestCase const& c : std::vector<RestCase>{
             {"Cache x :: y", ":: y"},
             {"Cache x ::", "::"},
             {"SampleHit 1 2 :: " + O1, ":: " + O1},
             {"Continuous low x 1 #", "#"},
             {"Mode m {" + O1 + ",}", "{" + O1 + ",}"},
         }) {
        SCOPED_TRACE(c.text);
        Value value;
        // Only the match and the rest are compared, not the value read.
        PartialParse const result = parse_prefix(grammar().mValue, c.text, value);
        EXPECT_TRUE(result.matched);
        EXPECT_EQ(result.rest, c.rest);
    }
}

// The texts have the right form, except the one with -inf; what fails is the conversion of a
// number or unit already read, with an exception type other than SyntaxError. conversion_failure
// also checks that the target kept its old content.
TEST(Values, ConversionTestsThrowTheirOwnExceptions) {
    struct ThrowCase {
        std::string text;
        // Also false for the -inf case, which throws neither and is told apart by its text below.
        bool nonPositive; // else the unit check's refusal, naming the text
    };
    // 0.01e-9223372036854775807 is above zero as written but too small for a double, so it is
    // refused just as 0 is. The minus in SampleHit -1 1 belongs to the number, since no expression
    // stands before it to take it as an operator.
    for (ThrowCase const& c : std::vector<ThrowCase>{
             {"Continuous low x 0", true},
             {"Continuous low x 0.01e-9223372036854775807", true},
             {"Continuous low x nan", true},
             {"Continuous low x -inf", false},
             {"SampleHit 0 1", true},
             {"SampleHit -1 1", true},
             {"Input real \"m/\"", false},
             {"Input real \"2*m\"", false},
         }) {
        SCOPED_TRACE(c.text);
        std::string const text = "values { v " + c.text + " }";
        if (c.nonPositive)
            EXPECT_EQ(conversion_failure<zvx::Positive<double>::NonPositiveValueFound>(text),
                      "non-positive value found where a positive value was expected.");
        else if (c.text.find("Input") == 0)
            EXPECT_NE(conversion_failure<zvx::MessageException>(text).find("is not a valid unit"),
                      std::string::npos);
        else
            EXPECT_FALSE(try_parse(text)); // -inf is read into the expression
    }
}

// The key v is already taken when the second entry is read, yet its 0 still goes through the
// conversion and throws.
TEST(Values, ALaterDuplicateIsStillConverted) {
    EXPECT_FALSE(conversion_failure<zvx::Positive<double>::NonPositiveValueFound>(
                     "values { v Cache x v Continuous low x 0 }")
                     .empty());
}

// A nan is unequal to itself under ==, so a plain comparison of the second numbers would make a
// parsed SampleHit differ from its expected object. The last check shows that nan still differs
// from 0.
TEST(Values, SampleHitsWithNanSecondNumbersAreEqual) {
    double const nan = std::nan("");
    EXPECT_EQ(SampleHit(zvx::Positive<double>(1), nan), SampleHit(zvx::Positive<double>(1), nan));
    boost::optional<Value> const parsed = value_of("SampleHit 1 nan");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, Value(SampleHit(zvx::Positive<double>(1), nan)));
    EXPECT_NE(SampleHit(zvx::Positive<double>(1), nan), SampleHit(zvx::Positive<double>(1), 0));
}

// Equality counts the kind too: Cache and Intermediate with the same expression and no origin are
// unequal.
TEST(Values, AValueGivesOnlyTheKindItHolds) {
    Value const cache = Cache(expr("x"), none);
    EXPECT_EQ(cache.id(), Value::id_of<Cache>);
    EXPECT_EQ(cache.get<Cache>(), Cache(expr("x"), none));
    EXPECT_EQ(cache.get_if<Intermediate>(), nullptr);
    EXPECT_THROW(cache.get<Intermediate>(), zvx::BadGet);
    EXPECT_NE(cache, Value(Intermediate(expr("x"), none)));
    EXPECT_EQ(Value(), Value(ConstantValue()));
}

boost::optional<Observable> observable_of(std::string const& text) {
    return only_entry(try_parse("observables { o " + text + " }"), &System::observables);
}

// The fixed parts here must match the base text of the table below; only the flags, nominal
// source, integer and origin vary.
Observable observable(unsigned flags, boost::optional<unsigned> integer = none,
                      NominalSource::Type source = NominalSource::None,
                      Optional const& where = none) {
    return Observable(ObservableFlags(flags), expr("x"), unit("m"), unit("s"), Priority::High,
                      expr("y"), zvx::Positive<double>(2), source, integer, where);
}

// The integer is read as a signed 32-bit number and held as unsigned: -1 becomes 4294967295 and
// -2147483648 becomes 2147483648, while 2147483648 itself is past the signed range and refused.
// The nominal source must come before it and the origin after. A repeated flag counts once.
TEST(Observables, FlagsNominalSourceIntegerAndOrigin) {
    std::string const base = "x \"m\" \"s\" high y 2";
    expect_entries<Observable>(
        {
            {base, observable(0)},
            {"#hidden # output " + base,
             observable(ObservableFlags::Hidden | ObservableFlags::Output)},
            {"#tunable #tunable " + base, observable(ObservableFlags::Tunable)},
            {base + " nominal=unit", observable(0, none, NominalSource::Unit)},
            {base + " 7", observable(0, 7u)},
            {base + " -1", observable(0, 4294967295u)},
            {base + " nominal=user -2147483648 :: " + O1,
             observable(0, 2147483648u, NominalSource::User, origin(1))},
            {base + " :: " + O1, observable(0, none, NominalSource::None, origin(1))},
            {"# " + base, none},
            {base + " 2147483648", none},
            {base + " 7 nominal=unit", none},
            {"x \"m\" high y 2", none},
            {"x \"m\" \"s\" y 2", none},
        },
        observable_of);
}

// The flags read before the lone hash are kept. An expression cannot start at that hash, which is
// why the table above refuses the base text with one in front.
TEST(Observables, ALoneHashIsGivenBackByTheFlags) {
    ObservableFlags flags;
    PartialParse const result = parse_prefix(grammar().mObservableFlags, "#input # x", flags);
    EXPECT_TRUE(result.matched);
    EXPECT_EQ(result.rest, "# x");
    EXPECT_EQ(flags, ObservableFlags(ObservableFlags::Input));
}

// Each text has several parts that fail, so the exception thrown tells which is tested first: with
// 0 the number wins over both units, and with 1 the message names the second unit.
TEST(Observables, TheNumberIsTestedFirstThenTheSecondUnitText) {
    EXPECT_EQ(conversion_failure<zvx::Positive<double>::NonPositiveValueFound>(
                  "observables { o x \"m/\" \"s/\" high y 0 }"),
              "non-positive value found where a positive value was expected.");
    EXPECT_NE(conversion_failure<zvx::MessageException>(
                  "observables { o x \"first/\" \"second/\" high y 1 }")
                  .find("second/"),
              std::string::npos);
}

boost::optional<SubsystemInstance> instance_of(std::string const& text) {
    return only_entry(try_parse("subsystem_instances { <a.b> " + text + " }"),
                      &System::subsystemInstances);
}

// Arguments keep their order and a repeated path stays as two entries. The parentheses are
// required even when empty, and unlike the origins of a Mode, arguments need a comma between them.
TEST(SubsystemInstances, PathArgumentsAndOrigin) {
    Vector<InstanceArgument> const noArguments;
    expect_entries<SubsystemInstance>(
        {
            {"lib.cls()", SubsystemInstance(ids("lib.cls"), noArguments, none)},
            {"cls ( p = 1 ) :: " + O1,
             SubsystemInstance(ids("cls"), {InstanceArgument(path("p"), expr("1"))}, origin(1))},
            {"lib . cls(p = 1, q.r = x + y, p = 2)",
             SubsystemInstance(ids("lib.cls"),
                               {InstanceArgument(path("p"), expr("1")),
                                InstanceArgument(path("q.r"), expr("x + y")),
                                InstanceArgument(path("p"), expr("2"))},
                               none)},
            {"cls(p = 1,)", none},
            {"cls(p = 1 q = 2)", none},
            {"(p = 1)", none},
            {"cls", none},
            {"cls() ::", none},
        },
        instance_of);
}

} // namespace
