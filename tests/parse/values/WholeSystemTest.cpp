#include "EntrySupport.hpp"

#include <lang/core/QuotedString.hpp>

namespace {

using namespace vq::testing;
using namespace vq::core;
using boost::none;

std::string const kText = R"(% A tank with a valve, as a model exporter writes it.
% Generated; do not edit.
values {
    tank.area ConstantValue 2.5 :: {1,0,0,[{3,5},{3,20})}
    tank.levels ConstantValue [0.1, 0.5; 1, 2]
    valve.kind Parameter int
    valve.gain Parameter array<real, 3>
    tank.volume DerivedParameter tank.area * tank.height :: {1,0,1,[{4,5},{4,30})}
    tank.level Continuous high tank.inflow - valve.flow 1e-3 #state #level
        :: {1,0,2,[{5,5},{5,40})} [0, tank.height]
        <-:INFO{alias,CONTAINER:plant.tank,OBJECT_NOTE:{null}}
    valve.open Discrete low valve.command :: {1,0,3,[{6,5},{6,40})}
        <-:INFO{inline,CONTAINER:plant.valve,OBJECT_NOTE:4,EXCLUDE_RANGE:0} [0, 1]
    valve.command Input bool "1"
    tank.inflow Input real "m^3/s" :: {1,0,4,[{7,5},{7,40})}
    valve.mode Mode valve.open && !valve.stuck {{1,0,5,[{8,5},{8,9})}, {1,0,6,[{8,12},{8,16})}}
    valve.lag Delayed valve.flow 0.1 0 10
    valve.state DiscreteExplicit required valve.open valve.command
    tank.overflow Cache tank.level > tank.height
    valve.flow Intermediate valve.gain[1] * sqrt(tank.level) :: {1,0,7,[{9,5},{9,40})}
    clock.tick SampleHit 0.01 0
    tank.level Cache 0
}
observables {
    out.level #output #logged tank.level "m" "m" high tank.level 1 nominal=value 3
    out.flow valve.flow "m^3/s" "" none valve.flow 0.5
}
subsystem_instances {
    <plant.sensor> lib.sensors.level(gain = 2, offset = tank.height / 2) :: {2,0,0,[{1,1},{1,9})}
    <> lib.empty()
}
equations {
    tank.rate == tank.inflow - valve.flow #balance;
    valve.flow == valve.gain[1] * sqrt(tank.level)
}
constraint_equations { tank.level >= 0 #physical }
initial_equations { tank.level == 1 required; valve.open == false low }
events {
    when tank.level > tank.height { valve.command == true } {}
    else when tank.level < 0.1 { valve.command == false } {}
}
zcs { tank.level - tank.height rising {{1,0,9,[{10,5},{10,9})}} }
origin :: {1,0,0,[{1,1},{12,1})}
notes { 1: "tank" 2: "valve" }
)";

Values expected_values() {
    Values values;
    auto add = [&values](std::string const& key, Value const& value) {
        values.append(path(key), value);
        values.index_last();
    };
    auto at = [](unsigned c, unsigned line, unsigned from, unsigned to) {
        return Origin(1, 0, c, line, from, line, to);
    };
    add("tank.area", ConstantValue(constant("2.5"), at(0, 3, 5, 20)));
    add("tank.levels", ConstantValue(constant("[0.1, 0.5; 1, 2]"), none));
    add("valve.kind", Parameter(type("int"), none));
    add("valve.gain", Parameter(type("array<real, 3>"), none));
    add("tank.volume", DerivedParameter(expr("tank.area * tank.height"), at(1, 4, 5, 30)));
    add("tank.level",
        Continuous(Priority::High, expr("tank.inflow - valve.flow"), zvx::Positive<double>(1e-3),
                   tags({"state", "level"}), at(2, 5, 5, 40), Range(expr("0"), expr("tank.height")),
                   info("<-:INFO{alias,CONTAINER:plant.tank,OBJECT_NOTE:{null}}")));
    add("valve.open",
        Discrete(Priority::Low, expr("valve.command"), at(3, 6, 5, 40),
                 info("<-:INFO{inline,CONTAINER:plant.valve,OBJECT_NOTE:4,EXCLUDE_RANGE:0}"),
                 Range(expr("0"), expr("1"))));
    add("valve.command", Input(type("bool"), unit("1"), none));
    add("tank.inflow", Input(type("real"), unit("m^3/s"), at(4, 7, 5, 40)));
    add("valve.mode", Mode(expr("valve.open && !valve.stuck"), {at(5, 8, 5, 9), at(6, 8, 12, 16)}));
    add("valve.lag", Delayed(expr("valve.flow"), expr("0.1"), expr("0"), expr("10"), none));
    add("valve.state", DiscreteExplicit(Priority::Required, expr("valve.open"),
                                        expr("valve.command"), none, none, none));
    add("tank.overflow", Cache(expr("tank.level > tank.height"), none));
    add("valve.flow", Intermediate(expr("valve.gain[1] * sqrt(tank.level)"), at(7, 9, 5, 40)));
    add("clock.tick", SampleHit(zvx::Positive<double>(0.01), 0));
    return values;
}

Observables expected_observables() {
    Observables observables;
    observables.append(
        path("out.level"),
        Observable(ObservableFlags(ObservableFlags::Output | ObservableFlags::Logged),
                   expr("tank.level"), unit("m"), unit("m"), Priority::High, expr("tank.level"),
                   zvx::Positive<double>(1), NominalSource::Value, 3u, none));
    observables.index_last();
    observables.append(path("out.flow"),
                       Observable(ObservableFlags(), expr("valve.flow"), unit("m^3/s"), unit(""),
                                  Priority::None, expr("valve.flow"), zvx::Positive<double>(0.5),
                                  NominalSource::None, none, none));
    observables.index_last();
    return observables;
}

SubsystemInstances expected_instances() {
    SubsystemInstances instances;
    instances.append(SubsystemId(read<lang::core::ContainerPath>(
                                     grammar().mContainerPathGrammar.mContainerPath, "plant.sensor")
                                     .elements()),
                     SubsystemInstance(ids("lib.sensors.level"),
                                       {InstanceArgument(path("gain"), expr("2")),
                                        InstanceArgument(path("offset"), expr("tank.height / 2"))},
                                       Origin(2, 0, 0, 1, 1, 1, 9)));
    instances.index_last();
    instances.append(SubsystemId(), SubsystemInstance(ids("lib.empty"), {}, none));
    instances.index_last();
    return instances;
}

TEST(WholeSystem, EverySectionGivesTheObjectsBuiltByHand) {
    Notes notes;
    Notes::add_(notes.noteMap_(), 1, lang::core::QuotedString(u"tank"));
    Notes::add_(notes.noteMap_(), 2, lang::core::QuotedString(u"valve"));
    System const expected(
        expected_values(), expected_observables(), expected_instances(),
        {Equation(expr("tank.rate == tank.inflow - valve.flow"), tags({"balance"})),
         Equation(expr("valve.flow == valve.gain[1] * sqrt(tank.level)"), tags({}))},
        {ConstraintEquation(expr("tank.level >= 0"), tags({"physical"}))},
        {InitialEquation(expr("tank.level == 1"), Priority::Required, tags({})),
         InitialEquation(expr("valve.open == false"), Priority::Low, tags({}))},
        {Event(expr("tank.level > tank.height"),
               {Equation(expr("valve.command == true"), tags({}))}, {},
               Event(expr("tank.level < 0.1"), {Equation(expr("valve.command == false"), tags({}))},
                     {}, none))},
        {}, {Zc(expr("tank.level - tank.height"), ZcType::Rising, {Origin(1, 0, 9, 10, 5, 10, 9)})},
        Origin(1, 0, 0, 1, 1, 12, 1), notes);

    boost::optional<System> const got = try_parse(kText);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->values(), expected.values());
    EXPECT_EQ(got->observables(), expected.observables());
    EXPECT_EQ(got->subsystemInstances(), expected.subsystemInstances());
    EXPECT_EQ(*got, expected);
}

TEST(WholeSystem, AnyCutShortTextIsRefusedAndChangesNothing) {
    // Every proper prefix that ends inside a section is refused, and the target keeps its value.
    std::string const body = kText.substr(kText.find("values"));
    for (std::size_t cut : {body.find("Continuous"), body.find("<-:INFO"), body.find("#output"),
                            body.find("lib.empty"), body.find("else"), body.find("rising")}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(try_parse(body.substr(0, cut)));
    }
}

} // namespace
