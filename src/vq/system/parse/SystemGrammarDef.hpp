#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/system/parse/SystemGrammar.hpp>

#include <boost/fusion/include/std_pair.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

namespace vq {
namespace core {

template <class Iterator>
SystemGrammar<Iterator>::SystemGrammar()
    : SystemGrammar::base_type(mSystemFinal)
    , mDefaults() {
    using namespace parse::terminals;

    parse::fill_output(mPriority, Priority::count);
    parse::fill_output(mNominalSource, NominalSource::count);
    for (unsigned i = 0; i < ObservableFlags::count; ++i)
        parse::add_keyword(
            mObservableFlag,
            boost::lexical_cast<std::string>(
                parse::OutputPrinted<ObservableFlags::Flag>{ObservableFlags::flag(i)}),
            ObservableFlags::flag(i));
    parse::fill_output(mTransformType, TransformType::count);

    auto const& valuePath = mValuePathGrammar.mValuePath;
    auto const& containerPath = mContainerPathGrammar.mContainerPath;

    mEquations = '{' >> *mEquation >> '}';
    mConstraintEquations = '{' >> *mConstraintEquation >> '}';
    mInitialEquations = '{' >> *mInitialEquation >> '}';
    mEvents = '{' >> *mEvent >> '}';
    mValuesV = '{' >> *(valuePath >> mValue) >> '}';
    mValues = mValuesV;
    mObservablesV = '{' >> *(valuePath >> mObservable) >> '}';
    mObservables = mObservablesV;
    mSubsystemInstancesV = '{' >> *('<' >> containerPath >> '>' >> mSubsystemInstance) >> '}';
    mSubsystemInstances = mSubsystemInstancesV;

    parse::fill_output(mZcType, ZcType::count);
    mZcs = '{' >> *mZc >> '}';

    mNoteV = int_ >> ':' >> mQuotedStringGrammar.mQuotedString;
    mNotesV = '{' >> *mNoteV >> '}';
    mNotes = mNotesV;
    mOptionalOrigin = -("::" >> mOriginGrammar.mOrigin);

    auto const& valueTail = mValueTailGrammar.mValueTail;
    mNullNote = eps >> lit("{null}");
    mTransformInfoV =
        +(lit("<-:INFO{") >> mTransformType >> ',' >> lit("CONTAINER:") >> containerPath >> ',' >>
          lit("OBJECT_NOTE:") >> (ulong_ | mNullNote) >> -(',' >> lit("ANCESTOR:") >> valueTail) >>
          -(',' >> lit("PARENT:") >> valueTail) >>
          -(',' >> lit("SUBSYSTEM:") >> '<' >> containerPath >> '>') >>
          -(',' >> lit("EXCLUDE_RANGE:") >> ulong_) >> '}');
    mTransformInfo = mTransformInfoV;
    mOptionalTransformInfo = -mTransformInfo;

    mNoValues = eps[_val = boost::phoenix::cref(mDefaults.values)];
    mNoObservables = eps[_val = boost::phoenix::cref(mDefaults.observables)];
    mNoSubsystemInstances = eps[_val = boost::phoenix::cref(mDefaults.subsystemInstances)];
    mNoEquations = eps[_val = boost::phoenix::cref(mDefaults.equations)];
    mNoConstraintEquations = eps[_val = boost::phoenix::cref(mDefaults.constraintEquations)];
    mNoInitialEquations = eps[_val = boost::phoenix::cref(mDefaults.initialEquations)];
    mNoEvents = eps[_val = boost::phoenix::cref(mDefaults.events)];
    mNoAsserts = eps[_val = boost::phoenix::cref(mDefaults.asserts)];
    mNoZcs = eps[_val = boost::phoenix::cref(mDefaults.zcs)];
    mNoNotes = eps[_val = boost::phoenix::cref(mDefaults.notes)];

    mSystemV = (lit("values") >> mValues | mNoValues) >>
               (lit("observables") >> mObservables | mNoObservables) >>
               (lit("subsystem_instances") >> mSubsystemInstances | mNoSubsystemInstances) >>
               (lit("equations") >> mEquations | mNoEquations) >>
               (lit("constraint_equations") >> mConstraintEquations | mNoConstraintEquations) >>
               (lit("initial_equations") >> mInitialEquations | mNoInitialEquations) >>
               (lit("events") >> mEvents | mNoEvents) >> (lit("asserts") >> mAssert | mNoAsserts) >>
               (lit("zcs") >> mZcs | mNoZcs) >>
               -(lit("origin") >> "::" >> mOriginGrammar.mOrigin) >>
               (lit("notes") >> mNotes | mNoNotes);
    mSystem = mSystemV;

    mSystemFinal = *omit[lexeme['%' >> *(char_ - '\r' - '\n') >> (lit("\r\n") | '\r' | '\n')]] >>
                   mSystem[_val = _1];
    mSystemFinal.name("mSystemFinal");
}

} // namespace core
} // namespace vq
